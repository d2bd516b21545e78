#pragma once

// The file system of the headless host: the real one, except where a test has scripted the
// system to say no.

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace quivane::platform {

enum class FileCall {
  Stat,
  Lstat,
  Readlink,
  Access,
  Open,
  Fstat,
  Read,
  Write,
  Fchmod,
  Fsync,
  Close,
  Rename,
  Unlink,
  Linkat,
  Kill,
  ReadFolder
};

class ScriptedFileSystem : public FileSystem {
 public:
  // The next call of `call` fails with `error` (an errno value) and is not made; a close still
  // closes, as a failed close does. Failures of one call wait their turn in the order given.
  void FailNext(FileCall call, int error) { failures_.emplace_back(call, error); }
  // Folders the player may not search: every call on a path inside one fails with EACCES, as for
  // an ordinary user without the right. The folder itself can still be looked at.
  std::vector<std::filesystem::path> unsearchable;

  int Stat(const char* path, struct stat* st) override;
  int Lstat(const char* path, struct stat* st) override;
  ssize_t Readlink(const char* path, char* buffer, std::size_t size) override;
  int Access(const char* path, int mode) override;
  int Open(const char* path, int flags, mode_t mode) override;
  int Fstat(int fd, struct stat* st) override;
  ssize_t Read(int fd, void* buffer, std::size_t size) override;
  ssize_t Write(int fd, const void* bytes, std::size_t size) override;
  int Fchmod(int fd, mode_t mode) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;
  int Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) override;
  int Kill(pid_t pid, int signal) override;
  int ReadFolder(const char* path, std::vector<std::string>& names) override;

 private:
  // Whether the call is to fail; errno is set when it is.
  bool Fails(FileCall call, const char* path = nullptr, const char* otherPath = nullptr);

  std::vector<std::pair<FileCall, int>> failures_;
};

}  // namespace quivane::platform
