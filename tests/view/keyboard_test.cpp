/*
 * Posts keys to the view of a headless program and reads the outcome from its state. A key takes
 * effect once the pump delivers it: PumpStep takes one step, which shows a turn just begun with
 * its 6 ticks left, while Run goes on until the turn is over.
 */
#include <gtest/gtest.h>

#include "tests/support/headless_program.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// A letter's place in the string is its move number: 'q' is 0, 'a' is 9, 'z' is 18 and 'n' is 23.
TEST(Keyboard, LetterRowsStartTheTwentyFourMoves) {
  const char* rows = "qwertyuioasdfghjklzxcvbn";
  for (int move = 0; move < 24; ++move) {
    for (char key : {rows[move], static_cast<char>(rows[move] - 'a' + 'A')}) {
      HeadlessProgram p;
      p.Ask(request::StartRecording{});
      p.Key(key);
      p.app->PumpStep();
      EXPECT_EQ(p.State().Turn.CurMove, move) << key;
      EXPECT_EQ(p.State().Turn.TicksLeft, 6) << key;
      EXPECT_EQ(p.State().Recorder.RecordCount, 1) << key;
      EXPECT_EQ(p.State().Recorder.RecordList[0], move) << key;
    }
  }
}

TEST(Keyboard, OtherCharactersTurnNothing) {
  HeadlessProgram p;
  for (char key : {'m', 'M', '1', ' ', '\r', '@'}) {
    p.Key(key);
    p.Run();
    EXPECT_EQ(p.State().Turn.TicksLeft, 0) << key;
  }
  EXPECT_EQ(p.Cube(), CubeModel());
}

TEST(Keyboard, LettersWaitForNothingWhileATurnOrAutomaticPlayRuns) {
  HeadlessProgram p;
  p.Key('q');
  p.Key('w');  // arrives while q's turn animates: dropped, not queued
  p.Run();
  CubeModel expected;
  expected.TurnAtOnce(0);
  EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());

  p.StartSolver();
  p.Key('e');
  // One step is enough to deliver the key; running on would let the solver turn the cube and hide
  // whether 'e' did.
  p.app->PumpStep();
  EXPECT_FALSE(p.State().Turn.TurnAnimating());
  EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
  p.Run();
}

TEST(Keyboard, PauseKeyToggles) {
  HeadlessProgram p;
  p.Key('p');
  p.Key('P');  // twice before any paint: back to running, no "PAUSE"
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Running);

  p.Key('p');
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Requested) << "the pause takes effect at the next paint";
  // The cube stands still here, so the test itself asks for the paint that takes Requested to
  // Paused.
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Paused);
  p.Key('p');
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Running);
}

TEST(Keyboard, UpAndDownMoveTheViewerInStepsOf1000) {
  HeadlessProgram p;
  const ViewerState& viewer = p.State().Viewer;
  struct Case {
    int from;
    unsigned key;
    int to;
  };
  // The range is 1000 to 1200000: 1500 less a step would be 500 and stops at 1000, and 1199500
  // plus a step stops at 1200000.
  for (const Case& c :
       {Case{1500, VK_UP, 1000}, Case{1000, VK_UP, 1000}, Case{1199500, VK_DOWN, 1200000},
        Case{1200000, VK_DOWN, 1200000}, Case{30000, VK_UP, 29000}, Case{12000, VK_F1, 12000}}) {
    p.ViewFrom(c.from);
    p.View().Post(WM_KEYDOWN, c.key);
    p.Run();
    EXPECT_EQ(viewer.ViewDistance, c.to) << c.from;
  }
  p.StartSolver();  // these keys work during automatic play too
  // The last case left the distance at 12000, so one step gives 13000.
  p.View().Post(WM_KEYDOWN, VK_DOWN);
  p.app->PumpStep();
  EXPECT_TRUE(p.State().Auto.AutoMode);
  p.Run();
  EXPECT_EQ(viewer.ViewDistance, 13000);
}

}  // namespace
}  // namespace quivane
