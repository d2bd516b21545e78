/*
 * Builds the cube view, the panel and the command groups, and routes window messages to them. A
 * command id is looked up in one table, whose row says under which conditions its handler runs;
 * the handler may return a request, which OnCommand gives to the game at once or for when the cube
 * stands still. Turn reports, automatic steps and the search timer arrive as messages and become
 * requests too. The outcomes meet in Show, which updates the panel, the search timer and the
 * automatic-play notice. The context menu reads the same table, so its greyed items follow the
 * rules OnCommand applies.
 */
#include "mainwin/main_window.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "automation/solver.h"
#include "mainwin/menu_tables.h"
#include "mainwin/view_pause.h"
#include "platform/application.h"
#include "platform/translatable.h"
#include "settings/settings_file.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kExitQuestion = QUIVANE_TEXT("Quivane", "Quivaneを終了します。");
constexpr std::string_view kUnsavedFunctionsQuestion =
    QUIVANE_TEXT("Quivane", "ファンクションボタンが更新されています。\n本当に終了しますか。");

}  // namespace

// One row per command. "pauses" holds the cube view still while the handler runs, "locked" drops
// the command during automatic play, and "waits" sends the handler's request through WhenStill
// instead of Apply. "shows" gives the tick and the enabled state for the context menu; null stands
// for a default ItemState. Undo, for instance, is dropped during automatic play, waits for a turn
// under way, and is greyed by UndoShown. A new command needs a row here, or OnCommand ignores its
// id.
std::span<const MainWindow::Command> MainWindow::CommandTable() {
  using W = MainWindow;
  // clang-format off
  static constexpr Command kCommands[] = {
      // id                   pauses locked waits  handler             shows
      {kOpenPatternCommand,   false, true,  true,  &W::OpenPattern,      nullptr},
      {kSavePatternCommand,   false, true,  false, &W::SavePattern,      nullptr},
      {kResetCommand,         true,  false, false, &W::Reset,            nullptr},
      {kShuffleCommand,       false, true,  true,  &W::Shuffle,          nullptr},
      {kManualShuffleCommand, false, true,  true,  &W::ManualShuffle,    nullptr},
      {kAutoCommand,          false, true,  false, &W::Auto,             nullptr},
      {kDemoCommand,          false, true,  true,  &W::Demo,             nullptr},
      {kExitCommand,          true,  false, false, &W::Exit,             nullptr},
      {kOpenFunctionsCommand, true,  false, true,  &W::OpenFunctions,    nullptr},
      {kSaveFunctionsCommand, true,  false, false, &W::SaveFunctions,    nullptr},
      {kViewOptionsCommand,   true,  false, false, &W::ViewOptions,      nullptr},
      {kColourCommand,        true,  false, false, &W::Colours,          nullptr},
      {kHelpContentsCommand,  true,  false, false, &W::HelpContents,     nullptr},
      {kHelpOnHelpCommand,    true,  false, false, &W::HelpOnHelp,       nullptr},
      {kAboutCommand,         true,  false, false, &W::About,            nullptr},
      {kEnglishCommand,       false, false, false, &W::English,          &W::EnglishShown},
      {kJapaneseCommand,      false, false, false, &W::Japanese,         &W::JapaneseShown},
      {kUndoCommand,          false, true,  true,  &W::Undo,             &W::UndoShown},
      {kRedoCommand,          false, true,  true,  &W::Redo,             &W::RedoShown},
      {kBannerCommand,        false, false, false, &W::ToggleBanner,     &W::BannerShown},
      {kClockCommand,         false, false, false, &W::ToggleClock,      &W::ClockShown},
      {kButtonTipsCommand,    false, false, false, &W::SwitchButtonTips, &W::ButtonTipsShown},
      {kHintCommand,          false, true,  false, &W::Hint,             &W::HintShown},
      {kFewestMovesCommand,   false, true,  false, &W::FewestMoves,      &W::FewestMovesShown},
      {kStopCommand,          false, false, false, &W::StopFewestMoves,  &W::StopShown},
      {kStatisticsCommand,    false, false, false, &W::Statistics,       nullptr},
      {kLayoutCommand,        false, false, false, &W::LayOutCubeView,   nullptr},
  };
  // clang-format on
  return kCommands;
}

