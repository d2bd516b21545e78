#pragma once

// Move tables (coordinate x face turn -> coordinate) and pruning tables (a lower bound on the
// turns left) of both phases. Built once by a generator at build time and embedded in the
// library; the pages are read from the program file only when a search first touches them.

#include <array>
#include <cstdint>
#include <memory>

#include "shortest/cubie.h"

namespace quivane::shortest {

// The turns that keep the slice edges in the slice and orientations solved.
constexpr std::array<int, 10> kPhase2Turns = {0, 1, 2, 4, 7, 9, 10, 11, 13, 16};

struct Tables {
  template <std::size_t N>
  using MoveTable = std::array<std::array<std::uint16_t, kFaceTurns>, N>;
  MoveTable<kTwists> twist_move;
  MoveTable<kFlips> flip_move;
  MoveTable<kSliceSorted> slice_move;
  MoveTable<kCornerPerms> corner_move;
  MoveTable<kUdEdgePerms> ud_edge_move;  // phase-2 turns only; other entries are 0

  // Turns to reach the subgroup, counting only the two coordinates named.
  std::array<std::uint8_t, kTwists * kSlicePlaces> twist_slice_depth;
  std::array<std::uint8_t, kFlips * kSlicePlaces> flip_slice_depth;
  std::array<std::uint8_t, kTwists * kFlips> twist_flip_depth;
  // Phase-2 turns to solve, counting only the two coordinates named.
  std::array<std::uint8_t, kCornerPerms * kSlicePerms> corner_slice_depth;
  std::array<std::uint8_t, kUdEdgePerms * kSlicePerms> edge_slice_depth;
};

std::unique_ptr<Tables> BuildTables();

// The tables built into the program.
const Tables& EmbeddedTables();

}  // namespace quivane::shortest
