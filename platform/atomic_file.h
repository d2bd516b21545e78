#pragma once

// Replacing a file whole or not at all.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"

namespace quivane::platform {

// Writes `bytes` to a new file beside `file` and renames it over `file` only when every write,
// the flush to disk and the close succeeded; on any failure the new file goes and `file` stays
// as it was, byte for byte. An existing `file` keeps its permissions, and one that may not be
// written is refused rather than replaced. `file` must not be a link: pass its target. Returns
// the system's reason when the save failed.
std::error_code SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                   FileSystem& files);

}  // namespace quivane::platform
