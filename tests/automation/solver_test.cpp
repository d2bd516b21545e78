#include "automation/solver.h"

#include <gtest/gtest.h>

#include <random>

#include "model/cube_tables.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/scramble.h"
#include "tests/support/turn_loop_table.h"

namespace quivane {
namespace {

using testing::TurnLoopTable;

void ExpectRunEnded(const TurnLoopTable& table) {
  EXPECT_FALSE(table.game.Auto.AutoMode);
  EXPECT_FALSE(table.game.Auto.SolverActive);
  EXPECT_FALSE(table.game.List.ListPlaying());
}

TEST(Solver, SolvesRandomScrambles) {
  std::mt19937 random(20261220);
  constexpr int kRuns = 10000;
  long long turns = 0;
  for (int run = 0; run < kRuns; ++run) {
    TurnLoopTable table;
    testing::Scramble(table.cube, random);
    table.Solve();
    ASSERT_TRUE(IsSolved(table.cube)) << "run " << run;
    ASSERT_EQ(table.malfunctions, 0) << "run " << run;
    ASSERT_EQ(table.game.Auto.StepNo, 0);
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
  TurnLoopTable table;
  table.Solve();
  EXPECT_EQ(table.quarterTurns, 28);
  EXPECT_EQ(table.wholeCubeTurns, 28);
  EXPECT_EQ(table.malfunctions, 0);
  EXPECT_EQ(table.cube, CubeModel());
  ExpectRunEnded(table);
}

TEST(Solver, MeterShowsTheStateJustEntered) {
  TurnLoopTable table;
  BeginSolver(table.game);
  for (int expected : {2, 3, 4}) {  // states 0, 2 and 3 find their pieces in place
    ASSERT_TRUE(table.game.Auto.SolverNext);
    table.game.Auto.SolverNext = false;
    SolverStep(table.Play());
    EXPECT_EQ(table.meterStep, expected);
    EXPECT_EQ(table.game.Auto.StepNo, expected);
  }
  EXPECT_EQ(table.game.Auto.StepTotal, 62);
}

TEST(Solver, ImpossibleCubesEndInTheMalfunction) {
  for (const testing::ImpossibleChange& c : testing::kImpossibleChanges) {
    for (unsigned seed : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::string(c.name) + ", scramble " + std::to_string(seed));
      TurnLoopTable table;
      std::mt19937 random(seed);
      if (seed != 0) testing::Scramble(table.cube, random);
      testing::MakeImpossible(table.cube, c);
      ASSERT_TRUE(CheckColourCounts(table.cube.Sticker()));
      table.Solve();
      EXPECT_EQ(table.malfunctions, 1);
      ExpectRunEnded(table);
    }
  }
}

TEST(Solver, MissingCentreAtTheFirstStateIsReportedNotPlayed) {
  TurnLoopTable table;
  // A pattern whose top centre shows colour 0: no position then holds the top centre cubie.
  StickerGrid grid = table.cube.Sticker();
  grid[4][4] = 0;
  table.cube.SetStickers(grid);
  ASSERT_EQ(table.cube.GetCubieAt(16), 0);
  table.game.List.MoveLists[kMacroSlot] = EmptyMoveList();
  table.Solve();
  EXPECT_EQ(table.malfunctions, 1);
  EXPECT_EQ(table.quarterTurns, 0);
  ExpectRunEnded(table);
}

TEST(Solver, IsSolvedIgnoresWhichFaceShowsWhichColour) {
  CubeModel cube;
  EXPECT_TRUE(IsSolved(cube));
  cube.TurnAtOnce(20);
  EXPECT_TRUE(IsSolved(cube));
  cube.TurnAtOnce(3);
  EXPECT_FALSE(IsSolved(cube));
}

}  // namespace
}  // namespace quivane
