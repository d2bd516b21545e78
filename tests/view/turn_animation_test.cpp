#include <gtest/gtest.h>

#include <vector>

#include "tests/support/geometry_oracle.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

struct Notice {
  unsigned id;
  WParam wParam;
  bool operator==(const Notice&) const = default;
};

// The cube view's notices as they reach the main window (the paint notice aside).
class NoticeLog {
 public:
  explicit NoticeLog(HeadlessProgram& p) {
    Window* main = &p.app->Main();
    p.app->onDeliver = [this, main](const Window& w, const Message& m) {
      if (&w == main && m.id > WM_USER + 1 && m.id <= WM_USER + 5) seen.push_back({m.id, m.wParam});
    };
  }
  std::vector<Notice> seen;
};

// Pumps one step at a time and counts the paints that moved the turn on, checking that the
// model changes only in the last of them, after it has been drawn.
TEST(TurnAnimation, AQuarterTurnTakesItsTicksAndCommitsInTheLast) {
  for (int pit : {5, 0}) {
    HeadlessProgram p("[QUIVANE]\npit=" + std::to_string(pit) + "\n");
    const CubeModel before = p.View().Cube;
    p.Key('q');
    int ticks = 0, commitTick = 0, last = 0;
    while (p.app->PumpStep()) {
      const int left = p.Turn().TicksLeft;
      if (left < last) {
        ++ticks;
        const bool changed = p.View().Cube.Sticker != before.Sticker;
        if (changed && commitTick == 0) commitTick = ticks;
      }
      last = left;
    }
    const int expected = p.app->Options.Resolution().TicksPerTurn;
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(commitTick, expected) << "the model changes in the last tick, not before";
    EXPECT_EQ(p.Turn().TicksLeft, 0);
    EXPECT_EQ(p.View().Cube.Sticker[4][6], 0) << "code 0 brought the front's left column up";
  }
}

TEST(TurnAnimation, SingleTurnReportsItsMoveAndStops) {
  HeadlessProgram p;
  NoticeLog log(p);
  const int before = p.ViewPaints();
  p.Key('w');
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 2, 1}}));
  EXPECT_EQ(p.ViewPaints() - before, 6) << "six ticks and no paint after the commit";
}

TEST(TurnAnimation, ListNoticesAndTheTerminatorLeftInCurMove) {
  HeadlessProgram p;
  NoticeLog log(p);
  TurnState& turn = p.Turn();
  turn.MoveLists[3] = EmptyMoveList();
  turn.MoveLists[3][0] = 2;
  turn.MoveLists[3][1] = 20;
  turn.PlaySlot = 3;
  turn.PlayPos = 0;
  turn.StartTurn(2, p.app->Options.Resolution());
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 2, 0}, {WM_USER + 2, 3 | 0x8000}}));
  EXPECT_EQ(turn.CurMove, -1);
  EXPECT_EQ(turn.PlayPos, -1);

  // A one-move list, and the next paint draws the cube unturned.
  log.seen.clear();
  turn.MoveLists[3][1] = -1;
  turn.PlayPos = 0;
  turn.StartTurn(2, p.app->Options.Resolution());
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 2, 3 | 0x8000}}));
  const CubeModel after = p.View().Cube;
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(p.View().Cube, after);
}

TEST(TurnAnimation, ListEndBringsTheSolverStepInThePaintThatEndsIt) {
  HeadlessProgram p;
  NoticeLog log(p);
  TurnState& turn = p.Turn();
  turn.MoveLists[kMacroSlot] = EmptyMoveList();
  turn.MoveLists[kMacroSlot][0] = 20;
  turn.PlaySlot = kMacroSlot;
  turn.PlayPos = 0;
  turn.SolverNext = true;  // set while the list plays: acted on only when it ends
  turn.StartTurn(20, p.app->Options.Resolution());
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 2, kMacroSlot | 0x8000}, {WM_USER + 3, 0}}));
  EXPECT_FALSE(turn.SolverNext);
}

