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
  bool MapShows(const StickerGrid& grid) {
    return testing::MapShows(p.app->Main().Surface(), Layout(), grid);
  }
  bool ViewShows(Colour colour) { return testing::ShowsColour(p.View().Surface(), colour); }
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

// The ends of the move-button table and of its two colours, each pressed at a corner of its
// rectangle (the hit test includes the edges): pressed during its turn, resting after it.
TEST_F(PanelTest, MoveButtonsAtTheEndsOfTheTable) {
  const struct {
    int move;
    bool rightBottom;  // pressed at the right bottom corner, else at the left top
    const char* pressed;
    const char* resting;
  } cases[] = {
      {0, false, "Btn", "Btn0"},
      {17, true, "Btn", "Btn0"},
      {18, false, "Btnb", "Btnb0"},
      {23, true, "Btnb", "Btnb0"},
  };
  CubeModel expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    const Rect& r = Layout().MoveButtons[c.move];
    c.rightBottom ? Press(r.right, r.bottom) : Press(r.left, r.top);
    p.app->PumpStep();
    EXPECT_EQ(Game().Turn.CurMove, c.move);
    EXPECT_GT(Game().Turn.TicksLeft, 0);
    EXPECT_TRUE(Shows(r, c.pressed));
    Release();
    p.Run();
    EXPECT_TRUE(Shows(r, c.resting));
    expected.TurnAtOnce(c.move);
    EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
  }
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

// Each zoom button's press moves the viewer and shows it in the cube view at once.
TEST_F(PanelTest, AZoomPressShowsAtOnce) {
  for (int button = 0; button < 2; ++button) {
    SCOPED_TRACE(button);
    const Bitmap before = testing::CopyOf(p.View().Surface());
    const Rect& r = Layout().ZoomButtons[button];
    Press(r.left + 2, r.top + 2);
    p.Run();
    EXPECT_FALSE(p.View().Surface().SamePixels(before));
    Release();
    p.Run();
  }
}

// Pressed looks keep their black border on buttons smaller than the pictures, at the design size
// and below: a move button, a whole-cube button and the reset button held down, and the
// pressed filter buttons as the game starts. On a screen of twice the density what counts is
// the device pixels: the border is one of them wide.
TEST(PressedLooks, KeepTheirBorderWhenShrunk) {
  const Colour black = Colour::Rgb(0, 0, 0);
  struct Case {
    int cx, cy, ratio;
  };
  // At 400 x 300 the move and reset buttons too are small enough for a plain shrink to drop an
  // edge; at ratio 2 that takes a window half as large.
  for (const auto& [cx, cy, ratio] :
       {Case{640, 480, 1}, Case{600, 450, 1}, Case{400, 300, 1}, Case{200, 150, 2}}) {
    SCOPED_TRACE(std::to_string(cx) + "x" + std::to_string(cy) + " at " + std::to_string(ratio));
    HeadlessProgram p("[QUIVANE]\ndialog=0\n",
                      [ratio](platform::HeadlessHost& host) { host.pixelRatio = ratio; });
    p.app->Frame().MoveWindow({0, 0, cx, cy});
    p.Run();
    const Bitmap& shown = p.app->Main().Surface();
    const auto framed = [&](const Rect& logical) {
      const Rect r{logical.left * ratio, logical.top * ratio, logical.right * ratio,
                   logical.bottom * ratio};
      EXPECT_TRUE(r.Width() < 32 || r.Height() < 32);
      for (int x = r.left; x < r.right; ++x)
        if (shown.PixelAt(x, r.top) != black || shown.PixelAt(x, r.bottom - 1) != black)
          return false;
      for (int y = r.top; y < r.bottom; ++y)
        if (shown.PixelAt(r.left, y) != black || shown.PixelAt(r.right - 1, y) != black)
          return false;
      return shown.PixelAt(r.left + 1, r.top + 1) != black &&
             shown.PixelAt((r.left + r.right) / 2, (r.top + r.bottom) / 2) != black;
    };
    const PanelLayout& layout = p.Layout();
    int pressedFilters = 0;
    for (int i = 0; i < kFaceCount; ++i) {
      if (p.State().Filter.FilterButtons[i]) continue;  // raised
      ++pressedFilters;
      EXPECT_TRUE(framed(layout.FilterButtons[i])) << i;
    }
    EXPECT_GT(pressedFilters, 0);
    for (const Rect& r : {layout.MoveButtons[0], layout.MoveButtons[18], layout.ResetButton}) {
      p.app->Main().Post(WM_LBUTTONDOWN, 0, PackPoint(r.left + 2, r.top + 2));
      p.app->PumpStep();
      EXPECT_TRUE(framed(r)) << r.left << "," << r.top;
      p.app->Main().Post(WM_LBUTTONUP);
      p.Run();
    }
  }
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
      {500, 40, {1, 0, 1, 0, 0, 0}},  // the first button up, at its top left corner
      {616, 56, {1, 0, 1, 0, 0, 1}},  // the last, at its bottom right corner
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
  EXPECT_TRUE(Shows(Layout().FilterButtons[0], "Btn0"));
  EXPECT_TRUE(Shows(Layout().FilterButtons[5], "Btn0"));
}

