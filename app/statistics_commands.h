#pragma once

// The statistics window's side in the program: its page over the solves kept, opened by the
// command, following every solve recorded while it is open, and its actions carried out on the
// game: a solve tried again or replayed from its start, the solves exported, one deleted.

#include "game/game.h"
#include "mainwin/main_window.h"
#include "platform/application.h"
#include "platform/file_dialog.h"
#include "solves/solve_history.h"
#include "solves/statistics_page.h"

namespace quivane {

class StatisticsCommands {
 public:
  StatisticsCommands(platform::Application& app, Game& game, MainWindow& main,
                     SolveHistory& history);

  // Shows the window, reading the solves now.
  void Open();
  // A solve was recorded or deleted: an open window shows it.
  void SolvesChanged();

  StatisticsPage& Page() { return page_; }

 private:
  void Act(platform::StatisticsSource::Action action, const StoredSolve* solve);
  void Export();
  void Delete(const StoredSolve& solve);

  platform::Application& app_;
  Game& game_;
  MainWindow& main_;
  SolveHistory& history_;
  StatisticsPage page_;
  platform::FileDialog export_;
  bool read_ = false;  // the page has been read once: the window was opened
};

}  // namespace quivane
