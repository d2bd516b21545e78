#include "automation/demonstration.h"

#include <gtest/gtest.h>

#include <set>

#include "automation/solver.h"
#include "tests/support/geometry_oracle.h"
#include "tests/support/null_display.h"

namespace quivane {
namespace {

using testing::NullDisplay;

bool StartingArrangement(const CubeModel& cube) {
  const CubeModel solved;
  return cube.Sticker() == solved.Sticker() && cube.CubieAt() == solved.CubieAt() &&
         cube.BodyAt() == solved.BodyAt();
}

// Every body in its own cell as well. (Centre bodies may come back spun in place, which shows
// nowhere: their vertices are then listed in another order.)
bool ExactlyAsAtTheStart(const CubeModel& cube) {
  for (int b = 0; b < kPositionCount; ++b)
    if (testing::CellOfBody(cube, b) != b) return false;
  return StartingArrangement(cube) && testing::CheckInvariants(cube).empty();
}

// Plays the show one step at a time and looks at the cube after each step's list has played.
TEST(Demonstration, PatternsReturnToTheStartWhereTheyShould) {
  NullDisplay table;
  table.StartDemo();
  const std::set<int> backAtStart = {8, 9, 11, 13, 15};
  std::vector<int> played;
  for (int cycle = 0; cycle < 2; ++cycle) {
    do {
      const int step = table.State().Auto.StepNo;
      played.push_back(step);
      table.Settle(1);
      SCOPED_TRACE("cycle " + std::to_string(cycle) + ", step " + std::to_string(step));
      if (backAtStart.count(step)) {
        EXPECT_TRUE(StartingArrangement(table.Cube()));
      }
      if (step == 33) {
        EXPECT_TRUE(IsSolved(table.Cube()));
        EXPECT_FALSE(StartingArrangement(table.Cube()));
      }
      if (step == 34) {
        EXPECT_TRUE(ExactlyAsAtTheStart(table.Cube()));
      }
    } while (table.State().Auto.StepNo != 0);
    EXPECT_TRUE(ExactlyAsAtTheStart(table.Cube())) << "after the whole cycle " << cycle;
  }
  // One cycle: steps 0-21, 23-35 (35 then ends it with four whole-cube turns).
  EXPECT_EQ(played.size(), 2 * 35u);
  EXPECT_EQ(std::count(played.begin(), played.end(), 22), 0);
  EXPECT_TRUE(table.State().Auto.AutoMode);
  EXPECT_EQ(table.malfunctions, 0);
}

TEST(Demonstration, MeterGrowsWithTheStepAndClearsAtTheCycleEnd) {
  NullDisplay table;
  table.StartDemo();
  while (table.State().Auto.StepNo != 21) table.Settle(1);
  table.Settle(1);
  EXPECT_EQ(table.meterStep, 23);
  table.Settle(1);
  EXPECT_EQ(table.meterStep, 24);
  EXPECT_EQ(table.State().Auto.StepTotal, 36);
  while (table.State().Auto.StepNo != 35) table.Settle(1);
  table.Settle(1);
  EXPECT_EQ(table.meterStep, -1);
  EXPECT_EQ(table.State().Auto.StepNo, 0);
}

}  // namespace
}  // namespace quivane
