// The atomic save against a file system that says no at any of its calls: the old file stays
// byte for byte with its permissions, nothing is left beside it, and the system's reason comes
// back. The scripted file system itself fails only where it is told to.

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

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

TEST_F(AtomicSave, AnyFailedCallKeepsTheOldFile) {
  struct Case {
    FileCall call;
    int error;
  };
  const Case cases[] = {
      {FileCall::Stat, EIO},     {FileCall::Access, EACCES}, {FileCall::Open, EMFILE},
      {FileCall::Fchmod, EPERM}, {FileCall::Write, ENOSPC},  {FileCall::Fsync, EIO},
      {FileCall::Close, EIO},    {FileCall::Rename, EBUSY},
  };
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    WriteFileBytes(file_, "old");
    fs::permissions(file_, mode);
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
  EXPECT_TRUE(SaveFileAtomically(file_, "new", files_).Saved()) << "each failure once";
  EXPECT_EQ(FileBytes(file_), "new");
  EXPECT_EQ(fs::status(file_).permissions(), mode);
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
