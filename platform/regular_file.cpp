#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace quivane::platform {

namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

struct Descriptor {
  FileSystem& files;
  int fd;
  ~Descriptor() { files.Close(fd); }
};

}  // namespace

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Directory;
  if (S_ISCHR(mode)) return FileKind::CharacterDevice;
  if (S_ISBLK(mode)) return FileKind::BlockDevice;
  if (S_ISFIFO(mode)) return FileKind::Fifo;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Other;
}

fs::path FollowLinks(const fs::path& path, std::error_code& error, FileSystem& files) {
  error.clear();
  fs::path current = path;
  for (int depth = 0; depth < 40; ++depth) {  // the kernel gives up after as many
    struct stat st {};
    if (files.Lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    char buffer[PATH_MAX];
    const ssize_t n = files.Readlink(current.c_str(), buffer, sizeof buffer);
    if (n < 0) {
      error = LastError();
      return current;
    }
    if (static_cast<std::size_t>(n) == sizeof buffer) {  // cut off: no path is that long
      error = std::make_error_code(std::errc::filename_too_long);
      return current;
    }
    const fs::path link(std::string(buffer, static_cast<std::size_t>(n)));
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return current;
}

FileRead ReadRegularFile(const fs::path& path, std::uintmax_t limit, FileSystem& files) {
  FileRead found;
  found.target = FollowLinks(path, found.error, files);
  if (found.error) {
    found.target = path;  // no target to speak of
    return found;
  }
  struct stat st {};
  if (files.Stat(found.target.c_str(), &st) != 0) {
    if (errno != ENOENT) found.error = LastError();
    return found;
  }
  found.kind = KindOf(st.st_mode);
  found.size = static_cast<std::uintmax_t>(st.st_size);
  found.tooLarge = found.kind == FileKind::Regular && found.size > limit;
  if (found.kind != FileKind::Regular || found.tooLarge) return found;

  // O_NONBLOCK: should a FIFO have taken the file's place since the look above, opening it
  // returns at once, and the second look below turns it away.
  const int fd = files.Open(found.target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
  if (fd < 0) {
    found.error = LastError();
    return found;
  }
  const Descriptor closer{files, fd};
  if (files.Fstat(fd, &st) != 0) {
    found.error = LastError();
    return found;
  }
  found.kind = KindOf(st.st_mode);
  found.size = static_cast<std::uintmax_t>(st.st_size);
  found.tooLarge = found.kind == FileKind::Regular && found.size > limit;
  if (found.kind != FileKind::Regular || found.tooLarge) return found;

  // One byte past the limit at most, so a file that grows meanwhile is caught, not read whole.
  std::string bytes;
  char buffer[65536];
  while (bytes.size() <= limit) {
    const ssize_t n = files.Read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      found.error = LastError();
      return found;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (bytes.size() > limit) {
    found.size = bytes.size();
    found.tooLarge = true;
    return found;
  }
  found.size = bytes.size();
  found.bytes = std::move(bytes);
  return found;
}

}  // namespace quivane::platform
