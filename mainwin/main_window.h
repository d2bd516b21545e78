#pragma once

// The main window: the cube view at the top left, 70 % of the client width and height, and
// the function panel in the L-shaped rest. It owns the program-wide pens and brushes.

#include <array>
#include <filesystem>
#include <memory>

#include "automation/play_state.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

constexpr unsigned kLayoutCommand = 222;

class TSelvaris : public platform::Window {
 public:
  struct Shared {
    Settings& Options;
    TurnState& Turn;
    AutoState& Auto;
    std::filesystem::path SettingsFile;
  };

  TSelvaris(platform::Application& app, Shared shared);
  ~TSelvaris() override;

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;

  TMyChildWindow& CubeView() { return *view_; }

  DrawingTools Tools;
  std::array<int, 6> ColourShown{1, 1, 1, 1, 1, 1};

 private:
  void LayOutCubeView();

  Shared shared_;
  std::unique_ptr<TMyChildWindow> view_;
};

}  // namespace quivane
