/*
 * Plays the solver and the demonstration through the real turn loop, without the game around it.
 * Paint runs a turn phase and queues its notices, and Handle answers them by running the next
 * automatic step directly. Settle alternates the two until neither a notice, a paint nor a redraw
 * request is left.
 */
#include "tests/support/turn_loop_table.h"

#include "automation/demonstration.h"
#include "automation/solver.h"

namespace quivane::testing {

void TurnLoopTable::Solve() {
  BeginSolver(game);
  // BeginSolver is given only the state, not this table, so the first paint is asked for here.
  InvalidateCubeView();
  Settle();
}

void TurnLoopTable::StartDemo() {
  cube.ResetCube();
  BeginDemo(game);
  InvalidateCubeView();
}

void TurnLoopTable::Settle(int demoSteps) {
  if (demoStepWaiting_ && demoSteps > 0) {
    demoStepWaiting_ = false;
    notices_.push_back({TurnEvent::DemoStepDue});
  }
  for (;;) {
    if (!notices_.empty()) {
      const DueNotice next = notices_.front();
      notices_.pop_front();
      Handle(next, demoSteps);
    } else if (paintWanted_) {
      paintWanted_ = false;
      Paint();
    } else if (loop_.TakeRedrawRequest(false)) {
      paintWanted_ = true;
    } else {
      return;
    }
  }
}

void TurnLoopTable::Paint() {
  const int move = game.Turn.CurMove;
  const bool commits = game.Turn.TicksLeft == 1;
  const TurnReport report = loop_.RunTurnPhase(resolution, [](const CubeModel&) {});
  if (commits) {
    ++quarterTurns;
    wholeCubeTurns += move >= 18;
  }
  notices_.insert(notices_.end(), report.begin(), report.end());
}

void TurnLoopTable::Handle(const DueNotice& notice, int& demoSteps) {
  switch (notice.event) {
    case TurnEvent::TickWanted:
    case TurnEvent::TurnCommitted:
      loop_.TakeReport(notice.event == TurnEvent::TurnCommitted);
      break;
    case TurnEvent::SolverStepDue:
      SolverStep(Play());
      break;
    case TurnEvent::DemoStepDue:
      // The count is shared with Settle by reference: Settle(2) runs two steps, 2 to 1 to 0, and
      // parks the third until a later call allows more.
      if (demoSteps == 0) {
        demoStepWaiting_ = true;
        break;
      }
      --demoSteps;
      DemoStep(Play());
      break;
    case TurnEvent::MoveDone:
    case TurnEvent::ListMovedOn:
    case TurnEvent::ListEnded:
      break;
  }
}

}  // namespace quivane::testing
