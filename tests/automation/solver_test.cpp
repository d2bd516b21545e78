/*
 * Runs the solver from start to finish on a display that counts turns and malfunctions, over
 * random scrambles, a solved cube and cubes that no turning can solve. Every full run must end
 * with the automatic mode off and no list playing, whether it solved the cube or gave up. One test
 * drives single solver steps on plain state instead, to see what each step reports.
 */
#include "automation/solver.h"

#include <gtest/gtest.h>

#include <random>

#include "model/cube_tables.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/null_display.h"

namespace quivane {
namespace {

using testing::NullDisplay;

// Holds after a success and after a malfunction alike.
void ExpectRunEnded(const NullDisplay& table) {
  EXPECT_FALSE(table.State().Auto.AutoMode);
  EXPECT_FALSE(table.State().Auto.SolverActive);
  EXPECT_FALSE(table.State().List.ListPlaying());
}

// The sanitizers make every run many times slower; a tenth of the runs still covers the paths.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kScrambleRuns = 1000;
#else
constexpr int kScrambleRuns = 10000;
#endif

TEST(Solver, SolvesRandomScrambles) {
  // One generator serves all the runs, so the scrambles differ from each other but repeat from one
  // execution to the next.
  std::mt19937 random(20261220);
  long long turns = 0;
  for (int run = 0; run < kScrambleRuns; ++run) {
    NullDisplay table;
    table.Shuffle(random);
    table.Solve();
    ASSERT_TRUE(IsSolved(table.Cube())) << "run " << run;
    ASSERT_EQ(table.malfunctions, 0) << "run " << run;
    ASSERT_EQ(table.State().Auto.StepNo, 0);
    ASSERT_EQ(table.meterStep, -1) << "the meter is cleared at the end";
    ExpectRunEnded(table);
    turns += table.quarterTurns;
  }
  const double mean = static_cast<double>(turns) / kScrambleRuns;
  // The bounds are loose limits on the average solve length, so a solver that still solves but
  // takes far more turns fails here.
  EXPECT_GT(mean, 200.0);
  EXPECT_LT(mean, 280.0);
  std::printf("mean quarter turns per solve: %.1f\n", mean);
}

// Equal counts mean that no single layer moved, and the cube must end exactly as it began, not
// merely solved.
TEST(Solver, SolvedCubeSpinsThroughTwentyEightWholeCubeTurns) {
  NullDisplay table;
  table.Solve();
  EXPECT_EQ(table.quarterTurns, 28);
  EXPECT_EQ(table.wholeCubeTurns, 28);
  EXPECT_EQ(table.malfunctions, 0);
  EXPECT_EQ(table.Cube(), CubeModel());
  ExpectRunEnded(table);
}

// On plain state, one step at a time: the step itself, without the turn loop around it.
TEST(Solver, MeterShowsTheStateJustEntered) {
  GameState state;
  const CubeModel cube;
  BeginSolver(state);
  for (int expected : {2, 3, 4}) {  // states 0, 2 and 3 find their pieces in place
    ASSERT_TRUE(state.Auto.SolverNext);
    // Cleared by hand so that the check at the top of the next pass proves the step raised it
    // again.
    state.Auto.SolverNext = false;
    Outcome shows;
    SolverStep({state, cube, {30, 3}, shows});
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows.begin()->element, PanelElement::SolverMeter);
    EXPECT_TRUE(shows.viewChanged);
    EXPECT_EQ(state.Auto.StepNo, expected);
  }
  EXPECT_EQ(state.Auto.StepTotal, 62);
}

TEST(Solver, ImpossibleCubesEndInTheMalfunction) {
  for (const testing::ImpossibleChange& c : testing::kImpossibleChanges) {
    for (unsigned seed : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::string(c.name) + ", scramble " + std::to_string(seed));
      NullDisplay table;
      std::mt19937 random(seed);
      // Seed 0 leaves the cube unscrambled, so each change is tried on a solved cube and on two
      // scrambles.
      if (seed != 0) table.Shuffle(random);
      CubeModel impossible = table.Cube();
      testing::MakeImpossible(impossible, c);
      // The colour counts still pass, so the solver has to discover the fault while working.
      ASSERT_TRUE(CheckColourCounts(impossible.Sticker()));
      table.SetCube(impossible);
      table.Solve();
      EXPECT_EQ(table.malfunctions, 1);
      ExpectRunEnded(table);
    }
  }
}

TEST(Solver, MissingCentreAtTheFirstStateIsReportedNotPlayed) {
  NullDisplay table;
  // A pattern whose top centre shows colour 0: no position then holds the top centre cubie.
  StickerGrid grid = table.Cube().Sticker();
  grid[4][4] = 0;
  table.Apply(request::SetGrid{grid, false});
  ASSERT_EQ(table.Cube().GetCubieAt(16), 0);
  table.Solve();
  EXPECT_EQ(table.malfunctions, 1);
  EXPECT_EQ(table.quarterTurns, 0);
  ExpectRunEnded(table);
}

TEST(Solver, IsSolvedIgnoresWhichFaceShowsWhichColour) {
  CubeModel cube;
  EXPECT_TRUE(IsSolved(cube));
  // Move 20 turns the whole cube, which carries each colour to a face as one piece; move 3 then
  // turns a single layer and mixes them.
  cube.TurnAtOnce(20);
  EXPECT_TRUE(IsSolved(cube));
  cube.TurnAtOnce(3);
  EXPECT_FALSE(IsSolved(cube));
}

}  // namespace
}  // namespace quivane
