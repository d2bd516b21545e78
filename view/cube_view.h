#pragma once

// The cube view: the child window that owns the cube model and draws it. Each paint composes
// the whole picture off screen (background, cube, overlays), shows it in one copy, and moves an
// animating turn on by one tick; the notices it posts keep the next tick coming.

#include <array>
#include <functional>

#include "automation/play_state.h"
#include "model/cube_model.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_renderer.h"
#include "view/drawing_tools.h"
#include "view/frame_timing.h"

namespace quivane {

// Notices of the cube view, posted to the main window (1-5) or to itself (6).
constexpr unsigned WM_PAINTED = platform::WM_USER + 1;
constexpr unsigned WM_TURN_DONE = platform::WM_USER + 2;
constexpr unsigned WM_SOLVER_STEP = platform::WM_USER + 3;
constexpr unsigned WM_DEMO_STEP = platform::WM_USER + 4;
constexpr unsigned WM_RESET_NOW = platform::WM_USER + 5;
constexpr unsigned WM_ANIMATE = platform::WM_USER + 6;

constexpr int kMinViewDistance = 1000;
constexpr int kMaxViewDistance = 1200000;
constexpr int kAlertDistance = 5000;

// A picture resource could not be loaded while the view was being constructed.
struct DrawingObjectFailure {};

class TMyChildWindow : public platform::Window {
 public:
  struct Shared {
    TurnState& Turn;
    const AutoState& Auto;
    const Settings& Options;
    const DrawingTools& Tools;
    const std::array<int, 6>& ColourShown;
  };

  TMyChildWindow(platform::Window& parent, const char* title, Shared shared);

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;

  // The application's idle step: turns a redraw request into the next paint.
  bool IdleStep();

  void ResetCube() { Cube.ResetCube(); }
  int GetCubieAt(int position) const { return Cube.GetCubieAt(position); }
  int GetSticker(int face, int index) const { return Cube.GetSticker(face, index); }

  // Every turn the player starts here goes through this hook (recording, when it exists).
  std::function<void(int move)> RecordMove;

  CubeModel Cube;
  int PaintRate = 0;
  int PauseState = 0;  // 0 running, 1 pause requested, 2 paused
  int TiltAngle = -30;
  int SpinAngle = 40;
  int ViewScale = 7;
  FrameTiming Timing;

 private:
  bool TurnPhase(platform::DeviceContext& compose);
  void PostNotices(bool committed);
  void PostPlayerSteps();
  void Resize(int width, int height);
  void OnAnimate(platform::WParam turnCommitted);
  void OnZoomTimer();
  void OnChar(unsigned character);
  void OnKeyDown(unsigned key);
  void ChangeDistance(int step);
  void StartTurn(int move);
  platform::Window& MainWindow() { return *Parent(); }

  Shared shared_;
  TurnState& Turn;
  CubeRenderer renderer_;
  ViewParameters view_;
  platform::Bitmap SpaceBitmap;
  platform::Bitmap AlertBitmap;
  platform::Bitmap OffscreenBitmap;
  platform::Bitmap BackgroundBitmap;
};

}  // namespace quivane
