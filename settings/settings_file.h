#pragma once

// The settings file "QUIVANE.INI": section "QUIVANE" (x, y, cx, cy, pit, back, dialog) and
// section "COLORS" (face0r ... face5b), decimal values.

#include <filesystem>

#include "settings/settings.h"

namespace quivane {

// QUIVANE.INI in the per-user configuration folder (normally ~/.config/Quivane/).
std::filesystem::path DefaultSettingsPath();

// A missing file, section or key, or a value that is not a decimal integer, gives the default.
// The limits are applied.
Settings ReadSettings(const std::filesystem::path& file);

// Writes all 25 keys, keeping every other key and section of the file. Errors are ignored.
void WriteSettings(const Settings& settings, const std::filesystem::path& file);

}  // namespace quivane
