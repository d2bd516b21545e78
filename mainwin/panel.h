#pragma once

// The function panel on the main window: its full paint, the single elements it redraws at once
// when their state changes, what a press and a release of the mouse over it do, and the reset
// that puts everything back to the start.

#include <optional>
#include <string_view>

#include "automation/player_host.h"
#include "game/game_state.h"
#include "mainwin/panel_painter.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class Panel {
 public:
  Panel(platform::Window& mainWindow, GameState& game, const Settings& options,
        const DrawingTools& tools, CubeView& view, PlayerHost& host);

  // The nine pictures; on failure the mark of the first missing one, for the fatal message.
  std::optional<std::string_view> LoadBitmaps() { return bitmaps_.Load(); }

  void Paint(platform::DeviceContext& dc, int cx, int cy);
  void MouseDown(int x, int y);
  void MouseUp();

  // The cube view's notices: a paint finished (the speed meter), a turn was committed.
  void OnPainted();
  void OnTurnDone(platform::WParam notice);

  // The Reset command: asks first when confirmations are on, and waits for a turn that animates.
  void ResetCommand();
  // Everything back to the start: the cube solved, automatic play and recording stopped, and a
  // command that waited for the cube to stand still dropped.
  void ResetAll();

  // Redrawn at once after the cube changed as a whole: the sticker map, with the filter too.
  void RedrawStickerMap();
  void RedrawFilterAndStickerMap();
  // The solver meter at stepNo / stepTotal; empty for 0 / 0.
  void DrawSolverMeter(int stepNo, int stepTotal);
  // The 15 function buttons, each in the look of its slot.
  void RedrawFunctionButtons();

 private:
  // Draws straight onto the window and shows the part drawn, or all of it without `area`.
  template <typename Draw>
  void DrawNow(Draw&& draw, const PanelRect* area = nullptr);
  void Button(const PanelRect& r, const platform::Bitmap& look);
  // Asks the reset question when confirmations are on; false when the player declined.
  bool ConfirmReset();
  void ResetNowOrAfterTheTurn();
  void ApplyFilter();
  void DrawFilterAndStickerMap(platform::DeviceContext& dc) const;
  void PressMoveButton(int move);

  // The record and function buttons.
  void PressRecordButton();
  void PressFunctionButton(int slot);
  void RegisterRecording(int slot);
  void PlayFunction(int slot);
  void RedrawRecordMeter();
  const platform::Bitmap& SlotLook(int slot) const;

  platform::Window& main_;
  GameState& game_;
  const Settings& options_;
  const DrawingTools& tools_;
  CubeView& view_;
  PlayerHost& host_;
  PanelBitmaps bitmaps_;
  PanelPainter painter_{tools_, bitmaps_};
};

}  // namespace quivane
