/*
 * Passes file calls on to the real system unless one is scripted to fail, when the caller gets -1
 * and an errno. Every override asks Fails first, which both decides and sets errno, using up a
 * queued failure as it does. Calls on a descriptor give it no path, so the unsearchable folders do
 * not affect them. Close alone reaches the real system even when it is to fail.
 */
#include "platform/scripted_file_system.h"

#include <algorithm>
#include <cerrno>

namespace quivane::platform {

namespace {

namespace fs = std::filesystem;

// Compares whole components of the absolute, normalised paths, without following links. For the
// folder /a/b, /a/b/c is inside; /a/bc is not, nor is /a/b itself, where no component is left
// over, nor /a/b/, where the one left over is empty.
bool Inside(const fs::path& folder, const char* path) {
  std::error_code error;
  const fs::path where = fs::absolute(path, error).lexically_normal();
  const fs::path outer = fs::absolute(folder, error).lexically_normal();
  const auto [end, inner] = std::mismatch(outer.begin(), outer.end(), where.begin(), where.end());
  return !error && end == outer.end() && inner != where.end() && !inner->empty();
}

}  // namespace

bool ScriptedFileSystem::Fails(FileCall call, const char* path, const char* otherPath) {
  // The folders come first, so a call refused here leaves its queued failure for a later call.
  for (const fs::path& folder : unsearchable)
    if ((path && Inside(folder, path)) || (otherPath && Inside(folder, otherPath))) {
      errno = EACCES;
      return true;
    }
  // With Read EINTR, Open EACCES and Read EIO queued, two reads get EINTR and then EIO, while the
  // Open entry keeps waiting.
  const auto failure = std::find_if(failures_.begin(), failures_.end(),
                                    [call](const auto& f) { return f.first == call; });
  if (failure == failures_.end()) return false;
  errno = failure->second;
  failures_.erase(failure);
  return true;
}

int ScriptedFileSystem::Stat(const char* path, struct stat* st) {
  return Fails(FileCall::Stat, path) ? -1 : FileSystem::Stat(path, st);
}

int ScriptedFileSystem::Lstat(const char* path, struct stat* st) {
  return Fails(FileCall::Lstat, path) ? -1 : FileSystem::Lstat(path, st);
}

ssize_t ScriptedFileSystem::Readlink(const char* path, char* buffer, std::size_t size) {
  return Fails(FileCall::Readlink, path) ? -1 : FileSystem::Readlink(path, buffer, size);
}

int ScriptedFileSystem::Access(const char* path, int mode) {
  return Fails(FileCall::Access, path) ? -1 : FileSystem::Access(path, mode);
}

int ScriptedFileSystem::Open(const char* path, int flags, mode_t mode) {
  return Fails(FileCall::Open, path) ? -1 : FileSystem::Open(path, flags, mode);
}

int ScriptedFileSystem::Fstat(int fd, struct stat* st) {
  return Fails(FileCall::Fstat) ? -1 : FileSystem::Fstat(fd, st);
}

ssize_t ScriptedFileSystem::Read(int fd, void* buffer, std::size_t size) {
  return Fails(FileCall::Read) ? -1 : FileSystem::Read(fd, buffer, size);
}

ssize_t ScriptedFileSystem::Write(int fd, const void* bytes, std::size_t size) {
  return Fails(FileCall::Write) ? -1 : FileSystem::Write(fd, bytes, size);
}

int ScriptedFileSystem::Fchmod(int fd, mode_t mode) {
  return Fails(FileCall::Fchmod) ? -1 : FileSystem::Fchmod(fd, mode);
}

int ScriptedFileSystem::Fsync(int fd) {
  return Fails(FileCall::Fsync) ? -1 : FileSystem::Fsync(fd);
}

int ScriptedFileSystem::Close(int fd) {
  const bool fails = Fails(FileCall::Close);
  // The real close may overwrite errno, so the scripted value is kept aside and put back
  // afterwards.
  const int error = errno;
  const int closed = FileSystem::Close(fd);
  if (!fails) return closed;
  errno = error;
  return -1;
}

int ScriptedFileSystem::Rename(const char* from, const char* to) {
  return Fails(FileCall::Rename, from, to) ? -1 : FileSystem::Rename(from, to);
}

int ScriptedFileSystem::Unlink(const char* path) {
  return Fails(FileCall::Unlink, path) ? -1 : FileSystem::Unlink(path);
}

int ScriptedFileSystem::Linkat(int fromFolder, const char* from, int toFolder, const char* to,
                               int flags) {
  return Fails(FileCall::Linkat, to) ? -1
                                     : FileSystem::Linkat(fromFolder, from, toFolder, to, flags);
}

int ScriptedFileSystem::Kill(pid_t pid, int signal) {
  return Fails(FileCall::Kill) ? -1 : FileSystem::Kill(pid, signal);
}

// An unsearchable folder can itself still be listed, since Inside does not count the folder as
// inside itself.
int ScriptedFileSystem::ReadFolder(const char* path, std::vector<std::string>& names) {
  return Fails(FileCall::ReadFolder, path) ? -1 : FileSystem::ReadFolder(path, names);
}

}  // namespace quivane::platform
