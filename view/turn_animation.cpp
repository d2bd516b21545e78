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
  FollowClock();
}

// A turn, a list or automatic play under way, or a change of the whole cube that the panel
// shows, is the next step after the solve; the outcome that ends a solve is not.
void CubeView::FollowSolve(const Outcome& outcome) {
  if (AlsoFollow) AlsoFollow(outcome);
  const GameState& state = game_.State();
  bool nextStep = state.TurnBusy() || state.Auto.AutoMode;
  for (const ElementChange& change : outcome) {
    switch (change.element) {
      case PanelElement::StickerMap:
      case PanelElement::FilterAndStickerMap:
      case PanelElement::ResetElements:
      case PanelElement::WholePanel:
        nextStep = true;
        break;
      default:
        break;
    }
  }
  FollowClock(outcome, nextStep);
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
  if (nextStep) HideBanner();
}

// An abandoned solve stops the clock; the change that abandoned it takes it away.
void CubeView::FollowClock(const Outcome& outcome, bool nextStep) {
  if (!options_.Clock.value_or(false) || !IsCreated()) return HideClock();
  if (const std::optional<std::int64_t> ms = game_.RunningSolveMs())
    return ShowClock(*ms, PauseState == Pause::Running);
  if (outcome.solveEnded) {
    const std::optional<SolveRecord>& solve = game_.LastSolve();
    if (solve && !solve->abandoned) return ShowClock(solve->timeMs, false);
    if (clock_) clock_->Tick(false);
  }
  if (nextStep) HideClock();
}

void CubeView::ShowClock(std::int64_t ms, bool ticking) {
  if (!clock_) {
    clock_ = std::make_unique<SolveClockWindow>(*this);
    clock_->onTick = [this] {
      if (const std::optional<std::int64_t> ms = game_.RunningSolveMs())
        clock_->ShowTime(*ms);
      else
        clock_->Tick(false);  // the solve's end is on its way in an outcome
    };
    PlaceClock();
    clock_->Create();
    clock_->Invalidate(true);
  }
  clock_->ShowTime(ms);
  clock_->Tick(ticking);
}

void CubeView::HideClock() {
  if (!clock_) return;
  clock_->Destroy();
  clock_.reset();
  Invalidate(true);
}

// In the bottom right corner, clear of the banner, the alert, the pause text and the cube's
// centre, and inside the view, so never over the panel.
void CubeView::PlaceClock() {
  if (!clock_) return;
  const int w = clock_->Width(), h = clock_->Height();
  const int left = std::max(0, ClientRect().Width() - w - 4);
  const int top = std::max(0, ClientRect().Height() - h - 4);
  clock_->MoveWindow({left, top, left + w, top + h});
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
