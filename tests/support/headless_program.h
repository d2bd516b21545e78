#pragma once

// The whole program on the headless host, with its settings file in a fresh temporary folder of
// its own.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/default_functions.h"
#include "app/quivane_app.h"
#include "platform/headless_host.h"

namespace quivane::testing {

// A temporary folder, removed with everything in it when it goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class HeadlessProgram {
 public:
  // `settings` is the settings file's text, read at start-up as usual (none when empty).
  // `prepare` sets up the host before the program starts (scripted answers, refused timers).
  explicit HeadlessProgram(const std::string& settings = {},
                           const std::function<void(platform::HeadlessHost&)>& prepare = {});
  ~HeadlessProgram();

  // Ends the run as the program's end does (the settings are written), then starts a new one
  // with `settings` as the file's text, or with the file the last run left when empty.
  void Restart(const std::string& settings = {});

  ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.Path();
  // Where the default function file is looked for at the next start: the program's own lookup.
  std::vector<std::filesystem::path> functionFolders = DefaultFunctionFolders();
  std::filesystem::path SettingsFile() const { return folder / "QUIVANE.INI"; }
  platform::HeadlessHost host;
  std::unique_ptr<QuivaneApp> app;

  CubeView& View() { return app->View(); }
  GameState& Game() { return app->Game; }
  // The cube view's picture, as on screen.
  platform::Colour PixelAt(int x, int y) { return View().Surface().PixelAt(x, y); }
  void Key(char c) { View().Post(platform::WM_CHAR, static_cast<unsigned char>(c)); }
  void Run() { host.RunUntilIdle(); }
  int ViewPaints() { return host.presents[&View()]; }

 private:
  void Start(const std::string& settings);
};

}  // namespace quivane::testing
