#pragma once

// What the player is told about the settings file and about a failed save, in the interface's
// Japanese.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/regular_file.h"

namespace quivane {

// At start-up: the file is there but is not used (it is not a regular file, is too large or
// cannot be read), so the defaults apply and it is not written at exit.
std::string UnusableSettingsText(const std::filesystem::path& file,
                                 const platform::FileRead& found);

// At start-up: there is no home folder to keep the file in.
std::string NoSettingsPlaceText();

// At exit: the save failed, and the file, if there was one, is as it was.
std::string SaveFailedText(const std::filesystem::path& file, const platform::FileRead& found,
                           std::error_code reason);

// Why a system call failed, in Japanese, then the system's own words for it.
std::string SystemErrorText(std::error_code error, bool writing);

}  // namespace quivane
