// The atomic save against a file system that says no at any of its calls: the old file stays
// byte for byte with its permissions, nothing is left beside it, and the system's reason comes
// back. The scripted file system itself fails only where it is told to.

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/regular_file.h"
#include "platform/scripted_file_system.h"
#include "tests/support/file_bytes.h"

namespace quivane::platform {
namespace {

namespace fs = std::filesystem;
using quivane::testing::FileBytes;
using quivane::testing::WriteFileBytes;

class AtomicSave : public ::testing::Test {
 protected:
  AtomicSave() {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~AtomicSave() override { fs::remove_all(folder_); }

  long Entries() const {
    return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("quivane-atomic-" + std::to_string(::getpid()));
  const fs::path file_ = folder_ / "mine.FUN";
  ScriptedFileSystem files_;
};

// Each failure once with the new file unnamed until its commit, and once where the file system
// has no unnamed files and the new file is written under a hidden name.
TEST_F(AtomicSave, AnyFailedCallKeepsTheOldFile) {
  struct Case {
    FileCall call;
    int error;
  };
  const Case cases[] = {
      {FileCall::Stat, EIO},     {FileCall::Access, EACCES}, {FileCall::Open, EMFILE},
      {FileCall::Fchmod, EPERM}, {FileCall::Write, ENOSPC},  {FileCall::Fsync, EIO},
      {FileCall::Linkat, EIO},   {FileCall::Close, EIO},     {FileCall::Rename, EBUSY},
  };
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const bool unnamed : {true, false}) {
    for (const Case& c : cases) {
      // Before the new file, or only for an unnamed one.
      const bool eitherWay = c.call == FileCall::Stat || c.call == FileCall::Access;
      if (!unnamed && (eitherWay || c.call == FileCall::Linkat)) continue;
      SCOPED_TRACE(std::string(unnamed ? "unnamed, " : "named, ") + std::strerror(c.error));
      WriteFileBytes(file_, "old");
      fs::permissions(file_, mode);
      if (!unnamed) files_.FailNext(FileCall::Open, EOPNOTSUPP);
      files_.FailNext(c.call, c.error);
      const FileSave saved = SaveFileAtomically(file_, "new", files_);
      EXPECT_FALSE(saved.Saved());
      EXPECT_EQ(saved.error, std::error_code(c.error, std::generic_category()));
      // Seen there, unless the look itself failed.
      EXPECT_EQ(saved.found, c.call == FileCall::Stat ? FileKind::Missing : FileKind::Regular);
      EXPECT_EQ(FileBytes(file_), "old");
      EXPECT_EQ(fs::status(file_).permissions(), mode);
      EXPECT_EQ(Entries(), 1) << "no temporary left";
    }
  }
  EXPECT_TRUE(SaveFileAtomically(file_, "new", files_).Saved()) << "each failure once";
  EXPECT_EQ(FileBytes(file_), "new");
  EXPECT_EQ(fs::status(file_).permissions(), mode);
}

// Counts what the folder holds at each write of the new file's bytes.
class WatchedFileSystem : public ScriptedFileSystem {
 public:
  explicit WatchedFileSystem(fs::path folder) : folder_(std::move(folder)) {}
  ssize_t Write(int fd, const void* bytes, std::size_t size) override {
    entriesAtWrite.push_back(std::distance(fs::directory_iterator(folder_), {}));
    return ScriptedFileSystem::Write(fd, bytes, size);
  }
  std::vector<long> entriesAtWrite;

