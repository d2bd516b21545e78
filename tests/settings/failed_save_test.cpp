// A save that fails keeps the old file byte for byte, leaves nothing beside it, and says so in
// a stop box without an owner.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/atomic_file.h"
#include "settings/settings_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;
using platform::Buttons;
using platform::Icon;
using testing::FileBytes;
using testing::HeadlessProgram;
using testing::ScratchFolder;

long Entries(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

std::string SaveFailed(const fs::path& file, const std::string& reason, bool existed) {
  return "設定ファイルを保存できませんでした。\n" + file.string() + "\n" + reason +
         (existed ? "\n元のファイルは変更されていません。" : "");
}

std::string Reason(const char* cause, int error) {
  return std::string(cause) + "（" + std::strerror(error) + "）。";
}

const std::string kOldFile =
    "; mine\r\n[QUIVANE]\r\npit=1\r\nmy key=1\r\n[COLORS]\r\nface0r=9\r\n[Other]\r\nk=v";

TEST(FailedSave, KeepsTheOldFileAndSaysWhy) {
  struct Case {
    int error;
    const char* cause;
    bool existed;
  };
  const Case cases[] = {
      {ENOSPC, "ディスクの空き容量が足りません", true},
      {EROFS, "読み取り専用のファイルシステムです", true},
      {EACCES, "書き込みが許可されていません", true},
      {EIO, "入出力エラーが起きました", true},
      {ENOSPC, "ディスクの空き容量が足りません", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    HeadlessProgram p(c.existed ? kOldFile : "");
    p.app->Options.Pit = 3;
    p.app->Options.Window.x = 77;
    p.host.files.FailNext(platform::FileCall::Write, c.error);
    p.app.reset();
    if (c.existed) {
      EXPECT_EQ(FileBytes(p.SettingsFile()), kOldFile);
      EXPECT_EQ(Entries(p.folder), 1) << "only the old file";
    } else {
      EXPECT_EQ(Entries(p.folder), 0) << "no file made";
    }
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const platform::MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.icon, Icon::Stop);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.caption, "Quivane");
    EXPECT_EQ(box.text, SaveFailed(p.SettingsFile(), Reason(c.cause, c.error), c.existed));

    // Only that one save fails.
    p.Restart();
    p.app.reset();
    EXPECT_EQ(p.host.boxesShown.size(), 1u);
  }
}

// What a settings save killed by the system left beside the file goes at the next run's save;
// one of a copy of the game still running stays.
TEST(FailedSave, WhatAKilledSaveLeftGoesAtTheNextSave) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  HeadlessProgram p(kOldFile);
  const fs::path stale = p.folder / (".QUIVANE.INI." + std::to_string(ended) + ".0");
  const fs::path running = p.folder / ".QUIVANE.INI.1.0";
  for (const fs::path& litter : {stale, running}) std::ofstream(litter) << "cut off";
  p.app->Options.Pit = 3;
  p.app.reset();
  EXPECT_NE(FileBytes(p.SettingsFile()).find("pit=3\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_EQ(Entries(p.folder), 2);
}

// Real failures, where this machine lets the test mount file systems of its own: a tiny full
// disk and a read-only one. The mounts live in a namespace of this test's own.
class RealFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      GTEST_SKIP() << "mounting is not permitted here: " << std::strerror(errno);
    fs::create_directory(disk_);
    if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=16k") != 0)
      GTEST_SKIP() << "no tmpfs here: " << std::strerror(errno);
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
  }

  ScratchFolder scratch_;
  fs::path disk_ = scratch_.Path() / "disk";
  fs::path file_ = disk_ / "QUIVANE.INI";
  bool mounted_ = false;
};

TEST_F(RealFailure, AFullDiskKeepsTheOldFile) {
  // 4013 bytes, as found in the field; then the disk is filled to the last byte.
  std::string old = kOldFile + "\r\n;";
  old += std::string(4013 - old.size() - 2, 'x') + "\r\n";
  std::ofstream(file_, std::ios::binary) << old;
  {
    std::ofstream fill(disk_ / "fill", std::ios::binary);
    const std::string block(512, 'f');
    for (int i = 0; i < 64 && fill.write(block.data(), block.size()).flush(); ++i) {
    }
  }
  SettingsFile settings(file_);
  Settings s = settings.Read();
  EXPECT_EQ(s.Pit, 1);
  s.Pit = 5;
  EXPECT_EQ(settings.Write(s),
            SaveFailed(file_, Reason("ディスクの空き容量が足りません", ENOSPC), true));
  EXPECT_EQ(FileBytes(file_), old);
  EXPECT_EQ(Entries(disk_), 2) << "the old file and the filler only";
}

TEST_F(RealFailure, AReadOnlyFolderOrFileKeepsTheOldFile) {
  std::ofstream(file_, std::ios::binary) << kOldFile;
  Settings s;
  s.Pit = 5;
  // A read-only bind of the file alone: the folder would let it be replaced.
  ASSERT_EQ(::mount(file_.c_str(), file_.c_str(), nullptr, MS_BIND, nullptr), 0);
  ASSERT_EQ(::mount(nullptr, file_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const std::string readOnly =
      SaveFailed(file_, Reason("読み取り専用のファイルシステムです", EROFS), true);
  EXPECT_EQ(SettingsFile(file_).Write(s), readOnly);
  ASSERT_EQ(::umount2(file_.c_str(), 0), 0);

  ASSERT_EQ(::mount(nullptr, disk_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=16k"), 0);
  EXPECT_EQ(SettingsFile(file_).Write(s), readOnly);
  EXPECT_EQ(FileBytes(file_), kOldFile);
  EXPECT_EQ(Entries(disk_), 1);
}

}  // namespace
}  // namespace quivane
