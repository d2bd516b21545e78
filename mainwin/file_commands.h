#pragma once

// The four file commands: function files (Function > Open and Save) and pattern files (File >
// Open and Save). Each keeps its own dialog for the run, which offers the name last chosen in
// it. A file is read whole and used only when all of it was good; a save replaces the old file
// only when every byte was written, and says so when it was not.

#include <filesystem>

#include "game/game_state.h"
#include "mainwin/panel.h"
#include "mainwin/whole_cube_changes.h"
#include "platform/file_dialog.h"
#include "platform/window.h"
#include "view/cube_view.h"

namespace quivane {

class FileCommands {
 public:
  FileCommands(platform::Window& mainWindow, GameState& game, CubeView& view, Panel& panel,
               WholeCubeChanges& changes);

  void OpenFunctions();
  void SaveFunctions();
  void OpenPattern();
  void SavePattern();

 private:
  // The bytes of a file the player chose; nothing, and no message, when it cannot be read.
  std::optional<std::string> ReadChosen(const std::filesystem::path& file);
  // False after telling the player why the file could not be saved.
  bool Save(const std::filesystem::path& file, const std::string& bytes);
  void RefuseFormat();
  void ApplyPattern();

  platform::Window& main_;
  GameState& game_;
  CubeView& view_;
  Panel& panel_;
  WholeCubeChanges& changes_;
  platform::FileDialog openFunctions_, saveFunctions_, openPattern_, savePattern_;
  StickerGrid pattern_{};  // read, and waiting for the cube to stand still
};

}  // namespace quivane
