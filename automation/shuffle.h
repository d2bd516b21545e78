#pragma once

// The shuffle: random single-slice quarter turns made at once, never a whole-cube turn.

#include <random>

#include "model/cube_model.h"

namespace quivane {

constexpr int kShuffleTurns = 30;

inline void ShuffleCube(CubeModel& cube, std::mt19937& random) {
  std::uniform_int_distribution<int> move(0, 17);
  for (int i = 0; i < kShuffleTurns; ++i) cube.TurnAtOnce(move(random));
}

}  // namespace quivane
