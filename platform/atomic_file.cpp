#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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

// A new, empty file beside `file`, with a name nobody else uses; its mode follows the umask.
int CreateTemporary(FileSystem& files, const fs::path& file, std::string& name,
                    std::error_code& error) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (file.parent_path() / ("." + file.filename().string() + "." +
                                  std::to_string(::getpid()) + "." + std::to_string(serial++)))
               .string();
    const int fd = files.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = LastError();
  return -1;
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

  std::string temporary;
  const int fd = CreateTemporary(files, save.target, temporary, save.error);
  if (fd < 0) return save;
  std::error_code& error = save.error;
  if (exists && files.Fchmod(fd, existing.st_mode & 07777) != 0) error = LastError();
  if (!error) error = WriteAll(files, fd, bytes);
  if (!error && files.Fsync(fd) != 0) error = LastError();
  if (files.Close(fd) != 0 && errno != EINTR && !error) error = LastError();
  if (!error && files.Rename(temporary.c_str(), target) != 0) error = LastError();
  if (error) {
    files.Unlink(temporary.c_str());
    return save;
  }
  SyncFolder(files, save.target.parent_path());
  return save;
}

}  // namespace quivane::platform
