/*
 * Hands file operations to the matching POSIX calls and returns their results unchanged, leaving
 * errno for the caller. Nothing is retried, so short reads and writes and interrupted calls are
 * the caller's to handle. Only ReadFolder does more, gathering a whole listing.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

namespace quivane::platform {

int FileSystem::Stat(const char* path, struct stat* st) {
  return ::stat(path, st);
}

int FileSystem::Lstat(const char* path, struct stat* st) {
  return ::lstat(path, st);
}

ssize_t FileSystem::Readlink(const char* path, char* buffer, std::size_t size) {
  return ::readlink(path, buffer, size);
}

int FileSystem::Access(const char* path, int mode) {
  // AT_EACCESS checks with the effective user and group, as opening the file would; plain access
  // uses the real ones.
  return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

// The mode counts only when the flags create a file, and the process's umask is taken off it.
int FileSystem::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

int FileSystem::Fstat(int fd, struct stat* st) {
  return ::fstat(fd, st);
}

ssize_t FileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t FileSystem::Write(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

int FileSystem::Fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int FileSystem::Fsync(int fd) {
  return ::fsync(fd);
}

int FileSystem::Close(int fd) {
  return ::close(fd);
}

int FileSystem::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

int FileSystem::Unlink(const char* path) {
  return ::unlink(path);
}

int FileSystem::Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  return ::linkat(fromFolder, from, toFolder, to, flags);
}

// Signal 0 sends nothing and only tests whether the process can be signalled.
int FileSystem::Kill(pid_t pid, int signal) {
  return ::kill(pid, signal);
}

int FileSystem::ReadFolder(const char* path, std::vector<std::string>& names) {
  DIR* folder = ::opendir(path);
  if (!folder) return -1;
  // Cleared only after the folder has opened, so a failure leaves the caller's list as it was.
  names.clear();
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    // The name is copied because the next readdir may overwrite the entry. Names keep the order
    // the system gives, which is not sorted.
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(folder);
  return 0;
}

FileSystem& RealFileSystem() {
  static FileSystem real;  // holds nothing: the calls are the system's
  return real;
}

}  // namespace quivane::platform
