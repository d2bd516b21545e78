#include "app/quivane_app.h"

#include "settings/settings_file.h"

namespace quivane {

using namespace platform;

QuivaneApp::QuivaneApp(Host& host, std::filesystem::path settingsFile)
    : Application(host, "Quivane"), settingsFile_(std::move(settingsFile)) {}

void QuivaneApp::InitMainWindow() {
  Options = ReadSettings(settingsFile_);
  auto main = std::make_unique<MainWindow>(*this, Game, Options, settingsFile_);
  mainWindow_ = main.get();
  auto frame = std::make_unique<FrameWindow>(*this, "Quivane", std::move(main));
  // Only the normal state is kept, so the file gets the last placement before a maximise.
  frame->onPlacement = [this](const Rect& outer, FrameState state) {
    if (state == FrameState::Normal)
      Options.Window = {outer.left, outer.top, outer.Width(), outer.Height()};
  };
  const WindowPlacement& w = Options.Window;
  frame->MoveWindow({w.x, w.y, w.x + w.cx, w.y + w.cy});
  SetTopWindow(std::move(frame));
}

bool QuivaneApp::IdleAction(long) {
  return View().IdleStep();
}

}  // namespace quivane