MainWindow::MainWindow(Application& app, Game& game, Settings& options, SettingsFile& settingsFile)
    : Window(app, nullptr, "QuivaneParent"),
      game_(game),
      options_(options),
      settingsFile_(settingsFile) {
  // Before the view and the panel, which are both handed Tools.
  Tools.MakeFaceBrushes(options_.FaceColours);
  try {
    view_ = std::make_unique<CubeView>(*this, "QuivaneChild", game_, layout_, options_, Tools);
  } catch (const DrawingObjectFailure&) {
    app.Fatal("5");  // the main window has no window yet, so the box has no owner
  }
  view_->SetWantsKeyboard(true);
  // The order from here on matters: each object takes references to earlier ones. The panel needs
  // the view, the file commands need the panel, and the hint needs both, so moving a line up could
  // dereference a pointer that is still empty.
  panel_ = std::make_unique<Panel>(*this, game_, layout_, options_, Tools, *view_);
  cube_ = std::make_unique<CubeCommands>(*this, options_, *view_);
  files_ = std::make_unique<FileCommands>(*this, game_, *panel_);
  dialogs_ = std::make_unique<DialogCommands>(*this, game_, options_, Tools, *view_);
  hint_ = std::make_unique<HintCommand>(*this, game_, *view_, *panel_);
}

// Settings are written only at the end of a run, and only while the frame still holds us. A
// failed save has kept the old file; the box has no owner, as our windows are going.
MainWindow::~MainWindow() {
  // A close agreed to in CanClose has already sent this once; the call here also covers an end
  // that did not pass through that question.
  ProgramEnds();
  App().host().CloseHelp();  // the help pages go with the program
  App().host().CloseStatistics();
  if (Parent() == nullptr) return;
  const std::string failure = settingsFile_.Write(options_);
  if (!failure.empty()) App().MessageBox(nullptr, failure, Buttons::Ok, Icon::Stop);
}

