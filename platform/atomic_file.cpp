#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

// Written with the system's calls rather than QSaveFile: Qt 6.4's QSaveFile::commit() reports
// success and renames a cut-off file into place when the flush of its buffer fails on a full
// disk, it ignores a failed fsync, and it reports no errno, only English text.

namespace quivane::platform {

namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

std::error_code WriteAll(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = files.Write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// The hidden name a new file has beside `file` between its link and the rename, and that a
// save without an unnamed file keeps it under while it is written: ".NAME.<pid>.<n>".
std::string TemporaryName(const fs::path& file) {
  static unsigned serial = 0;
  return (file.parent_path() / ("." + file.filename().string() + "." + std::to_string(::getpid()) +
                                "." + std::to_string(serial++)))
      .string();
}

// The pid in `name` when it is one of `file`'s temporaries.
std::optional<pid_t> TemporaryOwner(const fs::path& file, std::string_view name) {
  const std::string prefix = "." + file.filename().string() + ".";
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dot)) || !digits(name.substr(dot + 1))) return std::nullopt;
  pid_t pid = 0;
  if (std::from_chars(name.data(), name.data() + dot, pid).ec != std::errc() || pid <= 0)
    return std::nullopt;
  return pid;
}

// What a save of `file` by a process that was killed left behind: a temporary whose process
// no longer runs. Those of running processes may be saves going on at this moment.
void RemoveStaleTemporaries(FileSystem& files, const fs::path& file) {
  const fs::path folder = file.parent_path();
  std::vector<std::string> names;
  if (files.ReadFolder(folder.empty() ? "." : folder.c_str(), names) != 0) return;
  for (const std::string& name : names) {
    const auto owner = TemporaryOwner(file, name);
    if (!owner || *owner == ::getpid()) continue;
    if (files.Kill(*owner, 0) == 0 || errno != ESRCH) continue;
    files.Unlink((folder / name).c_str());
  }
}

// An empty file with no name in the folder of `file`, so that nothing is left of it when the
// program dies before the commit; -1 with errno EOPNOTSUPP where the file system has none.
int CreateUnnamed(FileSystem& files, const fs::path& file) {
  const fs::path folder = file.parent_path();
  const int fd =
      files.Open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  // A kernel without unnamed files takes the flag for a folder opened to be written.
  if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;
  return fd;
}

// A new, empty file beside `file`, with a name nobody else uses; its mode follows the umask.
int CreateNamed(FileSystem& files, const fs::path& file, std::string& name,
                std::error_code& error) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(file);
    const int fd = files.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = LastError();
  return -1;
}

// Gives the unnamed file `fd` a hidden name beside `file`, which the rename then moves over it.
std::error_code LinkUnnamed(FileSystem& files, int fd, const fs::path& file, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(file);
    if (files.Linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return {};
    if (errno == EEXIST) continue;
    // Without /proc, the descriptor itself; that needs a right a player seldom has.
    if (errno == ENOENT && files.Linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
      return {};
    break;
  }
  const std::error_code error = LastError();
  name.clear();
  return error;
}

// So that the rename itself survives a power cut. The new file is in place by now, so a
// failure here is not one of the save.
void SyncFolder(FileSystem& files, const fs::path& folder) {
  const int fd =
      files.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  files.Fsync(fd);
  files.Close(fd);
}

}  // namespace

FileSave SaveFileAtomically(const fs::path& file, std::string_view bytes, FileSystem& files) {
  FileSave save;
  save.target = FollowLinks(file, save.error, files);
  if (save.error) {
    save.target = file;  // no target to speak of
    return save;
  }
  const char* target = save.target.c_str();
  struct stat existing {};
  if (files.Stat(target, &existing) == 0) {
    save.found = KindOf(existing.st_mode);
  } else if (errno != ENOENT) {
    // Whether a file is there is not known, so nothing may be put in its place.
    save.error = LastError();
    return save;
  }
  if (!save.Saved()) return save;  // a device or a FIFO is not to become a file
  const bool exists = save.found != FileKind::Missing;
  // A file made read-only is meant to stay as it is, though its folder would let us replace it.
  if (exists && files.Access(target, W_OK) != 0) {
    save.error = LastError();
    return save;
  }

  RemoveStaleTemporaries(files, save.target);
  std::string temporary;  // the new file's name once it has one
  int fd = CreateUnnamed(files, save.target);
  const bool unnamed = fd >= 0;
  if (!unnamed && errno == EOPNOTSUPP) fd = CreateNamed(files, save.target, temporary, save.error);
  if (fd < 0) {
    if (!save.error) save.error = LastError();
    return save;
  }
  std::error_code& error = save.error;
  if (exists && files.Fchmod(fd, existing.st_mode & 07777) != 0) error = LastError();
  if (!error) error = WriteAll(files, fd, bytes);
  if (!error && files.Fsync(fd) != 0) error = LastError();
  if (!error && unnamed) error = LinkUnnamed(files, fd, save.target, temporary);
  if (files.Close(fd) != 0 && errno != EINTR && !error) error = LastError();
  if (!error && files.Rename(temporary.c_str(), target) != 0) error = LastError();
  if (error) {
    if (!temporary.empty()) files.Unlink(temporary.c_str());
    return save;
  }
  SyncFolder(files, save.target.parent_path());
  return save;
}

}  // namespace quivane::platform
