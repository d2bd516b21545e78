#pragma once

// The four file commands: function files (Function > Open and Save) and pattern files (File >
// Open and Save). Each keeps its own dialog for the run, which offers the name last chosen in
// it. A file is read whole and used only when all of it was good, as the request it makes of
// the game; a save replaces the old file only when every byte was written, and says so when it
// was not.

#include <filesystem>

#include <optional>
#include <string>

#include "game/game.h"
#include "mainwin/panel.h"
#include "platform/file_dialog.h"
#include "platform/window.h"

namespace quivane {

class FileCommands {
 public:
  FileCommands(platform::Window& mainWindow, const Game& game, Panel& panel);

  std::optional<Request> OpenFunctions();
  std::optional<Request> SaveFunctions();
  std::optional<Request> OpenPattern();
  std::optional<Request> SavePattern();

 private:
  // The bytes of a file the player chose; nothing, and no message, when it cannot be read.
  std::optional<std::string> ReadChosen(const std::filesystem::path& file);
  // False after telling the player why the file could not be saved.
  bool Save(const std::filesystem::path& file, const std::string& bytes);
  void RefuseFormat();

  platform::Window& main_;
  const Game& game_;
  Panel& panel_;
  platform::FileDialog openFunctions_, saveFunctions_, openPattern_, savePattern_;
};

}  // namespace quivane
