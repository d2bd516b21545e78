#pragma once

// What the player is told about the settings file, in the interface's Japanese. `target` is
// where the file's links lead (the file itself when it is no link); `reason` says why it could
// not be used or saved.

#include <filesystem>
#include <string>
#include <string_view>

namespace quivane {

// At start-up: the file is there but is not used (it is not a regular file, is too large or
// cannot be read), so the defaults apply and it is not written at exit.
std::string UnusableSettingsText(const std::filesystem::path& file,
                                 const std::filesystem::path& target, std::string_view reason);

// At start-up: there is no home folder to keep the file in.
std::string NoSettingsPlaceText();

// At exit: the save failed; `existed` when there was a file, which is as it was.
std::string SaveFailedText(const std::filesystem::path& file, const std::filesystem::path& target,
                           std::string_view reason, bool existed);

}  // namespace quivane
