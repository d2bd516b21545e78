// The turn loop on screen: the notices a paint's turn phase left, posted in their order, and
// the cube view's own report that brings the next tick through the idle step.

#include "platform/application.h"
#include "view/cube_view.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

void CubeView::PostNotices(const TurnReport& report) {
  for (const DueNotice& notice : report) {
    switch (notice.event) {
      case TurnEvent::TickWanted:
        Post(WM_ANIMATE, kAnimateGoesOn);
        break;
      case TurnEvent::TurnCommitted:
        Post(WM_ANIMATE, kAnimateCommitted);
        break;
      case TurnEvent::MoveDone:
        MainWindow().Post(WM_TURN_DONE, static_cast<WParam>(notice.value));
        break;
      case TurnEvent::ListMovedOn:
        MainWindow().Post(WM_TURN_DONE, kListMovedOn);
        break;
      case TurnEvent::ListEnded:
        MainWindow().Post(WM_TURN_DONE, static_cast<WParam>(notice.value) | kListEnded);
        break;
      case TurnEvent::SolverStepDue:
        MainWindow().Post(WM_SOLVER_STEP);
        break;
      case TurnEvent::DemoStepDue:
        MainWindow().Post(WM_DEMO_STEP);
        break;
    }
  }
}

// A reset confirmed while a turn animates is carried out here, at the turn's next report.
void CubeView::OnAnimate(WParam report) {
  if (game_.TakeReport(report != kAnimateGoesOn)) MainWindow().Post(WM_RESET_NOW);
}

void CubeView::Resume() {
  PauseState = Pause::Running;
  App().WakeIdle();
}

bool CubeView::IdleStep() {
  if (!game_.TakeRedrawRequest(PauseState == Pause::Paused)) return false;
  Invalidate(false);
  return true;
}

void CubeView::OnZoomTimer() {
  AskGame(request::RepeatZoom{});
}

void CubeView::AskGame(const Request& request) {
  if (game_.Apply(request).viewChanged) Invalidate(false);
}

}  // namespace quivane
