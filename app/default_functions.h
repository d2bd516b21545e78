#pragma once

// The function file the program starts with, "quivane.fun", looked for by its bare name.

#include <filesystem>
#include <string>
#include <vector>

#include "files/function_file.h"

namespace quivane {

// In order: the working folder, the player's data folder ($XDG_DATA_HOME/Quivane, else
// ~/.local/share/Quivane) and the program's own, share/quivane beside its bin folder, where the
// build also puts one.
std::vector<std::filesystem::path> DefaultFunctionFolders();

// Loads the file from the first of `folders` that has one into `slots`. What to tell the
// player when it cannot be used, `slots` then left as they were; empty when it was loaded.
std::string LoadDefaultFunctions(FunctionSlots& slots,
                                 const std::vector<std::filesystem::path>& folders);

}  // namespace quivane
