#pragma once

// The main window: the cube view at the top left, 70 % of the client width and height, and
// the function panel in the L-shaped rest. It owns the program-wide pens and brushes.

#include <filesystem>
#include <memory>
#include <span>

#include "game/game_state.h"
#include "mainwin/automatic_play.h"
#include "mainwin/commands.h"
#include "mainwin/dialog_commands.h"
#include "mainwin/file_commands.h"
#include "mainwin/panel.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class MainWindow : public platform::Window, public PlayerHost {
 public:
  MainWindow(platform::Application& app, GameState& game, Settings& options,
             SettingsFile& settingsFile);
  ~MainWindow() override;

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  long HandleMessage(const platform::Message& message) override;
  // The close query: always "Quivaneを終了します。", and a second question when function
  // slots were registered and not saved. The view stays paused when the program ends.
  bool CanClose() override;

  CubeView& View() { return *view_; }

  // What automatic play and function playback need of the program on screen.
  const CubeModel& Cube() const override { return view_->Cube(); }
  TurnResolution Resolution() const override { return options_.Resolution(); }
  void InvalidateCubeView() override { view_->Invalidate(false); }
  void ReportMalfunction() override;
  void DrawSolverMeter(int stepNo, int stepTotal) override {
    panel_->DrawSolverMeter(stepNo, stepTotal);
  }
  void ClearSolverMeter() override { panel_->DrawSolverMeter(0, 0); }

  // Every command the window takes goes through this table. A pausing command runs with the
  // cube view paused throughout.
  struct Command {
    unsigned id;
    bool pausesView;
    void (MainWindow::*handler)();
  };
  static std::span<const Command> CommandTable();

  DrawingTools Tools;

 private:
  void OnCommand(unsigned id);
  void LayOutCubeView();
  void Exit();
  void Reset() { panel_->ResetCommand(); }
  void Shuffle() { play_->ShuffleCommand(); }
  void Auto() { play_->AutoCommand(); }
  void Demo() { play_->DemoCommand(); }
  void OpenPattern() { files_->OpenPattern(); }
  void SavePattern() { files_->SavePattern(); }
  void OpenFunctions() { files_->OpenFunctions(); }
  void SaveFunctions() { files_->SaveFunctions(); }
  void Colours() { dialogs_->Colours(); }
  void ManualShuffle() { dialogs_->ManualShuffle(); }
  void ViewOptions() { dialogs_->ViewOptions(); }
  void About() { dialogs_->About(); }
  void HelpContents();
  void HelpOnHelp();

  GameState& game_;
  Settings& options_;
  SettingsFile& settingsFile_;
  std::unique_ptr<CubeView> view_;
  std::unique_ptr<Panel> panel_;
  WholeCubeChanges changes_{game_};
  std::unique_ptr<AutomaticPlay> play_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<DialogCommands> dialogs_;
};

}  // namespace quivane
