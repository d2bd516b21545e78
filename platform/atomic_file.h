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

  // Not when the system said no, nor when something other than a regular file was there.
  bool Saved() const {
    return !error && (found == FileKind::Missing || found == FileKind::Regular);
  }
};

// Follows the links of `file`, writes `bytes` to a new file beside their target and renames it
// over the target only when every write, the flush to disk and the close succeeded; on any
// failure the new file goes and the target stays as it was, byte for byte. The new file has no
// name until it is whole (where the file system allows that), so a program killed meanwhile
// leaves nothing; the hidden names that a save killed later, or without unnamed files, leaves
// behind are removed at the next save of the same file once their process is gone. An existing
// target
// keeps its permissions. Refused, and left as it is: a target that may not be written, one that
// cannot be looked at, and anything but a regular file (a folder, a device, a FIFO, a socket).
// Nothing the save meets throws.
FileSave SaveFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                            FileSystem& files);

}  // namespace quivane::platform
