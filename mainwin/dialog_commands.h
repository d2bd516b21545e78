#pragma once

// The dialog commands: Option > Color, File > MShuffle (the sticker editor), Option > View and
// Help > About.

#include <optional>

#include "game/game.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class DialogCommands {
 public:
  DialogCommands(platform::Window& mainWindow, const Game& game, Settings& options,
                 DrawingTools& tools, CubeView& view);

  std::optional<Request> Colours();
  std::optional<Request> ManualShuffle();
  std::optional<Request> ViewOptions();
  std::optional<Request> About();

 private:
  platform::Window& main_;
  const Game& game_;
  Settings& options_;
  DrawingTools& tools_;
  CubeView& view_;
};

}  // namespace quivane
