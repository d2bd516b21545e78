#pragma once

// The system calls that looking at, reading and saving outside files make, as one seam: the
// program and its Qt host make the real ones; the headless host lets a test make any of them
// fail as the system would.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quivane::platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Each does what its namesake does and answers as it does: -1, with errno set, on failure.
  virtual int Stat(const char* path, struct stat* st);
  virtual int Lstat(const char* path, struct stat* st);
  virtual ssize_t Readlink(const char* path, char* buffer, std::size_t size);
  // With the effective user, as the system will judge the write (faccessat, AT_EACCESS).
  virtual int Access(const char* path, int mode);
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual int Fstat(int fd, struct stat* st);
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t size);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
  virtual int Kill(pid_t pid, int signal);
  // The names in a folder, "." and ".." left out (opendir, readdir, closedir).
  virtual int ReadFolder(const char* path, std::vector<std::string>& names);
};

// The system's own calls.
FileSystem& RealFileSystem();

}  // namespace quivane::platform
