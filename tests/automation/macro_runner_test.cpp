#include "automation/macro_runner.h"

#include <gtest/gtest.h>

#include "tests/support/instant_table.h"

namespace quivane {
namespace {

using testing::InstantTable;

TEST(MacroRunner, QueueFillsTheMacroSlotAndSetsItsFlag) {
  TurnState turn;
  QueueSolverMacro(turn, "cf,cf,cf,cf");
  EXPECT_EQ(turn.PlaySlot, kMacroSlot);
  EXPECT_EQ((std::vector<int>(turn.MoveLists[kMacroSlot].begin(),
                              turn.MoveLists[kMacroSlot].begin() + 5)),
            (std::vector<int>{20, 20, 20, 20, -1}));
  EXPECT_TRUE(turn.SolverNext);
  EXPECT_FALSE(turn.DemoNext);

  TurnState demo;
  QueueDemoMacro(demo, "1r");
  EXPECT_TRUE(demo.DemoNext);
  EXPECT_FALSE(demo.SolverNext);
}

TEST(MacroRunner, StartListStartsTheFirstTurnAtTheCurrentResolution) {
  InstantTable table;
  table.resolution = {5, 18};
  QueueDemoMacro(table.turn, "9r,4f");
  StartList(table.Play());
  EXPECT_EQ(table.turn.PlayPos, 0);
  EXPECT_EQ(table.turn.CurMove, 17);
  EXPECT_EQ(table.turn.StepAngle, 5);
  EXPECT_EQ(table.turn.TicksLeft, 18);
}

TEST(MacroRunner, StartListWhileAListPlaysChangesNothing) {
  InstantTable table;
  QueueDemoMacro(table.turn, "9r,4f");
  StartList(table.Play());
  table.turn.TicksLeft = 2;  // part-way through the first turn
  QueueDemoMacro(table.turn, "1f");
  const TurnState before = table.turn;
  StartList(table.Play());
  EXPECT_EQ(table.turn.CurMove, before.CurMove);
  EXPECT_EQ(table.turn.TicksLeft, 2);
  EXPECT_EQ(table.turn.PlayPos, 0);
}

TEST(MacroRunner, StartListReportsASolverStateThatQueuedNothing) {
  InstantTable table;
  table.state = {.AutoMode = true, .SolverActive = true, .StepNo = 3, .StepTotal = 62};
  StartList(table.Play());
  EXPECT_EQ(table.malfunctions, 1);
  EXPECT_FALSE(table.state.AutoMode);
  EXPECT_FALSE(table.state.SolverActive);
  EXPECT_EQ(table.turn.PlayPos, -1);
}

TEST(MacroRunner, StartListAtStepZeroIsNoFailure) {
  InstantTable table;
  table.state = {.AutoMode = true, .SolverActive = true, .StepNo = 0, .StepTotal = 62};
  QueueDemoMacro(table.turn, "1f");
  StartList(table.Play());
  EXPECT_EQ(table.malfunctions, 0);
  EXPECT_EQ(table.turn.PlayPos, 0);
}

}  // namespace
}  // namespace quivane
