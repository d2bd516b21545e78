#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/delivery_log.h"
#include "tests/support/geometry_oracle.h"
#include "tests/support/headless_program.h"
#include "view/notices.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

using testing::DeliveryLog;
using Lines = std::vector<std::string>;

// Plays function slot `slot` holding `moves`.
void PlayList(HeadlessProgram& p, int slot, std::initializer_list<int> moves) {
  p.FillSlot(slot, moves);
  p.Ask(request::PlayFunction{slot});
}

// Pumps one step at a time and counts the paints that moved the turn on, checking that the
// model changes only in the last of them, after it has been drawn.
TEST(TurnAnimation, AQuarterTurnTakesItsTicksAndCommitsInTheLast) {
  for (int pit : {5, 0}) {
    HeadlessProgram p("[QUIVANE]\npit=" + std::to_string(pit) + "\n");
    const CubeModel before = p.Cube();
    p.Key('q');
    int ticks = 0, commitTick = 0, last = 0;
    while (p.app->PumpStep()) {
      const int left = p.State().Turn.TicksLeft;
      if (left < last) {
        ++ticks;
        const bool changed = p.Cube().Sticker() != before.Sticker();
        if (changed && commitTick == 0) commitTick = ticks;
      }
      last = left;
    }
    const int expected = p.app->Options.Resolution().TicksPerTurn;
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(commitTick, expected) << "the model changes in the last tick, not before";
    EXPECT_EQ(p.State().Turn.TicksLeft, 0);
    EXPECT_EQ(p.Cube().Sticker()[4][6], 0) << "code 0 brought the front's left column up";
  }
}

// Everything the pump hands out during one quarter turn at three ticks, in order: each tick's
// paint, its report to the view itself, the paint notice, and the idle step that asks for the
// next; the last tick's notices release the move and stop the loop.
TEST(TurnAnimation, SingleTurnDeliveriesInOrder) {
  HeadlessProgram p("[QUIVANE]\npit=5\n");
  DeliveryLog log(p);
  p.Key('w');
  p.Run();
  const Lines tick = {"view paint", "view WM_ANIMATE 0", "main WM_PAINTED 0", "idle"};
  Lines expected = {"view WM_CHAR 119"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), tick.begin(), tick.end());
  expected.insert(expected.end(), {"view paint", "main WM_TURN_DONE 1", "view WM_ANIMATE 1",
                                   "main WM_PAINTED 0", "idle"});
  EXPECT_EQ(log.lines, expected);
}

// A list moves on inside the paint that commits a turn, and its end brings the solver's step in
// that same paint.
TEST(TurnAnimation, ListDeliveriesInOrder) {
  HeadlessProgram p("[QUIVANE]\npit=5\n");
  DeliveryLog log(p);
  PlayList(p, 3, {2, 20});
  p.StartSolver();  // while the list plays: its first step comes only when the list ends
  const Lines tick = {"view paint", "view WM_ANIMATE 0", "main WM_PAINTED 0", "idle"};
  Lines expected;
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), tick.begin(), tick.end());
  expected.insert(expected.end(), {"view paint", "view WM_ANIMATE 0", "main WM_TURN_DONE 0",
                                   "main WM_PAINTED 0", "idle"});
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), tick.begin(), tick.end());
  expected.insert(expected.end(),
                  {"view paint", "main WM_TURN_DONE " + std::to_string(kListEnded | 3),
                   "view WM_ANIMATE 1", "main WM_SOLVER_STEP 0"});
  while (log.lines.size() < expected.size()) ASSERT_TRUE(p.app->PumpStep());
  EXPECT_EQ(log.lines, expected);
}

TEST(TurnAnimation, OneMoveListEndsAtItsOnlyCommitAndTheCubeThenStandsStill) {
  HeadlessProgram p("[QUIVANE]\npit=5\n");
  DeliveryLog log(p);
  PlayList(p, 3, {2});
  p.Run();
  const std::string ended = "main WM_TURN_DONE " + std::to_string(kListEnded | 3);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), ended), 1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "main WM_TURN_DONE 0"), 0);
  EXPECT_EQ(p.State().Turn.CurMove, -1) << "the list's terminator is left in CurMove";
  EXPECT_EQ(p.State().List.PlayPos, -1);
  const CubeModel after = p.Cube();
  log.lines.clear();
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(p.Cube(), after) << "drawn unturned";
  EXPECT_EQ(log.lines, (Lines{"view paint", "main WM_PAINTED 0", "idle"}));
}

TEST(TurnAnimation, PendingResetIsHandedToTheMainWindowAtTheNextTick) {
  HeadlessProgram p;
  p.Key('e');
  p.app->PumpStep();  // the key
  p.app->PumpStep();  // the first tick
  ASSERT_GT(p.State().Turn.TicksLeft, 0);
  p.Ask(request::Reset{});  // the confirmed reset: the turn animates, so it waits
  ASSERT_TRUE(p.State().Turn.ResetPending);
  DeliveryLog log(p);
  p.Run();
  // No further tick: the reset abandons the turn, and the one paint after it shows the solved
  // cube standing still.
  EXPECT_EQ(log.lines, (Lines{"view WM_ANIMATE 0", "main WM_PAINTED 0", "main WM_RESET_NOW 0",
                              "view paint", "main WM_PAINTED 0", "idle"}));
  EXPECT_FALSE(p.State().Turn.ResetPending);
  EXPECT_EQ(p.State().Turn.TicksLeft, 0);
  EXPECT_EQ(p.Cube(), CubeModel());
}

