#include <gtest/gtest.h>

#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

TEST(Keyboard, LetterRowsStartTheTwentyFourMoves) {
  const char* rows = "qwertyuioasdfghjklzxcvbn";
  for (int move = 0; move < 24; ++move) {
    for (char key : {rows[move], static_cast<char>(rows[move] - 'a' + 'A')}) {
      HeadlessProgram p;
      std::vector<int> recorded;
      p.View().RecordMove = [&](int m) { recorded.push_back(m); };
      p.Key(key);
      p.app->PumpStep();
      EXPECT_EQ(p.Turn().CurMove, move) << key;
      EXPECT_EQ(p.Turn().TicksLeft, 6) << key;
      EXPECT_EQ(recorded, std::vector<int>{move}) << key;
    }
  }
}

TEST(Keyboard, OtherCharactersTurnNothing) {
  HeadlessProgram p;
  for (char key : {'m', 'M', '1', ' ', '\r', '@'}) {
    p.Key(key);
    p.Run();
    EXPECT_EQ(p.Turn().TicksLeft, 0) << key;
  }
  EXPECT_EQ(p.View().Cube, CubeModel());
}

TEST(Keyboard, LettersWaitForNothingWhileATurnOrAutomaticPlayRuns) {
  HeadlessProgram p;
  p.Key('q');
  p.Key('w');  // arrives while q's turn animates: dropped, not queued
  p.Run();
  CubeModel expected;
  expected.RotateSlice(0, 90);
  expected.CommitTurn(0);
  EXPECT_EQ(p.View().Cube.Sticker, expected.Sticker);

  p.app->Auto.AutoMode = true;
  p.Key('e');
  p.Run();
  EXPECT_EQ(p.View().Cube.Sticker, expected.Sticker);
}

TEST(Keyboard, PauseKeyToggles) {
  HeadlessProgram p;
  p.Key('p');
  p.Key('P');  // twice before any paint: back to running, no "PAUSE"
  p.Run();
  EXPECT_EQ(p.View().PauseState, 0);

  p.Key('p');
  p.Run();
  EXPECT_EQ(p.View().PauseState, 1) << "the pause takes effect at the next paint";
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(p.View().PauseState, 2);
  p.Key('p');
  p.Run();
  EXPECT_EQ(p.View().PauseState, 0);
}

TEST(Keyboard, UpAndDownMoveTheViewerInStepsOf1000) {
  HeadlessProgram p;
  TurnState& turn = p.Turn();
  struct Case {
    int from;
    unsigned key;
    int to;
  };
  for (const Case& c :
       {Case{1500, VK_UP, 1000}, Case{1000, VK_UP, 1000}, Case{1199500, VK_DOWN, 1200000},
        Case{1200000, VK_DOWN, 1200000}, Case{30000, VK_UP, 29000}, Case{12000, VK_LEFT, 12000}}) {
    turn.ViewDistance = c.from;
    p.View().Post(WM_KEYDOWN, c.key);
    p.Run();
    EXPECT_EQ(turn.ViewDistance, c.to) << c.from;
  }
  p.app->Auto.AutoMode = true;  // these keys work during automatic play too
  p.View().Post(WM_KEYDOWN, VK_DOWN);
  p.Run();
  EXPECT_EQ(turn.ViewDistance, 13000);
}

}  // namespace
}  // namespace quivane
