#pragma once

// The dialog commands: Option > Color, File > MShuffle (the sticker editor), Option > View and
// Help > About.

#include "game/game_state.h"
#include "mainwin/panel.h"
#include "mainwin/whole_cube_changes.h"
#include "model/cube_model.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class DialogCommands {
 public:
  DialogCommands(platform::Window& mainWindow, GameState& game, Settings& options,
                 DrawingTools& tools, CubeView& view, WholeCubeChanges& changes);

  void Colours();
  void ManualShuffle();
  void ViewOptions();
  void About();

 private:
  void ApplyStickers();

  platform::Window& main_;
  GameState& game_;
  Settings& options_;
  DrawingTools& tools_;
  CubeView& view_;
  WholeCubeChanges& changes_;
  FaceColourTable editColours_{};
  StickerGrid editStickers_{};  // kept over the editor's re-openings within one command
};

}  // namespace quivane
