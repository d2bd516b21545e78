#pragma once

// Replacing a file whole or not at all.

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"
#include "platform/regular_file.h"

namespace quivane::platform {

struct FileSave {
  std::filesystem::path target;        // the file with its links followed
  FileKind found = FileKind::Missing;  // what was there before; Missing too when it was not seen
  std::error_code error;               // why the system would not save it

  bool Saved() const { return !error; }
};

// Follows the links of `file`, writes `bytes` to a new file beside their target and renames it
// over the target only when every write, the flush to disk and the close succeeded; on any
// failure the new file goes and the target stays as it was, byte for byte. An existing target
// keeps its permissions, and one that may not be written is refused rather than replaced, as is
// one that cannot be looked at. Nothing the save meets throws.
FileSave SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                            FileSystem& files);

}  // namespace quivane::platform
