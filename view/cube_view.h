#pragma once

// The cube view: the child window that draws the game's cube. Each paint puts back the part of
// its picture that the last cube covered, draws the cube and the overlays there, shows the
// picture, and lets the game move an animating turn on by one tick; the notices it
// posts keep the next tick coming. Keys and clicks on the cube become the game's requests.

#include <functional>
#include <memory>
#include <optional>

#include "game/game.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "state/panel_layout.h"
#include "view/cube_renderer.h"
#include "view/drawing_tools.h"
#include "view/frame_timing.h"
#include "view/solve_clock.h"
#include "view/solved_banner.h"

namespace quivane {

constexpr int kAlertDistance = 5000;

// The main window asks for a pause around its modal questions, and P toggles one; the next
// paint shows "PAUSE" and makes it Paused, after which the idle step asks for no paints.
enum class Pause { Running, Requested, Paused };

// A picture resource could not be loaded while the view was being constructed.
struct DrawingObjectFailure {};

class CubeView : public platform::Window {
 public:
  CubeView(platform::Window& mainWindow, const char* title, Game& game, const PanelLayout& layout,
           const Settings& options, const DrawingTools& tools);

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;
  bool PaintsEveryPixel() const override { return true; }

  // The application's idle step: turns a redraw request into the next paint.
  bool IdleStep();
  // The zoom timer has work only while a zoom button is held; otherwise it keeps quiet, so
  // that an idle game never wakes.
  void ZoomButtonsChanged() { QuietTimer(0, !game_.State().Viewer.ZoomHeld()); }
  // The pause around a modal question ends: a turn it held goes on through the idle step, which
  // had given up while the view was paused.
  void Resume();
  // Every change of the pause goes through here, so that the game leaves paused time out of a
  // solve.
  void SetPause(Pause state);

  // What a request did, for the solved banner: the end of a solve shows it when the option is
  // on, the next turn or change of the whole cube takes it away.
  void FollowSolve(const Outcome& outcome);
  // Told of each of those outcomes first: what else stands over the view follows them too.
  std::function<void(const Outcome&)> AlsoFollow;
  void HideBanner();
  const SolvedBanner* Banner() const { return banner_.get(); }
  // The clock, with the option on: it runs with the solve, stops at its end showing the
  // solve's time, and goes as the banner does; switched off, it goes at once.
  void FollowClock() { FollowClock(Outcome{}, false); }
  const SolveClockWindow* Clock() const { return clock_.get(); }
  // Told each time a solve ends, whatever ended it, so that the solve is recorded.
  std::function<void()> onSolveEnded;

  int PaintRate = 0;
  // Written through SetPause.
  Pause PauseState = Pause::Running;
  int LastZone = -1;  // the touch zone the mouse was last over, -1 for none
  int TiltAngle = -30;
  int SpinAngle = 40;
  int ViewScale = 7;
  FrameTiming Timing;

 private:
  void PostNotices(const TurnReport& report);
  void Resize(int width, int height);
  void MakePictures(int width, int height, int ratio);
  void OnAnimate(platform::WParam report);
  void OnZoomTimer();
  void OnLButtonDown(int x, int y);
  void OnMouseMove(int x, int y);
  // The context menu is the main window's; it opens at the pointer, or for a key at our centre.
  void OnRButtonDown(int x, int y);
  void OnContextMenuKey();
  void OnChar(unsigned character);
  void OnKeyDown(unsigned key);
  // Sends `request` to the game and paints again when it changed what the view shows.
  void AskGame(const Request& request);
  platform::Window& MainWindow() { return *Parent(); }
  void PutBackground(platform::DeviceContext& dc, const platform::Rect& area);
  // The picture of the faces that do not move in a turn, over the background.
  void KeepStill(int ratio);
  void DropStill();
  void PlaceBanner();
  // `nextStep`: the outcome began what comes after a solve.
  void FollowClock(const Outcome& outcome, bool nextStep);
  void ShowClock(std::int64_t ms, bool ticking);
  void HideClock();
  void PlaceClock();

  Game& game_;
  const PanelLayout& layout_;
  const Settings& options_;
  const DrawingTools& tools_;
  CubeRenderer renderer_;
  ViewParameters view_;
  platform::Bitmap SpaceBitmap;
  platform::Bitmap AlertBitmap;
  platform::StretchedRows BackgroundBitmap;
  // Where the window's picture differs from the plain background it was last put on, unless all
  // of it is to be composed.
  platform::Rect composed_;
  bool composeAll_ = true;
  int composedBackground_ = -1;
  platform::Rect overlays_;
  platform::Bitmap still_;
  platform::Rect stillReach_;  // where it differs from the background  // what the last picture
                               // drew over the cube
  bool pauseTold_ = false;     // what the game was last told of the pause
  std::unique_ptr<SolvedBanner> banner_;
  std::unique_ptr<SolveClockWindow> clock_;
};

}  // namespace quivane