 private:
  fs::path folder_;
};

// While it is written the new file has no name, so nothing is there to be left behind; where
// the file system cannot do that, the hidden name is used and the save still works.
TEST_F(AtomicSave, TheNewFileHasNoNameUntilItIsWhole) {
  WriteFileBytes(file_, "old");
  WatchedFileSystem watched(folder_);
  ASSERT_TRUE(SaveFileAtomically(file_, "new", watched).Saved());
  EXPECT_EQ(watched.entriesAtWrite, std::vector<long>{1});
  for (const int refusal : {EOPNOTSUPP, EISDIR}) {
    watched.entriesAtWrite.clear();
    watched.FailNext(FileCall::Open, refusal);
    ASSERT_TRUE(SaveFileAtomically(file_, std::to_string(refusal), watched).Saved());
    EXPECT_EQ(watched.entriesAtWrite, std::vector<long>{2}) << "the hidden name beside it";
    EXPECT_EQ(FileBytes(file_), std::to_string(refusal));
    EXPECT_EQ(Entries(), 1);
  }
}

// A pid that ran and has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// What killed saves left is removed at the next save of that file, and only that: not the
// temporaries of processes that still run (a save of theirs may be going on), nor those of
// other files, nor names that only look alike.
TEST_F(AtomicSave, TemporariesOfEndedProcessesGoAtTheNextSave) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string ours = std::to_string(::getpid());
  const std::vector<std::string> stale = {".mine.FUN." + ended + ".0",
                                          ".mine.FUN." + ended + ".17"};
  const std::vector<std::string> kept = {
      ".mine.FUN." + ours + ".3",  ".mine.FUN.1.0",      ".other.FUN." + ended + ".0",
      ".mine.FUN." + ended + ".x", ".mine.FUN." + ended, "mine.FUN." + ended + ".0",
  };
  for (const auto& names : {stale, kept})
    for (const std::string& name : names) WriteFileBytes(folder_ / name, "litter");
  ASSERT_TRUE(SaveFileAtomically(file_, "new", files_).Saved());
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  EXPECT_EQ(Entries(), 1 + static_cast<long>(kept.size()));

