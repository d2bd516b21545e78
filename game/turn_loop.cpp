#include "game/turn_loop.h"

namespace quivane {

// The solver or the demonstration asked for its next step once the cube stands still.
void TurnLoop::AddPlayerSteps(TurnReport& report) {
  AutomaticPlay& automatic = game_.Auto;
  if (automatic.SolverNext) {
    automatic.SolverNext = false;
    report.Add(TurnEvent::SolverStepDue);
  }
  if (automatic.DemoNext) {
    automatic.DemoNext = false;
    report.Add(TurnEvent::DemoStepDue);
  }
  if (automatic.ReplayNext) {
    automatic.ReplayNext = false;
    report.Add(TurnEvent::ReplayStepDue);
  }
}

TurnReport TurnLoop::Standstill() {
  TurnReport report;
  AddPlayerSteps(report);
  return report;
}

TurnReport TurnLoop::FinishTick(TurnResolution resolution) {
  TurnState& turn = game_.Turn;
  ListPlayer& list = game_.List;
  TurnReport report;
  const bool lastTick = turn.TicksLeft == 1;
  if (lastTick) cube_.CommitTurn(turn.CurMove);
  --turn.TicksLeft;
  if (!lastTick) {
    if (turn.TicksLeft != 0) report.Add(TurnEvent::TickWanted);
    return report;
  }
  // Automatic play chosen during a single turn starts when that turn ends.
  if (!list.ListPlaying()) {
    report.Add(TurnEvent::MoveDone, turn.CurMove);
    report.Add(TurnEvent::TurnCommitted);
    AddPlayerSteps(report);
    return report;
  }
  ++list.PlayPos;
  // A list always holds its terminator, but one written by hand might not: stop at the end.
  turn.CurMove = list.PlayPos < kMoveListLength ? list.MoveLists[list.PlaySlot][list.PlayPos] : -1;
  if (turn.CurMove < 0) {
    list.PlayPos = -1;
    report.Add(TurnEvent::ListEnded, list.PlaySlot);
    report.Add(TurnEvent::TurnCommitted);
    AddPlayerSteps(report);
    return report;
  }
  turn.StartTurn(turn.CurMove, resolution);
  report.Add(TurnEvent::TickWanted);
  report.Add(TurnEvent::ListMovedOn);
  return report;
}

bool TurnLoop::TakeReport(bool committed) {
  TurnState& turn = game_.Turn;
  if (turn.ResetPending) {
    turn.ResetPending = false;
    return true;
  }
  if (!committed) turn.RedrawRequested = true;
  return false;
}

bool TurnLoop::TakeRedrawRequest(bool paused) {
  if (paused || !game_.Turn.RedrawRequested) return false;
  game_.Turn.RedrawRequested = false;
  return true;
}

}  // namespace quivane
