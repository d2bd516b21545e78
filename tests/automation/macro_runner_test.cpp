/*
 * Checks how a queued macro becomes a list in the macro slot and how StartList sets its first turn
 * going. Queueing only fills the slot and raises a flag for either the solver or the demo.
 * StartList then reads that list and writes the play position and turn state, or reports a
 * malfunction through the step's outcome.
 */
#include "automation/macro_runner.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// A step's context on plain state, as the game gives it.
struct Step {
  GameState game;
  CubeModel cube;
  Outcome shows;
  // Both resolutions used here make a quarter turn: 30 degrees in 3 ticks, or 5 in 18.
  StepContext At(TurnResolution resolution = {30, 3}) { return {game, cube, resolution, shows}; }
};

TEST(MacroRunner, QueueFillsTheMacroSlotAndSetsItsFlag) {
  GameState game;
  QueueSolverMacro(game, "cf,cf,cf,cf");
  EXPECT_EQ(game.List.PlaySlot, kMacroSlot);
  // Five entries are compared for four moves, so the -1 that ends the list is checked too.
  EXPECT_EQ((std::vector<int>(game.List.MoveLists[kMacroSlot].begin(),
                              game.List.MoveLists[kMacroSlot].begin() + 5)),
            (std::vector<int>{20, 20, 20, 20, -1}));
  EXPECT_TRUE(game.Auto.SolverNext);
  EXPECT_FALSE(game.Auto.DemoNext);

  GameState demo;
  QueueDemoMacro(demo, "1r");
  EXPECT_TRUE(demo.Auto.DemoNext);
  EXPECT_FALSE(demo.Auto.SolverNext);
}

TEST(MacroRunner, StartListStartsTheFirstTurnAtTheCurrentResolution) {
  Step table;
  QueueDemoMacro(table.game, "9r,4f");
  StartList(table.At({5, 18}));
  EXPECT_EQ(table.game.List.PlayPos, 0);
  EXPECT_EQ(table.game.Turn.CurMove, 17);
  EXPECT_EQ(table.game.Turn.StepAngle, 5);
  EXPECT_EQ(table.game.Turn.TicksLeft, 18);
}

// A restart would show as CurMove 0 with 3 ticks left, instead of 17 with 2.
TEST(MacroRunner, StartListWhileAListPlaysChangesNothing) {
  Step table;
  QueueDemoMacro(table.game, "9r,4f");
  StartList(table.At());
  table.game.Turn.TicksLeft = 2;  // part-way through the first turn
  QueueDemoMacro(table.game, "1f");
  const TurnState before = table.game.Turn;
  StartList(table.At());
  EXPECT_EQ(table.game.Turn.CurMove, before.CurMove);
  EXPECT_EQ(table.game.Turn.TicksLeft, 2);
  EXPECT_EQ(table.game.List.PlayPos, 0);
}

TEST(MacroRunner, StartListReportsASolverStateThatQueuedNothing) {
  Step table;
  // Auto mode is on at step 3, but nothing was queued for StartList to play.
  table.game.Auto = {.AutoMode = true, .SolverActive = true, .StepNo = 3, .StepTotal = 62};
  StartList(table.At());
  EXPECT_TRUE(table.shows.malfunction);
  EXPECT_FALSE(table.game.Auto.AutoMode);
  EXPECT_FALSE(table.game.Auto.SolverActive);
  EXPECT_EQ(table.game.List.PlayPos, -1);
}

TEST(MacroRunner, StartListAtStepZeroIsNoFailure) {
  Step table;
  table.game.Auto = {.AutoMode = true, .SolverActive = true, .StepNo = 0, .StepTotal = 62};
  QueueDemoMacro(table.game, "1f");
  StartList(table.At());
  EXPECT_FALSE(table.shows.malfunction);
  EXPECT_EQ(table.game.List.PlayPos, 0);
}

}  // namespace
}  // namespace quivane
