// The turn loop: each paint turns the moving layer one step, the last step commits the turn,
// and the notices posted after the paint bring the next one through the idle step.

#include "platform/application.h"
#include "view/cube_view.h"

namespace quivane {

using namespace platform;

// The solver or the demonstration asked for its next step once the cube stands still.
void TMyChildWindow::PostPlayerSteps() {
  if (Turn.SolverNext) {
    Turn.SolverNext = false;
    MainWindow().Post(WM_SOLVER_STEP);
  }
  if (Turn.DemoNext) {
    Turn.DemoNext = false;
    MainWindow().Post(WM_DEMO_STEP);
  }
}

bool TMyChildWindow::TurnPhase(DeviceContext& compose) {
  if (Turn.TicksLeft <= 0) {
    renderer_.DrawCube(compose, Cube, Turn.CurMove, 0, view_, shared_.Tools);
    PostPlayerSteps();
    return false;
  }
  renderer_.DrawCube(compose, Cube, Turn.CurMove, Turn.StepAngle, view_, shared_.Tools);
  const bool lastTick = Turn.TicksLeft == 1;
  if (lastTick) Cube.CommitTurn(Turn.CurMove);
  --Turn.TicksLeft;
  return lastTick;
}

void TMyChildWindow::PostNotices(bool committed) {
  if (!committed) {
    if (Turn.TicksLeft != 0) Post(WM_ANIMATE, 0);
    return;
  }
  if (!Turn.ListPlaying()) {
    MainWindow().Post(WM_TURN_DONE, static_cast<WParam>(Turn.CurMove));
    Post(WM_ANIMATE, 1);
    return;
  }
  const MoveList& list = Turn.MoveLists[Turn.PlaySlot];
  ++Turn.PlayPos;
  Turn.CurMove = Turn.PlayPos < kMoveListLength ? list[Turn.PlayPos] : -1;
  if (Turn.CurMove < 0) {
    Turn.PlayPos = -1;
    MainWindow().Post(WM_TURN_DONE, static_cast<WParam>(Turn.PlaySlot) | 0x8000);
    Post(WM_ANIMATE, 1);
    PostPlayerSteps();
    return;
  }
  Turn.StartTurn(Turn.CurMove, shared_.Options.Resolution());
  Post(WM_ANIMATE, 0);
  MainWindow().Post(WM_TURN_DONE, 0);
}

// A reset confirmed while a turn animates is carried out here, at the turn's next report.
void TMyChildWindow::OnAnimate(WParam turnCommitted) {
  if (Turn.ResetPending) {
    Turn.ResetPending = false;
    MainWindow().Post(WM_RESET_NOW);
    return;
  }
  if (turnCommitted == 0) Turn.RedrawRequested = true;
}

bool TMyChildWindow::IdleStep() {
  if (PauseState == 2 || !Turn.RedrawRequested) return false;
  Turn.RedrawRequested = false;
  Invalidate(false);
  return true;
}

// Held zoom buttons repeat every timer tick; the step is coarse far away, fine close up.
void TMyChildWindow::OnZoomTimer() {
  if (Turn.ZoomInHeld) {
    Turn.ViewDistance -= Turn.ViewDistance > 20000 ? 10000 : 1000;
    if (Turn.ViewDistance < kMinViewDistance) Turn.ViewDistance = kMinViewDistance;
    Invalidate(false);
  }
  if (Turn.ZoomOutHeld) {
    Turn.ViewDistance += Turn.ViewDistance > 20000 ? 10000 : 1000;
    if (Turn.ViewDistance > kMaxViewDistance) Turn.ViewDistance = kMaxViewDistance;
    Invalidate(false);
  }
}

void TMyChildWindow::StartTurn(int move) {
  Turn.StartTurn(move, shared_.Options.Resolution());
  if (RecordMove) RecordMove(move);
}

}  // namespace quivane
