#pragma once

// The application object: reads the settings before any window exists, builds the frame with
// the main window as its client, keeps the frame's placement current, and turns the cube
// view's redraw requests into paints while nothing else waits.

#include <filesystem>

#include "automation/play_state.h"
#include "mainwin/main_window.h"
#include "platform/application.h"
#include "platform/frame_window.h"
#include "settings/settings.h"

namespace quivane {

class TSelvarisApp : public platform::Application {
 public:
  TSelvarisApp(platform::Host& host, std::filesystem::path settingsFile);
  // The windows go first: the main window writes the settings held here.
  ~TSelvarisApp() override { DestroyMainWindow(); }

  void InitMainWindow() override;
  bool IdleAction(long count) override;

  platform::FrameWindow& Frame() { return *static_cast<platform::FrameWindow*>(MainWindow()); }
  TSelvaris& Main() { return *mainWindow_; }
  TMyChildWindow& View() { return mainWindow_->CubeView(); }

  Settings Options;
  TurnState Turn;
  AutoState Auto;

 private:
  std::filesystem::path settingsFile_;
  TSelvaris* mainWindow_ = nullptr;
};

}  // namespace quivane
