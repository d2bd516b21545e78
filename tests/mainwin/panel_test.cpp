// The function panel in the running program: presses and releases over the main window, the
// looks they leave, and the reset.

#include <gtest/gtest.h>

#include "tests/support/headless_program.h"
#include "tests/support/panel_looks.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

class PanelTest : public ::testing::Test {
 protected:
  explicit PanelTest(const std::string& settings = {}) : p(settings) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});  // the design size: pixels are design units
    p.Run();
  }
  void Press(int x, int y) { p.app->Main().Post(WM_LBUTTONDOWN, 0, PackPoint(x, y)); }
  void Release() { p.app->Main().Post(WM_LBUTTONUP); }
  Colour Shown(int x, int y) { return p.app->Main().Surface().PixelAt(x, y); }
  bool Shows(const Rect& r, const char* look) {
    return testing::ShowsLook(p.app->Main().Surface(), r, look);
  }
  const PanelLayout& Layout() { return p.Layout(); }
  const GameState& Game() { return p.State(); }

  HeadlessProgram p;
};

TEST_F(PanelTest, AMoveButtonLooksPressedUntilItsTurnIsCommitted) {
  Press(50, 370);  // move button 0
  p.app->PumpStep();
  EXPECT_TRUE(Shows(Layout().MoveButtons[0], "Btn"));
  EXPECT_EQ(Game().Turn.CurMove, 0);
  EXPECT_EQ(Game().Turn.TicksLeft, 6);
  p.Run();
  EXPECT_TRUE(Shows(Layout().MoveButtons[0], "Btn0"));
  CubeModel expected;
  expected.TurnAtOnce(0);
  EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
  const Rect cell = p.Layout().StickerMap[4][6];  // the map follows the model
  const ColourTriple c = kDefaultFaceColours[expected.GetSticker(4, 6)];
  EXPECT_EQ(Shown(cell.left + 5, cell.top + 5), Colour::Rgb(c.r, c.g, c.b));

  Press(100, 360);  // move button 18, a whole-cube turn, in its own colour
  p.app->PumpStep();
  EXPECT_TRUE(Shows(Layout().MoveButtons[18], "Btnb"));
}

TEST_F(PanelTest, MoveButtonsWaitForNothing) {
  Press(50, 370);
  Press(75, 385);  // move button 1 while move 0 animates: dropped
  p.Run();
  CubeModel expected;
  expected.TurnAtOnce(0);
  EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
  p.StartSolver();
  Press(75, 385);  // and nothing during automatic play
  p.app->PumpStep();
  EXPECT_FALSE(Game().Turn.TurnAnimating());
  EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
}

// A zoom button steps once on the press and then with the timer, until a release over the main
// window; a release over the cube view does not reach the panel.
TEST_F(PanelTest, ZoomPressHoldAndRelease) {
  Press(490, 95);
  p.Run();
  EXPECT_EQ(Game().Viewer.ViewDistance, 11000);
  EXPECT_TRUE(Shows(Layout().ZoomButtons[0], "Btn"));
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(Game().Viewer.ViewDistance, 10000);
  p.View().Post(WM_LBUTTONUP);
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(Game().Viewer.ViewDistance, 9000) << "still held";
  Release();
  p.host.AdvanceClockAndRun(300);
  EXPECT_EQ(Game().Viewer.ViewDistance, 9000);
  EXPECT_EQ(p.app->NextTimerDueMs(), -1) << "let go, the timer keeps quiet";
  EXPECT_TRUE(Shows(Layout().ZoomButtons[0], "Btn0"));

  p.ViewFrom(1200000);
  Press(565, 95);  // farther at the far limit: stays, but still pressed
  p.Run();
  EXPECT_EQ(Game().Viewer.ViewDistance, 1200000);
  EXPECT_TRUE(Shows(Layout().ZoomButtons[1], "Btn"));
  Release();
  p.Run();
}

// After every press: ColourShown is all true with the filter off and FilterButtons with it on.
TEST_F(PanelTest, FilterKeepsItsInvariant) {
  const ColourFilter& filter = Game().Filter;
  struct Step {
    int x, y;
    std::array<bool, 6> shown;
  };
  const Step steps[] = {
      {475, 45, {0, 0, 0, 0, 1, 0}},  // switch on: colour 4 alone
      {545, 45, {0, 0, 1, 0, 1, 0}},  // filter button 2 up
      {475, 45, {1, 1, 1, 1, 1, 1}},  // switch off
      {585, 45, {1, 1, 1, 1, 1, 1}},  // button 4 down while off: nothing shows yet
      {475, 45, {0, 0, 1, 0, 0, 0}},  // on again: what the buttons now say
  };
  for (const Step& s : steps) {
    Press(s.x, s.y);
    p.Run();
    EXPECT_EQ(filter.ColourShown, s.shown) << s.x;
    EXPECT_EQ(filter.ColourShown == filter.FilterButtons, filter.FilterOn) << s.x;
  }
  EXPECT_TRUE(Shows(Layout().FilterSwitch, "Btn")) << "the switch is on";
  EXPECT_TRUE(Shows(Layout().FilterButtons[2], "Btn0")) << "button 2 stands up";
  EXPECT_TRUE(Shows(Layout().FilterButtons[4], "Btn")) << "button 4 is down";
}

TEST_F(PanelTest, ResetAsksAndCancelKeepsTheCube) {
  p.Shuffle(3u);
  const CubeModel scrambled = p.Cube();
  p.host.answers.push_back({Answer::Cancel, 0});
  Press(480, 310);
  p.Run();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "本当にリセットしますか。");
  EXPECT_EQ(p.host.boxesShown[0].owner, &p.app->Main());
  EXPECT_EQ(p.host.boxesShown[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(p.Cube(), scrambled);
  EXPECT_EQ(p.View().PauseState, Pause::Running);

  p.host.answers.push_back({Answer::Ok, 0});
  Press(480, 310);
  p.Run();
  EXPECT_EQ(p.Cube(), CubeModel());
}

// Without the question the button resets at once and looks pressed until the release; during
// a turn the reset waits for the turn's next tick, and the turn is abandoned.
class PanelWithoutQuestions : public PanelTest {
 protected:
  PanelWithoutQuestions() : PanelTest("[QUIVANE]\ndialog=0\n") {}
};

TEST_F(PanelWithoutQuestions, ResetsAtOnceOrAfterTheAnimatingTick) {
  p.Shuffle(4u);
  p.StartSolver();
  Press(480, 310);
  p.Run();
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(p.Cube(), CubeModel());
  EXPECT_FALSE(Game().Auto.AutoMode);
  EXPECT_TRUE(Shows(Layout().ResetButton, "ResetB"));
  Release();
  p.Run();
  EXPECT_TRUE(Shows(Layout().ResetButton, "ResetB0"));

  p.Key('q');
  p.app->PumpStep();  // the key
  p.app->PumpStep();  // the first tick
  Press(480, 310);    // behind the tick's own two notices
  for (int i = 0; i < 3; ++i) p.app->PumpStep();
  EXPECT_TRUE(Game().Turn.ResetPending);
  EXPECT_GT(Game().Turn.TicksLeft, 0);
  p.Run();
  EXPECT_EQ(p.Cube(), CubeModel());
  EXPECT_EQ(Game().Turn.TicksLeft, 0);
}

}  // namespace
}  // namespace quivane
