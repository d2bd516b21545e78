#pragma once

// The main window: the cube view at the top left, 70 % of the client width and height, and
// the function panel in the L-shaped rest. It owns the program-wide pens and brushes and the
// panel's layout, and turns the menu's commands and the cube view's notices into the game's
// requests.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/game.h"
#include "mainwin/commands.h"
#include "mainwin/cube_commands.h"
#include "mainwin/dialog_commands.h"
#include "mainwin/file_commands.h"
#include "mainwin/hint.h"
#include "mainwin/panel.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "state/panel_layout.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class MainWindow : public platform::Window {
 public:
  MainWindow(platform::Application& app, Game& game, Settings& options, SettingsFile& settingsFile);
  ~MainWindow() override;

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;
  // The close query: always "Quivaneを終了します。", and a second question when function
  // slots were registered and not saved. The view stays paused when the program ends, and a
  // solve under way ends there.
  bool CanClose() override;
  // With the tooltips switched on, the panel element's under the point.
  std::optional<platform::ToolTip> ToolTipAt(platform::Point at) override;

  CubeView& View() { return *view_; }
  const HintCommand& Hints() const { return *hint_; }
  const PanelLayout& Layout() const { return layout_; }

  // What a request did, on screen: the panel's elements, the cube view, the malfunction box
  // last, since it lets other messages run.
  void Show(const Outcome& outcome);
  // The program ends, by any way: a solve under way ends, abandoned, and is shown as any end.
  void ProgramEnds();
  bool Ending() const { return ending_; }

  // What a context-menu item shows as the menu opens.
  struct ItemState {
    bool checked = false;
    bool enabled = true;
  };
  // Every command the window takes is a row of this table. A pausing command runs its modal
  // part with the cube view paused; one that automatic play locks out does nothing while it
  // runs, and is greyed in the context menu then; the request a command makes is applied at
  // once, or once the cube stands still. A context-menu item's row may say what it shows.
  struct Command {
    unsigned id;
    bool pausesView;
    bool lockedInAutoPlay;
    bool waitsForStill;
    std::optional<Request> (MainWindow::*handler)();
    ItemState (MainWindow::*shows)();
  };
  static std::span<const Command> CommandTable();

  // The items of a context menu as it would open now: checked as their rows say, greyed when
  // their rows say they cannot act, or automatic play locks them out, or no row has them.
  std::vector<platform::ContextMenuEntry> ContextMenuEntries(
      std::span<const platform::MenuItem> items);

  DrawingTools Tools;

  // The statistics command: the program's, which keeps the solves.
  std::function<void()> onStatistics;
  // Automatic play began or ended.
  std::function<void()> onAutoModeChanged;

 private:
  void OnCommand(unsigned id);
  void OnTurnDone(platform::WParam notice);
  void ReportMalfunction();
  // At `at` in this window's client area; the item chosen comes as a command, as the menu's.
  void OpenContextMenu(platform::Point at);
  // The point of a WM_CONTEXTMENU: the mouse's, or the cube view's centre for a key.
  platform::Point ContextMenuPoint(platform::LParam where);

  std::optional<Request> LayOutCubeView();
  std::optional<Request> Exit();
  std::optional<Request> Reset() { return cube_->Reset(); }
  std::optional<Request> Shuffle() { return cube_->Shuffle(); }
  std::optional<Request> Auto() { return cube_->Auto(); }
  std::optional<Request> Demo() { return cube_->Demo(); }
  std::optional<Request> OpenPattern() { return files_->OpenPattern(); }
  std::optional<Request> SavePattern() { return files_->SavePattern(); }
  std::optional<Request> OpenFunctions() { return files_->OpenFunctions(); }
  std::optional<Request> SaveFunctions() { return files_->SaveFunctions(); }
  std::optional<Request> Colours() { return dialogs_->Colours(); }
  std::optional<Request> ManualShuffle() { return dialogs_->ManualShuffle(); }
  std::optional<Request> ViewOptions() { return dialogs_->ViewOptions(); }
  std::optional<Request> About() { return dialogs_->About(); }
  std::optional<Request> HelpContents();
  std::optional<Request> HelpOnHelp();
  std::optional<Request> English() { return Speak(platform::Language::English); }
  std::optional<Request> Japanese() { return Speak(platform::Language::Japanese); }
  std::optional<Request> Speak(platform::Language language);
  ItemState EnglishShown() { return Spoken(platform::Language::English); }
  ItemState JapaneseShown() { return Spoken(platform::Language::Japanese); }
  ItemState Spoken(platform::Language language);
  std::optional<Request> SwitchButtonTips();
  ItemState ButtonTipsShown() { return {.checked = options_.ButtonTipsOn()}; }
  std::optional<Request> Undo() { return request::Undo{}; }
  std::optional<Request> Redo() { return request::Redo{}; }
  ItemState UndoShown();
  ItemState RedoShown();
  std::optional<Request> ToggleBanner();
  ItemState BannerShown();
  std::optional<Request> ToggleClock();
  ItemState ClockShown() { return {.checked = options_.Clock.value_or(false)}; }
  std::optional<Request> Hint() { return hint_->Ask(); }
  ItemState HintShown() { return {.enabled = hint_->Available()}; }
  // The fewest-moves play (fewest_moves_command.cpp).
  std::optional<Request> FewestMoves();
  ItemState FewestMovesShown();
  std::optional<Request> StopFewestMoves() { return request::StopFewestMoves{}; }
  ItemState StopShown() { return {.enabled = game_.State().Auto.FewestActive}; }
  // The search's answer is asked for on a timer: its thread may not wake the pump.
  static constexpr int kSearchTimer = 1;
  static constexpr int kSearchPollMs = 10;
  void PollSearch();
  std::optional<Request> Statistics();

  Game& game_;
  Settings& options_;
  SettingsFile& settingsFile_;
  PanelLayout layout_;  // recomputed with every size of the window
  bool autoModeShown_ = false;
  std::unique_ptr<CubeView> view_;
  std::unique_ptr<Panel> panel_;
  std::unique_ptr<CubeCommands> cube_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<DialogCommands> dialogs_;
  std::unique_ptr<HintCommand> hint_;  // its note goes before the view it stands over
  bool ending_ = false;
};

}  // namespace quivane
