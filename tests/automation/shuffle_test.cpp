#include "automation/shuffle.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// The generator is the standard's own, so its numbers are the same everywhere; the moves are
// each number mod 18, never a distribution object's mapping, which varies between libraries.
TEST(Shuffle, SeedGivesTheseThirtyMoves) {
  std::mt19937 random(20261220);
  // clang-format off
  EXPECT_EQ(DrawShuffle(random), (ShuffleMoves{14, 0, 12, 5, 12, 4, 8, 1, 15, 14, 2, 15, 13, 4, 7,
                                               10, 1, 12, 0, 1, 9, 13, 6, 4, 14, 3, 9, 8, 2, 15}));
  // clang-format on
}

TEST(Shuffle, AppliesEachMoveAtOnce) {
  std::mt19937 random(7);
  const ShuffleMoves moves = DrawShuffle(random);
  CubeModel shuffled;
  ShuffleCube(shuffled, moves);
  CubeModel byHand;
  for (int move : moves) byHand.TurnAtOnce(move);
  EXPECT_EQ(shuffled, byHand);
  EXPECT_NE(shuffled, CubeModel());
}

}  // namespace
}  // namespace quivane