// On plain state: no request raises both flags at once, but the loop's order is fixed.
TEST(TurnLoop, SolverAndDemoFlagsFireAtAPaintWithoutATurn) {
  GameState state;
  CubeModel cube;
  TurnLoop loop(state, cube);
  state.Auto.SolverNext = true;
  state.Auto.DemoNext = true;
  const TurnReport report = loop.RunTurnPhase({15, 6}, [](const CubeModel&) {});
  EXPECT_EQ((std::vector<DueNotice>(report.begin(), report.end())),
            (std::vector<DueNotice>{{TurnEvent::SolverStepDue}, {TurnEvent::DemoStepDue}}));
  EXPECT_FALSE(state.Auto.SolverNext);
  EXPECT_FALSE(state.Auto.DemoNext);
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
  EXPECT_EQ(p.View().PauseState, Pause::Paused);
  const int frozenAt = p.State().Turn.TicksLeft;
  EXPECT_GT(frozenAt, 0);
  EXPECT_TRUE(p.State().Turn.RedrawRequested) << "the request stays set while paused";
  p.Run();
  EXPECT_EQ(p.State().Turn.TicksLeft, frozenAt);

  p.View().Post(WM_KEYDOWN, VK_RETURN);
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Running);
  EXPECT_EQ(p.State().Turn.TicksLeft, 0);
  EXPECT_EQ(testing::CheckInvariants(p.Cube()), "");
}

// The headless clock stands still, so every paint takes no time: the rate climbs from the 10 of
// the seven starting entries to the cap of 100 once seven paints have been timed.
TEST(TurnAnimation, PaintRateFollowsTheLastSevenPaints) {
  HeadlessProgram p;
  for (int i = 0; i < 7; ++i) {
    p.View().Invalidate(false);
    p.Run();
  }
  EXPECT_EQ(p.View().PaintRate, 100);
}

// The timer wakes the program only while a zoom button is held, and then on its own beat.
TEST(TurnAnimation, ZoomRepeatOnTheTimer) {
  HeadlessProgram p;
  const ViewerState& viewer = p.State().Viewer;
  EXPECT_EQ(viewer.ViewDistance, 12000);
  EXPECT_EQ(p.app->NextTimerDueMs(), -1) << "idle, nothing wakes it";
  p.host.AdvanceClockAndRun(250);
  p.Ask(request::HoldZoom{0});
  EXPECT_EQ(viewer.ViewDistance, 11000) << "one step on the press";
  EXPECT_EQ(p.app->NextTimerDueMs(), 300) << "the beat it kept while quiet";
  std::vector<int> distances;
  for (int i = 0; i < 13; ++i) {
    p.host.AdvanceClockAndRun(100);
    distances.push_back(viewer.ViewDistance);
  }
  EXPECT_EQ(distances, (std::vector<int>{10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000,
                                         1000, 1000, 1000, 1000}));
  // The test is made before the step: a full 10000 from above 20000, 1000 from 20000 itself.
  for (const auto& [from, to] : {std::pair{25000, 15000}, {20001, 10001}, {20000, 19000}}) {
    p.ViewFrom(from);
    p.host.AdvanceClockAndRun(100);
    EXPECT_EQ(viewer.ViewDistance, to) << from;
  }
  p.Ask(request::ReleaseZoom{});
  p.Ask(request::HoldZoom{1});
  p.ViewFrom(20000);
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(viewer.ViewDistance, 21000);
  p.host.AdvanceClockAndRun(100);
  EXPECT_EQ(viewer.ViewDistance, 31000);
  p.host.AdvanceClockAndRun(100 * 200);
  EXPECT_EQ(viewer.ViewDistance, 1200000);
  p.Ask(request::ReleaseZoom{});
  EXPECT_EQ(p.app->NextTimerDueMs(), -1);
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
    HeadlessProgram p({}, [&](HeadlessHost& host) {
      host.timerRefusals = c.refusals;
      for (Answer a : c.answers) host.answers.push_back({a, 0});
    });
    EXPECT_EQ(p.host.boxesShown.size(), c.answers.size());
    for (const auto& box : p.host.boxesShown) {
      EXPECT_EQ(box.text, "Could not Create Timer");
      EXPECT_EQ(box.caption, "Quivane");
      EXPECT_EQ(box.buttons, Buttons::RetryCancel);
    }
    EXPECT_EQ(p.app->QuitRequested(), c.quits);
    if (c.quits) {
      EXPECT_EQ(p.app->ExitCode(), 0);
    }
  }
}

}  // namespace
}  // namespace quivane
