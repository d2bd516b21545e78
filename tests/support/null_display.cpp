/*
 * Drives the real game with a small event loop in place of windows. Requests go to the game
 * through Apply or WhenStill, and TakeIn turns each outcome into counts and a wanted paint. Paint
 * runs one turn phase and queues its notices; Deliver makes requests of them, whose outcomes may
 * want the next paint.
 */
#include "tests/support/null_display.h"

namespace quivane::testing {

NullDisplay::NullDisplay(int pit) {
  options.Pit = pit;
}

Outcome NullDisplay::WhenStill(const Request& request) {
  return TakeIn(game.WhenStill(request));
}

Outcome NullDisplay::Apply(const Request& request) {
  return TakeIn(game.Apply(request));
}

Outcome NullDisplay::TakeIn(const Outcome& outcome) {
  // Kept once set: a later outcome that changes nothing must not cancel a paint still owed.
  paintWanted_ = paintWanted_ || outcome.viewChanged;
  malfunctions += outcome.malfunction;
  solvesEnded += outcome.solveEnded;
  for (const ElementChange& change : outcome)
    if (change.element == PanelElement::SolverMeter) {
      const AutomaticPlay& automatic = game.State().Auto;
      meterStep = automatic.StepNo != 0 && automatic.StepTotal != 0 ? automatic.StepNo : -1;
    }
  return outcome;
}

void NullDisplay::Solve() {
  Apply(request::BeginSolver{});
  Settle();
}

void NullDisplay::Settle(int demoSteps) {
  if (demoStepWaiting_ && demoSteps > 0) {
    demoStepWaiting_ = false;
    notices_.push_back({TurnEvent::DemoStepDue});
  }
  // One action a round, notices first, so whatever a paint reports is delivered before a reset or
  // another paint.
  for (;;) {
    if (!notices_.empty()) {
      const DueNotice next = notices_.front();
      notices_.pop_front();
      Deliver(next, demoSteps);
    } else if (resetDue_) {
      resetDue_ = false;
      Apply(request::Reset{.now = true});
    } else if (paintWanted_) {
      paintWanted_ = false;
      Paint();
    } else if (game.TakeRedrawRequest(false)) {
      paintWanted_ = true;
    } else {
      return;
    }
  }
}

// Unlike Settle, this leaves a reset or paint that the notices ask for pending, and a
// demonstration step is held back.
void NullDisplay::PaintOnce() {
  paintWanted_ = false;
  Paint();
  int noDemoSteps = 0;
  while (!notices_.empty()) {
    const DueNotice next = notices_.front();
    notices_.pop_front();
    Deliver(next, noDemoSteps);
  }
}

void NullDisplay::Paint() {
  // Both are read before the turn phase, which can change them; one tick left means this paint
  // completes the quarter turn.
  const int move = game.State().Turn.CurMove;
  const bool commits = game.State().Turn.TicksLeft == 1;
  const TurnReport report = game.RunTurnPhase([](const CubeModel&) {});
  if (commits) {
    ++quarterTurns;
    wholeCubeTurns += move >= 18;
  }
  notices_.insert(notices_.end(), report.begin(), report.end());
}

void NullDisplay::Deliver(const DueNotice& notice, int& demoSteps) {
  switch (notice.event) {
    case TurnEvent::TickWanted:
    case TurnEvent::TurnCommitted:
      // TakeReport stands first so that it runs even when a reset is already due; the other way
      // round, || would skip it.
      resetDue_ = game.TakeReport(notice.event == TurnEvent::TurnCommitted) || resetDue_;
      break;
    case TurnEvent::MoveDone:
      Apply(request::TurnDone{.move = notice.value});
      break;
    case TurnEvent::ListMovedOn:
      Apply(request::TurnDone{.move = 0});
      break;
    case TurnEvent::ListEnded:
      Apply(request::TurnDone{.listSlot = notice.value});
      break;
    case TurnEvent::SolverStepDue:
      Apply(request::SolverStep{});
      break;
    case TurnEvent::ReplayStepDue:
      Apply(request::ReplayStep{});
      break;
    case TurnEvent::DemoStepDue:
      if (demoSteps == 0) {
        demoStepWaiting_ = true;
        break;
      }
      --demoSteps;
      Apply(request::DemoStep{});
      break;
  }
}

}  // namespace quivane::testing
