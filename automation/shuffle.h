#pragma once

// The shuffle: random single-slice quarter turns made at once, never a whole-cube turn.

#include <array>
#include <random>

#include "model/cube_model.h"

namespace quivane {

constexpr int kShuffleTurns = 30;

using ShuffleMoves = std::array<int, kShuffleTurns>;

// Each move is the generator's next value mod 18, so a seed gives the same moves with every
// standard library (a distribution object would not).
inline ShuffleMoves DrawShuffle(std::mt19937& random) {
  ShuffleMoves moves{};
  for (int& move : moves) move = static_cast<int>(random() % 18);
  return moves;
}

inline void ShuffleCube(CubeModel& cube, const ShuffleMoves& moves) {
  for (int move : moves) cube.TurnAtOnce(move);
}

}  // namespace quivane
