#pragma once

// The application object: reads the settings before any window exists, builds the frame with
// the main window as its client, keeps the frame's placement current, and turns the cube
// view's redraw requests into paints while nothing else waits. It owns the game and loads the
// function buttons' default file.

#include <filesystem>
#include <optional>
#include <vector>

#include "app/statistics_commands.h"
#include "game/game.h"
#include "mainwin/main_window.h"
#include "platform/application.h"
#include "platform/frame_window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "solves/solve_history.h"

namespace quivane {

class QuivaneApp : public platform::Application {
 public:
  // `functionFolders`: where the default function file is looked for, in order. `solvesFile`:
  // the solves' database, opened when the first solve ends.
  QuivaneApp(platform::Host& host, std::filesystem::path settingsFile,
             std::vector<std::filesystem::path> functionFolders, std::filesystem::path solvesFile);
  // The windows go first: the main window writes the settings held here.
  ~QuivaneApp() override { DestroyTopWindow(); }

  void InitInstance() override;
  void InitMainWindow() override;
  bool IdleAction(long count) override;

  // For a program ended from inside its run without returning (the display went away and the
  // window system's library called exit()): writes the settings as an end from outside does,
  // without a box, once the main window exists.
  void SaveSettingsAtAbruptEnd();

  platform::FrameWindow& Frame() { return *static_cast<platform::FrameWindow*>(TopWindow()); }
  MainWindow& Main() { return *mainWindow_; }
  CubeView& View() { return mainWindow_->View(); }

  Game& Core() { return *game_; }
  // The solves kept, for the statistics window.
  SolveHistory& Solves() { return solves_; }
  StatisticsCommands& Statistics() { return *statistics_; }

  Settings Options;

 private:
  // The solve that just ended, kept; the first problem the database met is told once a run.
  void RecordSolve();

  std::optional<Game> game_;  // made once the settings are read
  SolveHistory solves_;
  SettingsFile settingsFile_;
  std::vector<std::filesystem::path> functionFolders_;
  MainWindow* mainWindow_ = nullptr;
  std::unique_ptr<StatisticsCommands> statistics_;
};

}  // namespace quivane