// The switch and the buttons change the cube view at once: with the filter on only colour 4
// is filled at the start, and a button let up fills its colour again.
TEST_F(PanelTest, TheFilterShowsOnTheCubeAtOnce) {
  ASSERT_TRUE(ViewShows(testing::DefaultFaceColour(1)));
  const struct {
    const Rect* pressed;
    bool colour1Filled;
  } steps[] = {
      {&Layout().FilterSwitch, false},
      {&Layout().FilterButtons[1], true},
      {&Layout().FilterButtons[1], false},
      {&Layout().FilterSwitch, true},
  };
  for (const auto& s : steps) {
    Press(s.pressed->left + 2, s.pressed->top + 2);
    Release();
    p.Run();
    EXPECT_EQ(ViewShows(testing::DefaultFaceColour(1)), s.colour1Filled) << &s - steps;
    EXPECT_TRUE(ViewShows(testing::DefaultFaceColour(4))) << &s - steps;
  }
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

// A turn paused by the reset question goes on once the question is cancelled, with nothing
// else to wake the game: the question was answered from the keyboard and no release follows.
TEST(PanelResetQuestion, ACancelledQuestionLetsThePausedTurnGoOn) {
  HeadlessProgram p("[QUIVANE]\npit=3\n");
  p.app->Frame().MoveWindow({0, 0, 640, 480});
  p.Run();
  p.Key('q');
  p.app->PumpStep();  // the key
  p.app->PumpStep();  // the first tick
  ASSERT_TRUE(p.State().Turn.TurnAnimating());
  p.host.answers.push_back({Answer::Cancel, 20});  // the view paints "PAUSE" meanwhile
  p.app->Main().Post(WM_LBUTTONDOWN, 0, PackPoint(480, 310));
  p.Run();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.View().PauseState, Pause::Running);
  EXPECT_FALSE(p.State().Turn.TurnAnimating()) << "the turn went on to its end";
}

// Without the question the button resets at once and looks pressed until the release; during
// a turn the reset waits for the turn's next tick, and the turn is abandoned.
class PanelWithoutQuestions : public PanelTest {
 protected:
  PanelWithoutQuestions() : PanelTest("[QUIVANE]\ndialog=0\n") {}
};

// A reset shows the solved cube on the sticker map and in the cube view at once.
// The speed meter is drawn again only when the rate it shows changes: with the clock standing
// still the rate climbs to 100 over the first seven paints and stays there. A reset clears it,
// and the next paint fills it again.
TEST_F(PanelWithoutQuestions, TheSpeedMeterRedrawsOnlyWhenItsRateChanges) {
  const Rect& meter = Layout().SpeedMeter;
  const auto greenAt = [&](int x) {
    return Shown(x, (meter.top + meter.bottom) / 2) == Colour::Rgb(0, 255, 0);
  };
  for (int i = 0; i < 12; ++i) {
    p.View().Invalidate(false);
    p.Run();
  }
  ASSERT_EQ(p.View().PaintRate, 100);
  const int mainPresents = p.host.presents[&p.app->Main()];
  for (int i = 0; i < 20; ++i) {
    p.View().Invalidate(false);
    p.Run();
  }
  EXPECT_EQ(p.host.presents[&p.app->Main()], mainPresents) << "nothing new to show";
  EXPECT_TRUE(greenAt(meter.right - 3));

  Press(480, 310);
  Release();
  p.Run();
  EXPECT_TRUE(greenAt(meter.right - 3)) << "the paint after the reset fills it again";
  EXPECT_GT(p.host.presents[&p.app->Main()], mainPresents);
}

TEST_F(PanelWithoutQuestions, AResetShowsTheSolvedCube) {
  const Bitmap solved = testing::CopyOf(p.View().Surface());
  for (int move : {0, 4, 20}) {
    const Rect& r = Layout().MoveButtons[move];
    Press(r.left + 2, r.top + 2);
    Release();
    p.Run();
  }
  ASSERT_FALSE(MapShows(CubeModel().Sticker()));
  Press(Layout().ResetButton.left + 2, Layout().ResetButton.top + 2);
  Release();
  p.Run();
  EXPECT_EQ(p.Cube(), CubeModel());
  EXPECT_TRUE(MapShows(CubeModel().Sticker()));
  EXPECT_TRUE(p.View().Surface().SamePixels(solved));
}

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
