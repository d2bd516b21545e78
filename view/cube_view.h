#pragma once

// The cube view: the child window that owns the cube model and draws it. Each paint composes
// the whole picture off screen (background, cube, overlays), shows it in one copy, and lets the
// turn loop move an animating turn on by one tick; the notices it posts keep the next tick
// coming.

#include "game/game_state.h"
#include "game/turn_loop.h"
#include "model/cube_model.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_renderer.h"
#include "view/drawing_tools.h"
#include "view/frame_timing.h"

namespace quivane {

constexpr int kAlertDistance = 5000;

// The main window asks for a pause around its modal questions, and P toggles one; the next
// paint shows "PAUSE" and makes it Paused, after which the idle step asks for no paints.
enum class Pause { Running, Requested, Paused };

// A picture resource could not be loaded while the view was being constructed.
struct DrawingObjectFailure {};

class CubeView : public platform::Window {
 public:
  CubeView(platform::Window& mainWindow, const char* title, GameState& game,
           const Settings& options, const DrawingTools& tools);

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;

  // The application's idle step: turns a redraw request into the next paint.
  bool IdleStep();
  // The zoom timer has work only while a zoom button is held; otherwise it keeps quiet, so
  // that an idle game never wakes.
  void ZoomButtonsChanged() {
    QuietTimer(0, !game_.Viewer.ZoomInHeld && !game_.Viewer.ZoomOutHeld);
  }

  void ResetCube() { cube_.ResetCube(); }
  int GetCubieAt(int position) const { return cube_.GetCubieAt(position); }
  int GetSticker(int face, int index) const { return cube_.GetSticker(face, index); }
  CubeModel& Cube() { return cube_; }
  const CubeModel& Cube() const { return cube_; }

  int PaintRate = 0;
  Pause PauseState = Pause::Running;
  int LastZone = -1;  // the touch zone the mouse was last over, -1 for none
  int TiltAngle = -30;
  int SpinAngle = 40;
  int ViewScale = 7;
  FrameTiming Timing;

 private:
  void PostNotices(const TurnReport& report);
  void Resize(int width, int height);
  void OnAnimate(platform::WParam report);
  void OnZoomTimer();
  void OnLButtonDown(int x, int y);
  void OnMouseMove(int x, int y);
  void OnChar(unsigned character);
  void OnKeyDown(unsigned key);
  void MoveViewer(int step);
  void StartTurn(int move);
  platform::Window& MainWindow() { return *Parent(); }

  GameState& game_;
  const Settings& options_;
  const DrawingTools& tools_;
  CubeModel cube_;
  TurnLoop loop_{game_, cube_};
  CubeRenderer renderer_;
  ViewParameters view_;
  platform::Bitmap SpaceBitmap;
  platform::Bitmap AlertBitmap;
  platform::Bitmap OffscreenBitmap;
  platform::Bitmap BackgroundBitmap;
  // Where the compose picture differs from the plain background it was last put on, unless all
  // of it is to be composed.
  platform::Rect composed_;
  bool composeAll_ = true;
  int composedBackground_ = -1;
};

}  // namespace quivane
