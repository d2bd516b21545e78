#pragma once

// The settings file "QUIVANE.INI": section "QUIVANE" (x, y, cx, cy, pit, back, dialog, and
// language, tooltips, banner and clock once chosen) and section "COLORS" (face0r ... face5b),
// decimal values but the language, "en" or "ja". Only a regular file of at most 1 MiB
// (platform::kOutsideFileLimit) is read or written; anything else in its place is left alone and
// the defaults apply.

#include <filesystem>
#include <string>

#include "settings/settings.h"

namespace quivane::platform {
class FileSystem;
}

namespace quivane {

// The player's folder of a kind: $<xdgVariable> when it names one, else <home>/<underHome>, with
// the home from HOME or, without it, from the account. Empty when there is no home at all.
std::filesystem::path UserBaseFolder(const char* xdgVariable, const char* underHome);

// $XDG_CONFIG_HOME/Quivane/QUIVANE.INI, else ~/.config/Quivane/QUIVANE.INI with the home from
// HOME or, without it, from the account. Empty when there is no home folder at all.
std::filesystem::path DefaultSettingsPath();

class SettingsFile {
 public:
  // Read and written through the system's own calls, or through `files`.
  explicit SettingsFile(std::filesystem::path file);
  SettingsFile(std::filesystem::path file, platform::FileSystem& files)
      : file_(std::move(file)), files_(files) {}

  // The file's settings with the limits applied; the defaults when it is missing or unusable.
  // A missing section or key, or a value that is not a decimal integer, gives the default.
  Settings Read();
  // What the player is to be told once at start-up; empty when the file could be used or is
  // missing. An unusable file is not written at exit either.
  const std::string& StartUpProblem() const { return startUpProblem_; }

  // Writes all 25 keys, and the language, the tooltips, banner and clock switches once chosen,
  // into the file as it is now, keeping every other byte, and replaces the file only when the
  // whole new text was saved. Returns what the player is to be told when that failed; empty when
  // it worked or when the file is left alone.
  std::string Write(const Settings& settings);

  const std::filesystem::path& Path() const { return file_; }

 private:
  std::filesystem::path file_;
  platform::FileSystem& files_;
  std::string startUpProblem_;
  bool leftAlone_ = false;
};

}  // namespace quivane
