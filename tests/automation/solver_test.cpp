#include "automation/solver.h"

#include <gtest/gtest.h>

#include <random>

#include "model/cube_tables.h"
#include "tests/support/instant_table.h"

namespace quivane {
namespace {

using testing::InstantTable;

void ExpectRunEnded(const InstantTable& table) {
  EXPECT_FALSE(table.state.AutoMode);
  EXPECT_FALSE(table.state.SolverActive);
  EXPECT_FALSE(table.turn.ListPlaying());
}

TEST(Solver, SolvesRandomScrambles) {
  std::mt19937 random(20261220);
  constexpr int kRuns = 10000;
  long long turns = 0;
  for (int run = 0; run < kRuns; ++run) {
    InstantTable table;
    table.Scramble(random);
    table.Solve();
    ASSERT_TRUE(IsSolved(table.cube)) << "run " << run;
    ASSERT_EQ(table.malfunctions, 0) << "run " << run;
    ASSERT_EQ(table.state.StepNo, 0);
    ASSERT_EQ(table.meterStep, -1) << "the meter is cleared at the end";
    ExpectRunEnded(table);
    turns += table.quarterTurns;
  }
  const double mean = static_cast<double>(turns) / kRuns;
  EXPECT_GT(mean, 200.0);
  EXPECT_LT(mean, 280.0);
  std::printf("mean quarter turns per solve: %.1f\n", mean);
}

TEST(Solver, SolvedCubeSpinsThroughTwentyEightWholeCubeTurns) {
  InstantTable table;
  table.Solve();
  EXPECT_EQ(table.quarterTurns, 28);
  EXPECT_EQ(table.wholeCubeTurns, 28);
  EXPECT_EQ(table.malfunctions, 0);
  EXPECT_EQ(table.cube, CubeModel());
  ExpectRunEnded(table);
}

TEST(Solver, MeterShowsTheStateJustEntered) {
  InstantTable table;
  BeginSolver(table.turn, table.state);
  for (int expected : {2, 3, 4}) {  // states 0, 2 and 3 find their pieces in place
    ASSERT_TRUE(table.turn.SolverNext);
    table.turn.SolverNext = false;
    SolverStep(table.Play());
    EXPECT_EQ(table.meterStep, expected);
    EXPECT_EQ(table.state.StepNo, expected);
  }
  EXPECT_EQ(table.state.StepTotal, 62);
}

// Grids that pass the colour count but cannot be reached by turns, set as the sticker editor
// sets them: reset, write the grid, rebuild.
TEST(Solver, ImpossibleCubesEndInTheMalfunction) {
  struct Case {
    const char* name;
    void (*change)(StickerGrid&);
  };
  const Case cases[] = {
      {"twisted corner",
       [](StickerGrid& g) {  // the corner at position 8: stickers 0:2, 1:0, 4:8
         const int t = g[0][2];
         g[0][2] = g[1][0];
         g[1][0] = g[4][8];
         g[4][8] = t;
       }},
      {"flipped edge", [](StickerGrid& g) { std::swap(g[0][5], g[1][3]); }},
      {"two corners exchanged",
       [](StickerGrid& g) {  // positions 8 and 2, slot by slot: an odd permutation
         std::swap(g[0][2], g[0][8]);
         std::swap(g[1][0], g[1][6]);
         std::swap(g[4][8], g[2][2]);
       }},
  };
  for (const Case& c : cases) {
    for (unsigned seed : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::string(c.name) + ", scramble " + std::to_string(seed));
      InstantTable table;
      std::mt19937 random(seed);
      if (seed != 0) table.Scramble(random);
      StickerGrid grid = table.cube.Sticker;
      c.change(grid);
      ASSERT_TRUE(CheckColourCounts(grid));
      table.cube.ResetCube();
      table.cube.Sticker = grid;
      table.cube.RebuildFromStickers();
      table.Solve();
      EXPECT_EQ(table.malfunctions, 1);
      ExpectRunEnded(table);
    }
  }
}

TEST(Solver, MissingCentreAtTheFirstStateIsReportedNotPlayed) {
  InstantTable table;
  for (int& cubie : table.cube.CubieAt)
    if (cubie == 16) cubie = 0;  // what a damaged pattern file can leave behind
  table.turn.MoveLists[kMacroSlot] = EmptyMoveList();
  table.Solve();
  EXPECT_EQ(table.malfunctions, 1);
  EXPECT_EQ(table.quarterTurns, 0);
  ExpectRunEnded(table);
}

TEST(Solver, IsSolvedIgnoresWhichFaceShowsWhichColour) {
  CubeModel cube;
  EXPECT_TRUE(IsSolved(cube));
  cube.RotateSlice(20, 90);
  cube.CommitTurn(20);
  EXPECT_TRUE(IsSolved(cube));
  cube.RotateSlice(3, 90);
  cube.CommitTurn(3);
  EXPECT_FALSE(IsSolved(cube));
}

}  // namespace
}  // namespace quivane
