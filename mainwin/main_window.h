#pragma once

// The main window: the cube view at the top left, 70 % of the client width and height, and
// the function panel in the L-shaped rest. It owns the program-wide pens and brushes.

#include <filesystem>
#include <memory>

#include "game/game_state.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

// Lays out the cube view. The main window posts it to itself from its setup, so that the
// layout runs once the frame has given it its first size, after every window exists.
constexpr unsigned kLayoutCommand = 222;

class MainWindow : public platform::Window {
 public:
  MainWindow(platform::Application& app, GameState& game, Settings& options,
             SettingsFile& settingsFile);
  ~MainWindow() override;

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;

  CubeView& View() { return *view_; }

  DrawingTools Tools;

 private:
  void LayOutCubeView();

  GameState& game_;
  Settings& options_;
  SettingsFile& settingsFile_;
  std::unique_ptr<CubeView> view_;
};

}  // namespace quivane
