#pragma once

// Move tables (coordinate x face turn -> coordinate) and pruning tables (a lower bound on the
// turns left) of both phases. Built once by a generator at build time and embedded in the
// library; the pages are read from the program file only when a search first touches them.

#include <array>
#include <cstdint>
#include <memory>

#include "shortest/cubie.h"
#include "shortest/symmetry.h"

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

  // Flip and slice places up to the symmetries: the class of each value, the symmetry that takes
  // it to its class's least value, and the symmetries that leave that value alone.
  std::array<std::uint16_t, kFlipSlices> flipslice_class;
  std::array<std::uint8_t, kFlipSlices> flipslice_symmetry;
  std::array<std::uint32_t, kFlipSliceClasses> class_flipslice;
  std::array<std::uint16_t, kFlipSliceClasses> class_stabiliser;
  std::array<std::array<std::uint16_t, kSymmetries>, kTwists> twist_conjugated;
  // The exact number of turns to the subgroup, modulo 3, two bits per class and twist: a turn
  // changes it by at most one, so the search knows it exactly from its parent's.
  static constexpr std::size_t kPhase1Entries = std::size_t{kFlipSliceClasses} * kTwists;
  std::array<std::uint8_t, (kPhase1Entries + 3) / 4> phase1_depth_mod3;

  std::size_t Phase1Index(int twist, int flipslice) const {
    return std::size_t{flipslice_class[flipslice]} * kTwists +
           twist_conjugated[twist][flipslice_symmetry[flipslice]];
  }
  int Phase1DepthMod3(int twist, int flipslice) const {
    const std::size_t index = Phase1Index(twist, flipslice);
    return (phase1_depth_mod3[index / 4] >> (index % 4 * 2)) & 3;
  }
  int FlipSliceMove(int flipslice, int turn) const {
    return slice_move[flipslice / kFlips * kSlicePerms][turn] / kSlicePerms * kFlips +
           flip_move[flipslice % kFlips][turn];
  }
  // Turns to the subgroup, found by walking down to it.
  int Phase1Depth(int twist, int flipslice) const;

  // Phase-2 turns to solve, counting only the two coordinates named.
  std::array<std::uint8_t, kCornerPerms * kSlicePerms> corner_slice_depth;
  std::array<std::uint8_t, kUdEdgePerms * kSlicePerms> edge_slice_depth;
};

std::unique_ptr<Tables> BuildTables();

// The tables built into the program.
const Tables& EmbeddedTables();

}  // namespace quivane::shortest