  // Where the folder cannot be listed the save goes on without the clean-up.
  WriteFileBytes(folder_ / stale[0], "litter");
  files_.FailNext(FileCall::ReadFolder, EACCES);
  ASSERT_TRUE(SaveFileAtomically(file_, "newer", files_).Saved());
  EXPECT_TRUE(fs::exists(folder_ / stale[0]));
}

// Saves killed at random moments leave the old file or the new one, whole; the next save of the
// file leaves nothing else in the folder.
TEST_F(AtomicSave, AKilledSaveLeavesAWholeFileAndNoLitter) {
  const std::string first(64 * 1024, 'a'), second(64 * 1024, 'b');
  WriteFileBytes(file_, first);
  std::mt19937 random(20261220);
  for (int round = 0; round < 40; ++round) {
    const pid_t saver = ::fork();
    if (saver == 0) {
      for (unsigned n = 0;; ++n)
        SaveFileAtomically(file_, n % 2 ? first : second, RealFileSystem());
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::string now = FileBytes(file_);
    ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size();
  }
  ASSERT_TRUE(SaveFileAtomically(file_, "new", RealFileSystem()).Saved());
  EXPECT_EQ(Entries(), 1);
}

TEST_F(AtomicSave, AFailedSaveUnderANewNameMakesNoFile) {
  for (const FileCall call : {FileCall::Write, FileCall::Fsync, FileCall::Rename}) {
    files_.FailNext(call, EIO);
    const FileSave saved = SaveFileAtomically(file_, "new", files_);
    EXPECT_EQ(saved.error, std::make_error_code(std::errc::io_error));
    EXPECT_EQ(saved.found, FileKind::Missing);
    EXPECT_EQ(Entries(), 0);
  }
  EXPECT_TRUE(SaveFileAtomically(file_, "new", files_).Saved());
  EXPECT_EQ(FileBytes(file_), "new");
}

// A link is saved through, to a file there or not yet there; a loop of links is refused.
TEST_F(AtomicSave, LinksAreFollowedAndALoopRefused) {
  WriteFileBytes(folder_ / "real.FUN", "old");
  fs::create_symlink("real.FUN", file_);
  FileSave saved = SaveFileAtomically(file_, "new", files_);
  EXPECT_TRUE(saved.Saved());
  EXPECT_EQ(saved.target, folder_ / "real.FUN");
  EXPECT_EQ(saved.found, FileKind::Regular);
  EXPECT_EQ(FileBytes(folder_ / "real.FUN"), "new");
  EXPECT_EQ(fs::read_symlink(file_), "real.FUN");

  fs::create_symlink(folder_ / "later.FUN", folder_ / "dangling.FUN");
  EXPECT_TRUE(SaveFileAtomically(folder_ / "dangling.FUN", "new", files_).Saved());
  EXPECT_EQ(FileBytes(folder_ / "later.FUN"), "new");

  fs::create_symlink("b.FUN", folder_ / "a.FUN");
  fs::create_symlink("a.FUN", folder_ / "b.FUN");
  const long entries = Entries();
  saved = SaveFileAtomically(folder_ / "a.FUN", "new", files_);
  EXPECT_EQ(saved.error, std::make_error_code(std::errc::too_many_symbolic_link_levels));
  EXPECT_EQ(saved.found, FileKind::Missing);
  EXPECT_EQ(fs::read_symlink(folder_ / "a.FUN"), "b.FUN");
  EXPECT_EQ(Entries(), entries);
}

// Anything but a regular file where the save goes, or at the end of a link, stays as it is. The
// device is one of the test's own, like /dev/null: a save that went wrong replaces only that.
TEST_F(AtomicSave, AnythingButARegularFileIsLeftAsItIs) {
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mknod((folder_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  fs::create_directory(folder_ / "folder");
  fs::create_symlink("null", folder_ / "to-null");
  fs::create_symlink("pipe", folder_ / "to-pipe");
  const struct {
    const char* name;
    const char* target;
    FileKind kind;
  } cases[] = {
      {"pipe", "pipe", FileKind::Fifo},          {"null", "null", FileKind::CharacterDevice},
      {"folder", "folder", FileKind::Directory}, {"to-null", "null", FileKind::CharacterDevice},
      {"to-pipe", "pipe", FileKind::Fifo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileSave saved = SaveFileAtomically(folder_ / c.name, "new", files_);
    EXPECT_FALSE(saved.Saved());
    EXPECT_FALSE(saved.error);
    EXPECT_EQ(saved.found, c.kind);
    EXPECT_EQ(saved.target, folder_ / c.target);
    EXPECT_EQ(Entries(), 5) << "nothing made beside it";
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder_ / "pipe")));
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(folder_ / "null")));
  EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
  EXPECT_EQ(fs::read_symlink(folder_ / "to-null"), "null");
  EXPECT_EQ(fs::read_symlink(folder_ / "to-pipe"), "pipe");
}

// Inside a folder that may not be searched every call fails, as for a player without the
// right; the folder itself and everything beside it are as usual.
TEST_F(AtomicSave, AnUnsearchableFolderRefusesEverythingInside) {
  fs::create_directory(folder_ / "locked");
  WriteFileBytes(folder_ / "locked" / "in.FUN", "old");
  files_.unsearchable = {folder_ / "locked"};
  const FileSave locked = SaveFileAtomically(folder_ / "locked" / "in.FUN", "new", files_);
  EXPECT_EQ(locked.error, std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(locked.found, FileKind::Missing) << "not seen";
  EXPECT_EQ(FileBytes(folder_ / "locked" / "in.FUN"), "old");
  const FileRead inside = ReadRegularFile(folder_ / "locked" / "in.FUN", kOutsideFileLimit, files_);
  EXPECT_EQ(inside.error, std::make_error_code(std::errc::permission_denied));
  EXPECT_FALSE(inside.WasRead());
  EXPECT_EQ(ReadRegularFile(folder_ / "locked", kOutsideFileLimit, files_).kind,
            FileKind::Directory);
  EXPECT_TRUE(SaveFileAtomically(folder_ / "beside.FUN", "new", files_).Saved());
  EXPECT_EQ(ReadRegularFile(folder_ / "beside.FUN", kOutsideFileLimit, files_).bytes, "new");
}

}  // namespace
}  // namespace quivane::platform