void MainWindow::SetupWindow() {
  if (const auto missing = panel_->LoadBitmaps()) App().Fatal(*missing, this);
  // The cast keeps the low bits of the clock count, the ones that differ from one run to the next.
  cube_->SeedShuffle(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  Post(WM_COMMAND, kLayoutCommand);
}

void MainWindow::Paint(DeviceContext& dc) {
  panel_->Paint(dc, ClientRect().Width(), ClientRect().Height());
}

// Messages handled here return 0, and the rest go to the base window. The step messages share one
// pattern: a request is applied to the game and its outcome goes to Show, so a step can also end
// automatic play or report a malfunction like any other change.
long MainWindow::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      OnCommand(static_cast<unsigned>(message.wParam));
      return 0;
    case WM_LBUTTONDOWN:
      panel_->MouseDown(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_LBUTTONUP:
      panel_->MouseUp();
      return 0;
    case WM_RBUTTONDOWN:
      OpenContextMenu({LowWord(message.lParam), HighWord(message.lParam)});
      return 0;
    case WM_CONTEXTMENU:
      OpenContextMenu(ContextMenuPoint(message.lParam));
      return 0;
    case WM_PAINTED:
      panel_->OnPainted();
      return 0;
    case WM_TURN_DONE:
      OnTurnDone(message.wParam);
      return 0;
    case WM_SOLVER_STEP:
      Show(game_.Apply(request::SolverStep{}));
      return 0;
    case WM_DEMO_STEP:
      Show(game_.Apply(request::DemoStep{}));
      return 0;
    case WM_TIMER:
      // Ticks of any other timer are swallowed without effect.
      if (message.wParam == kSearchTimer) PollSearch();
      return 0;
    case WM_STOP_FEWEST:
      Show(game_.Apply(request::StopFewestMoves{}));
      return 0;
    case WM_REPLAY_STEP:
      Show(game_.Apply(request::ReplayStep{}));
      return 0;
    case WM_RESET_NOW:
      Show(game_.Apply(request::Reset{.now = true}));
      return 0;
    case WM_SIZE:
      layout_ = ComputePanelLayout(ClientRect().Width(), ClientRect().Height());
      LayOutCubeView();
      Invalidate(true);
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

// A list that moved on to its next turn reports 0, which releases move button 0: it shows
// resting anyway.
void MainWindow::OnTurnDone(WParam notice) {
  // The notice is either a list's end, with the slot in its low bits, or a plain move code. The
  // flag is tested first, because a notice that carries it is not a move code. A value that is
  // neither leaves both fields at their defaults, and the report is still applied, so the game
  // learns that the turn is over.
  request::TurnDone done;
  if ((notice & kListEnded) != 0)
    done.listSlot = static_cast<int>(notice & kListSlotMask);
  else if (notice < kMoveCount)
    done.move = static_cast<int>(notice);
  Show(game_.Apply(done));
}

// The way an outcome reaches the screen. The malfunction box comes last because it waits for the
// player, and by then the panel, the timer and the automatic-play notice are up to date.
void MainWindow::Show(const Outcome& outcome) {
  panel_->Show(outcome);
  // PollSearch stops this timer once the game no longer reports a search.
  if (outcome.searchStarted) SetTimer(kSearchTimer, kSearchPollMs);
  // Compared with the value last announced, so the callback runs on a change and not on every
  // outcome. The new value is stored before the call; a Show started from inside the callback then
  // does not announce the same change again.
  if (game_.AutoMode() != autoModeShown_) {
    autoModeShown_ = game_.AutoMode();
    if (onAutoModeChanged) onAutoModeChanged();
  }
  if (outcome.malfunction) ReportMalfunction();
}

void MainWindow::ProgramEnds() {
  // Set before the request, so that whatever Show sets off already finds it true.
  ending_ = true;
  Show(game_.Apply(request::ProgramEnds{}));
}

std::optional<Request> MainWindow::LayOutCubeView() {
  const Rect client = ClientRect();
  // Multiplied before dividing, as 70 / 100 alone is 0 in whole numbers. A client area of 1000 by
  // 701 gives a view of 700 by 490, the fraction dropped.
  view_->MoveWindow({0, 0, client.Width() * 70 / 100, client.Height() * 70 / 100});
  // After the view has its new size, from which the note's place is worked out.
  hint_->Place();
  Invalidate(true);
  return std::nullopt;
}

// An id the table does not have does nothing, as a command nobody handles. The pause ends
// before the request is applied.
void MainWindow::OnCommand(unsigned id) {
  const std::span<const Command> table = CommandTable();
  const auto entry =
      std::find_if(table.begin(), table.end(), [id](const Command& c) { return c.id == id; });
  if (entry == table.end()) return;
  // Checked here although the context menu greys such items: a chosen command is posted, and
  // automatic play may have begun before it arrives.
  if (entry->lockedInAutoPlay && game_.AutoMode()) return;
  std::optional<Request> change;
  {
    // Optional, so that the pause exists only for rows that ask for it; the inner block ends it.
    std::optional<ViewPause> pause;
    if (entry->pausesView) pause.emplace(View());
    change = (this->*entry->handler)();
  }
  // No request means the player declined or the handler has already done its work.
  if (change) Show(entry->waitsForStill ? game_.WhenStill(*change) : game_.Apply(*change));
}

std::vector<ContextMenuEntry> MainWindow::ContextMenuEntries(std::span<const MenuItem> items) {
  std::vector<ContextMenuEntry> entries;
  const std::span<const Command> table = CommandTable();
  for (const MenuItem& item : items) {
    // The reference is good only until the next emplace_back, so it must not be kept beyond this
    // pass of the loop.
    ContextMenuEntry& entry = entries.emplace_back(ContextMenuEntry{item.id, item.text});
    if (item.IsSeparator()) continue;
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.id == item.id; });
    // Greyed, because OnCommand would ignore an id without a row.
    if (row == table.end()) {
      entry.enabled = false;
      continue;
    }
    const ItemState state = row->shows ? (this->*row->shows)() : ItemState{};
    entry.checked = state.checked;
    // Both conditions count: the command's own state, and the lock that OnCommand enforces during
    // automatic play.
    entry.enabled = state.enabled && !(row->lockedInAutoPlay && game_.AutoMode());
  }
  return entries;
}

// Posted as the menu bar's choice is, so it takes the same path and the same rules.
void MainWindow::OpenContextMenu(Point at) {
  const std::vector<ContextMenuEntry> entries = ContextMenuEntries(kContextMenu.items);
  if (const std::optional<unsigned> chosen = App().ShowContextMenu(*this, at, entries))
    Post(WM_COMMAND, *chosen);
}

