#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// A main window of the design size, 640 x 480, so the zones lie at their design points.
class Mouse : public ::testing::Test {
 protected:
  Mouse() {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
    p.Ask(request::StartRecording{});
    p.Run();
  }
  std::vector<int> Recorded() {
    const RecorderState& r = p.State().Recorder;
    return {r.RecordList.begin(), r.RecordList.begin() + r.RecordCount};
  }
  void Click(int x, int y) { p.View().Post(WM_LBUTTONDOWN, 0, PackPoint(x, y)); }
  void Move(int x, int y) { p.View().Post(WM_MOUSEMOVE, 0, PackPoint(x, y)); }
  const std::vector<std::string>& Cursors() { return p.host.cursorsSet[&p.View()]; }

  HeadlessProgram p;
};

TEST_F(Mouse, AClickInAZoneStartsItsTurnAndRecordsIt) {
  Click(215, 65);  // zone 0 alone
  p.app->PumpStep();
  EXPECT_EQ(p.State().Turn.CurMove, 0);
  EXPECT_EQ(p.State().Turn.TicksLeft, 6);
  p.Run();
  Click(211, 70);  // zones 0 and 5 overlap here: the later one wins
  p.Run();
  EXPECT_EQ(Recorded(), (std::vector<int>{0, 5}));
}

TEST_F(Mouse, ClicksAreDroppedWhileATurnOrListRunsButNotInAutomaticMode) {
  Click(215, 65);
  Click(242, 72);  // zone 1, while zone 0's turn animates: dropped
  p.Run();
  EXPECT_EQ(Recorded(), (std::vector<int>{0}));

  p.FillSlot(3, {2});
  p.Ask(request::PlayFunction{3});
  Click(242, 72);  // while a list plays
  p.Run();
  EXPECT_EQ(Recorded(), (std::vector<int>{0}));

  p.StartSolver();  // nothing animates: the click is taken
  Click(242, 72);
  p.Run();
  EXPECT_EQ(Recorded(), (std::vector<int>{0, 1}));
}

TEST_F(Mouse, AClickOutsideTheZonesDoesNothing) {
  const int paints = p.ViewPaints();
  Click(5, 5);
  p.Run();
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(p.ViewPaints(), paints) << "nothing is invalidated";
}

// The cursor changes once on entering each zone and once on leaving them all.
TEST_F(Mouse, CursorFollowsTheZoneUnderTheMouse) {
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {5, 5}, {215, 65}, {220, 70}, {211, 70}, {200, 100}, {5, 5}, {6, 6}, {225, 195}})
    Move(x, y);
  p.Run();
  EXPECT_EQ(Cursors(), (std::vector<std::string>{"cur_ru", "cur_lu", "cur_lu3", "", "cur_d3"}));
  EXPECT_EQ(p.View().LastZone, 22);
}

}  // namespace
}  // namespace quivane