TEST(TurnAnimation, PendingResetIsHandedToTheMainWindowAtTheNextTick) {
  HeadlessProgram p;
  NoticeLog log(p);
  p.Key('e');
  p.app->PumpStep();  // the key
  p.app->PumpStep();  // the first tick
  ASSERT_GT(p.Turn().TicksLeft, 0);
  p.Turn().ResetPending = true;
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 5, 0}}));
  EXPECT_FALSE(p.Turn().ResetPending);
  EXPECT_GT(p.Turn().TicksLeft, 0) << "no further tick is requested";
}

TEST(TurnAnimation, SolverAndDemoFlagsFireAtAPaintWithoutATurn) {
  HeadlessProgram p;
  NoticeLog log(p);
  p.Turn().SolverNext = true;
  p.Turn().DemoNext = true;
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(log.seen, (std::vector<Notice>{{WM_USER + 3, 0}, {WM_USER + 4, 0}}));
  EXPECT_FALSE(p.Turn().SolverNext);
  EXPECT_FALSE(p.Turn().DemoNext);
}

// A paint request while paused waits; the first idle pass after the pause ends performs it, and
// the layer continues from where it stood.
TEST(TurnAnimation, PauseFreezesATurnPartWay) {
  HeadlessProgram p;
  p.Key('r');
  p.app->PumpStep();  // the key
  p.app->PumpStep();  // the first tick
  p.Key('p');         // pause requested
  p.Run();
  EXPECT_EQ(p.View().PauseState, 2);
  const int frozenAt = p.Turn().TicksLeft;
  EXPECT_GT(frozenAt, 0);
  EXPECT_TRUE(p.Turn().RedrawRequested) << "the request stays set while paused";
  p.Run();
  EXPECT_EQ(p.Turn().TicksLeft, frozenAt);

  p.View().Post(WM_KEYDOWN, VK_RETURN);
  p.Run();
  EXPECT_EQ(p.View().PauseState, 0);
  EXPECT_EQ(p.Turn().TicksLeft, 0);
  EXPECT_EQ(testing::CheckInvariants(p.View().Cube), "");
}

TEST(TurnAnimation, ZoomRepeatOnTheTimer) {
  HeadlessProgram p;
  TurnState& turn = p.Turn();
  EXPECT_EQ(turn.ViewDistance, 12000);
  turn.ZoomInHeld = true;
  std::vector<int> distances;
  for (int i = 0; i < 14; ++i) {
    p.host.AdvanceClockAndRun(100);
    distances.push_back(turn.ViewDistance);
  }
  EXPECT_EQ(distances, (std::vector<int>{11000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000,
                                         2000, 1000, 1000, 1000, 1000}));
  turn.ViewDistance = 25000;  // the test is made before the step: a full 10000 below 20000
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(turn.ViewDistance, 15000);
  turn.ZoomInHeld = false;
  turn.ZoomOutHeld = true;
  turn.ViewDistance = 20000;
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(turn.ViewDistance, 21000);
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(turn.ViewDistance, 31000);
  p.host.AdvanceClockAndRun(100 * 200);
  EXPECT_EQ(turn.ViewDistance, 1200000);
}

TEST(TurnAnimation, TimerThatCannotBeMadeAsksRetryOrCancel) {
  struct Case {
    int refusals;
    std::vector<Answer> answers;
    bool quits;
  };
  for (const Case& c :
       {Case{2, {Answer::Retry, Answer::Retry}, false}, Case{1, {Answer::Cancel}, true},
        Case{3, {Answer::Retry, Answer::Cancel}, true}}) {
    platform::HeadlessHost host;
    host.timerRefusals = c.refusals;
    for (Answer a : c.answers) host.answers.push_back({a, 0});
    const auto folder = std::filesystem::temp_directory_path() / "quivane-timer-test";
    TSelvarisApp app(host, folder / "QUIVANE.INI");
    app.InitMainWindow();
    app.MainWindow()->Create();
    host.RunUntilIdle();
    EXPECT_EQ(host.boxesShown.size(), c.answers.size());
    for (const auto& box : host.boxesShown) {
      EXPECT_EQ(box.text, "Could not Create Timer");
      EXPECT_EQ(box.caption, "Quivane");
      EXPECT_EQ(box.buttons, Buttons::RetryCancel);
    }
    EXPECT_EQ(app.QuitRequested(), c.quits);
    if (c.quits) {
      EXPECT_EQ(app.ExitCode(), 0);
    }
    app.DestroyMainWindow();
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace quivane
