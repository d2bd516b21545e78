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
      case TurnEvent::ReplayStepDue:
        MainWindow().Post(WM_REPLAY_STEP);
        break;
    }
  }
}

// A reset confirmed while a turn animates is carried out here, at the turn's next report.
void CubeView::OnAnimate(WParam report) {
  if (game_.TakeReport(report != kAnimateGoesOn)) MainWindow().Post(WM_RESET_NOW);
}

void CubeView::Resume() {
  SetPause(Pause::Running);
  App().WakeIdle();
}

void CubeView::SetPause(Pause state) {
  PauseState = state;
  const bool paused = state != Pause::Running;
  if (paused == pauseTold_) return;
  pauseTold_ = paused;
  game_.Apply(request::PauseChanged{paused});
}

// A turn, a list or automatic play under way, or a change of the whole cube that the panel
// shows, is the next step after the solve; the outcome that ends a solve is not.
void CubeView::FollowSolve(const Outcome& outcome) {
  const std::optional<SolveRecord>& solve = game_.LastSolve();
  if (outcome.solveEnded) {
    if (onSolveEnded) onSolveEnded();
    HideBanner();
    if (options_.Banner.value_or(false) && solve && !solve->abandoned) {
      banner_ = std::make_unique<SolvedBanner>(*this, *solve);
      PlaceBanner();
      banner_->Create();
      banner_->Invalidate(true);
    }
    return;
  }
  if (!banner_) return;
  const GameState& state = game_.State();
  bool wholeCube = false;
  for (const ElementChange& change : outcome) {
    switch (change.element) {
      case PanelElement::StickerMap:
      case PanelElement::FilterAndStickerMap:
      case PanelElement::ResetElements:
      case PanelElement::WholePanel:
        wholeCube = true;
        break;
      default:
        break;
    }
  }
  if (wholeCube || state.TurnBusy() || state.Auto.AutoMode) HideBanner();
}

// What it covered is composed again.
void CubeView::HideBanner() {
  if (!banner_) return;
  banner_->Destroy();
  banner_.reset();
  Invalidate(true);
}

// Centred a little below the top, clear of the alert and the pause texts.
void CubeView::PlaceBanner() {
  if (!banner_) return;
  const int w = banner_->Width(), h = banner_->Height();
  const int left = std::max(0, (ClientRect().Width() - w) / 2);
  banner_->MoveWindow({left, 24, left + w, 24 + h});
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
  const Outcome outcome = game_.Apply(request);
  FollowSolve(outcome);
  if (outcome.viewChanged) Invalidate(false);
}

}  // namespace quivane
