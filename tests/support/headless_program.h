#pragma once

// The whole program on the headless host, with its settings file in a fresh temporary folder.

#include <filesystem>
#include <memory>
#include <string>

#include "app/quivane_app.h"
#include "platform/headless_host.h"

namespace quivane::testing {

class HeadlessProgram {
 public:
  // `settings` is the settings file's text, read at start-up as usual.
  explicit HeadlessProgram(const std::string& settings = {});
  ~HeadlessProgram();

  platform::HeadlessHost host;
  std::filesystem::path folder;
  std::unique_ptr<TSelvarisApp> app;

  TMyChildWindow& View() { return app->View(); }
  TurnState& Turn() { return app->Turn; }
  // The cube view's picture, as on screen.
  platform::Colour PixelAt(int x, int y) { return View().Surface().PixelAt(x, y); }
  void Key(char c) { View().Post(platform::WM_CHAR, static_cast<unsigned char>(c)); }
  void Run() { host.RunUntilIdle(); }
  int ViewPaints() { return host.presents[&View()]; }
};

}  // namespace quivane::testing
