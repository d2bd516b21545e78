#pragma once

// Why an outside file could not be read or saved, in the language shown: the texts the
// settings and the file commands share.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

namespace quivane::platform {

// Why a system call failed, then the system's own words for it.
std::string SystemErrorText(std::error_code error, bool writing);

// Something other than a regular file is where a file goes: "通常のファイルではなく、…です。"
std::string NotRegularFileText(FileKind kind);

// Why a file that was looked at was not read: the system's reason, what it is instead of a
// regular file, or its size over the limit.
std::string UnreadText(const FileRead& found);

// Why a save did not happen: the system's reason, or what is there instead of a regular file.
std::string UnsavedText(const FileSave& saved);

// The file as the player named it, and where its links lead when that is somewhere else.
std::string FilePlaceText(const std::filesystem::path& file, const std::filesystem::path& target);

}  // namespace quivane::platform
