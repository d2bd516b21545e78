#pragma once

// Reading a file that may have been replaced by anything: a link is followed and its target
// looked at before anything is opened, and only a regular file is read, so a FIFO never blocks
// the program and a device is never touched.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/file_system.h"

namespace quivane::platform {

// Settings, function and pattern files are a few kilobytes; a file over this is none of them.
constexpr std::uintmax_t kOutsideFileLimit = 1 << 20;

enum class FileKind {
  Missing,
  Regular,
  Directory,
  CharacterDevice,
  BlockDevice,
  Fifo,
  Socket,
  Other
};

struct FileRead {
  std::filesystem::path target;  // the path with its links followed
  FileKind kind = FileKind::Missing;
  std::uintmax_t size = 0;  // of a regular file
  bool tooLarge = false;    // a regular file over the limit, not read
  std::error_code error;    // why it could not be looked at or read
  std::string bytes;        // the whole file, when it was read

  bool WasRead() const { return kind == FileKind::Regular && !tooLarge && !error; }
};

// The kind of file a mode from stat says.
FileKind KindOf(mode_t mode);

// What `path` finally names once its symbolic links are followed; `path` itself when it is no
// link. The target need not exist.
std::filesystem::path FollowLinks(const std::filesystem::path& path, std::error_code& error,
                                  FileSystem& files);

// Reads `path` only when it names a regular file of at most `limit` bytes.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                         FileSystem& files);

}  // namespace quivane::platform
