/*
 * Links the statistics page to the game and the solve history. The page reports a chosen action
 * through onAction, and Act turns it into a game request, a CSV export or a deletion.
 * SolvesChanged does nothing until Open has run once; after that the page is reloaded first and
 * the host told second.
 */
#include "app/statistics_commands.h"

#include "platform/atomic_file.h"
#include "platform/file_problem_text.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kCsvFilter = QUIVANE_TEXT("Quivane", "CSV ファイル (*.csv)") "|*.csv|";

}  // namespace

// Loading a solve is a change of the whole cube, refused during automatic play.
StatisticsCommands::StatisticsCommands(Application& app, Game& game, MainWindow& main,
                                       SolveHistory& history)
    : app_(app),
      game_(game),
      main_(main),
      history_(history),
      page_(history, [&game] { return game.AutoMode(); }),
      export_(FileDialogKind::Save, std::string(kCsvFilter), "csv") {
  // Both callbacks hold this object's address, so it must stay in place for as long as the page or
  // the main window can call them.
  page_.onAction = [this](StatisticsSource::Action action, const StoredSolve* solve) {
    Act(action, solve);
  };
  main_.onAutoModeChanged = [this] { app_.host().StatisticsActionsChanged(); };
}

void StatisticsCommands::Open() {
  page_.Reload();
  read_ = true;
  app_.host().ShowStatistics(&main_, page_);
}

void StatisticsCommands::SolvesChanged() {
  // read_ is not cleared again, so after the first Open each change reloads the page. Skipping it
  // earlier loses nothing, as Open reloads by itself.
  if (!read_) return;
  page_.Reload();
  app_.host().StatisticsChanged();
}

// Only Export may come without a solve; the other actions dereference the pointer.
void StatisticsCommands::Act(StatisticsSource::Action action, const StoredSolve* solve) {
  switch (action) {
    case StatisticsSource::Action::TryAgain:
      main_.Show(game_.WhenStill(request::SetGrid{.grid = solve->start, .resetFirst = true}));
      return;
    case StatisticsSource::Action::Replay:
      main_.Show(game_.WhenStill(request::Replay{.start = solve->start, .turns = solve->turns}));
      return;
    case StatisticsSource::Action::Export:
      Export();
      return;
    case StatisticsSource::Action::Delete:
      Delete(*solve);
      return;
  }
}

// Written whole or not at all; the player is told why it was not.
void StatisticsCommands::Export() {
  const std::optional<std::filesystem::path> file = export_.Show(app_, &main_);
  if (!file) return;
  const FileSave saved = SaveFileAtomically(*file, history_.Csv(), app_.host().Files());
  if (saved.Saved()) return;
  std::string text =
      TranslateWith(QUIVANE_TEXT("Quivane", "ファイルを保存できませんでした。\n%1\n%2"),
                    {FilePlaceText(*file, saved.target), UnsavedText(saved)});
  // With no file found at the target there is no original to call unchanged, so the sentence is
  // left out.
  if (saved.found != FileKind::Missing)
    text += Translate(QUIVANE_TEXT("Quivane", "\n元のファイルは変更されていません。"));
  app_.MessageBox(&main_, text, Buttons::Ok, Icon::Stop);
}

// The question's default is No.
void StatisticsCommands::Delete(const StoredSolve& solve) {
  // Copied before the question: a box lets other messages run, and a page reloaded meanwhile may
  // leave the reference without its solve.
  const std::int64_t id = solve.id;
  const std::string question =
      TranslateWith(QUIVANE_TEXT("Quivane", "%1 の記録 (%2) を削除しますか。"),
                    {LocalDateText(solve.startedUnixMs),
                     solve.abandoned ? std::string("DNF") : FormatTime(solve.timeMs)});
  if (app_.MessageBox(&main_, question, Buttons::YesNo, Icon::Exclamation, 1) != Answer::Yes)
    return;
  history_.Delete(id);
  SolvesChanged();
}

}  // namespace quivane