// A menu opened from the keyboard has no mouse point, so it opens at the middle of the cube view:
// bounds of 0, 0, 700, 490 give the point 350, 245.
Point MainWindow::ContextMenuPoint(LParam where) {
  if (where != kFromKeyboard) return {LowWord(where), HighWord(where)};
  const Rect& view = view_->Bounds();
  return {(view.left + view.right) / 2, (view.top + view.bottom) / 2};
}

void MainWindow::ReportMalfunction() {
  App().MessageBox(this, kMalfunctionMessage, Buttons::Ok, Icon::Stop);
}

std::optional<Request> MainWindow::HelpContents() {
  App().host().ShowHelp(this, "index.html");
  return std::nullopt;
}

std::optional<Request> MainWindow::HelpOnHelp() {
  App().host().ShowHelp(this, "howto.html");
  return std::nullopt;
}

// Kept in the settings only once chosen, so that a player who never chooses keeps the file as
// it was.
std::optional<Request> MainWindow::Speak(Language language) {
  options_.Language = language;
  App().SetLanguage(language);
  return std::nullopt;
}

MainWindow::ItemState MainWindow::Spoken(Language language) {
  // Ticks the language the application speaks, not the setting, which stays unset until the player
  // chooses one.
  return {.checked = App().Language() == language};
}

// Kept once chosen, as the language is.
std::optional<Request> MainWindow::SwitchButtonTips() {
  // Negates the answer ToolTipAt goes by, so the first choice already reverses what the player
  // sees.
  options_.ButtonTips = !options_.ButtonTipsOn();
  return std::nullopt;
}

std::optional<ToolTip> MainWindow::ToolTipAt(Point at) {
  if (!options_.ButtonTipsOn()) return std::nullopt;
  return panel_->TipAt(at);
}

// Greyed also while a list plays, which refuses them.
MainWindow::ItemState MainWindow::UndoShown() {
  return {.enabled = game_.CanUndo() && !game_.State().List.ListPlaying()};
}

MainWindow::ItemState MainWindow::RedoShown() {
  return {.enabled = game_.CanRedo() && !game_.State().List.ListPlaying()};
}

// Kept in the settings once chosen; switched off, a banner standing goes.
std::optional<Request> MainWindow::ToggleBanner() {
  // A setting never chosen counts as off, so the first choice switches the banner on. From then on
  // the option holds a value, which the next line relies on.
  options_.Banner = !options_.Banner.value_or(false);
  if (!*options_.Banner) view_->HideBanner();
  return std::nullopt;
}

// Kept in the settings once chosen; the clock comes or goes at once.
std::optional<Request> MainWindow::ToggleClock() {
  // Stored before the view is told, as FollowClock is passed no value.
  options_.Clock = !options_.Clock.value_or(false);
  view_->FollowClock();
  return std::nullopt;
}

MainWindow::ItemState MainWindow::BannerShown() {
  return {.checked = options_.Banner.value_or(false)};
}

std::optional<Request> MainWindow::Statistics() {
  // The callback may be unset, and then the command does nothing.
  if (onStatistics) onStatistics();
  return std::nullopt;
}

// Through the frame's close path, as its close box: the close query once, then the end.
std::optional<Request> MainWindow::Exit() {
  // Without a frame there is nothing to close, and the command has no effect.
  if (Window* frame = Parent()) frame->Send(WM_CLOSE);
  return std::nullopt;
}

// Asked whatever the confirmation setting says. The first box's default is OK, the second's
// Cancel.
bool MainWindow::CanClose() {
  // One pause spans both boxes, so the view does not move on between them.
  ViewPause pause(View());
  // The order of the tests decides what is asked: declining the first box skips the second, and
  // the second appears only when function buttons were changed.
  const bool agreed = App().MessageBox(this, kExitQuestion, Buttons::OkCancel) == Answer::Ok &&
                      (!game_.State().Recorder.FunctionsModified ||
                       App().MessageBox(this, kUnsavedFunctionsQuestion, Buttons::OkCancel,
                                        Icon::Exclamation, 1) == Answer::Ok);
  // Only an agreed close keeps the pause and tells the game. After a refusal the pause ends on
  // return and play goes on as before.
  if (agreed) {
    pause.Keep();
    ProgramEnds();
  }
  return agreed;
}

}  // namespace quivane
