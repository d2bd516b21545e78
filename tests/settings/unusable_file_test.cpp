// Only a regular file of at most 1 MiB is read or written. Anything else where the settings
// file goes gives the defaults, one box at start-up, and is left exactly as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>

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
using testing::WriteFileBytes;

// A settings file that would set "pit" to 1 if it were read, `size` bytes long.
std::string PitOneFile(std::size_t size) {
  std::string text = "[QUIVANE]\npit=1\n;";
  text.append(size - text.size() - 1, 'x');
  return text + "\n";
}

// Everything in a folder, links not followed: what each entry is, where a link points, what a
// file holds.
void Look(const fs::path& folder, std::map<std::string, std::string>& seen) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& p = entry.path();
    const fs::file_status status = fs::symlink_status(p);
    std::string what = std::to_string(static_cast<int>(status.type()));
    if (fs::is_symlink(status)) what += " -> " + fs::read_symlink(p).string();
    if (fs::is_regular_file(status)) what += " " + FileBytes(p);
    seen[p.string()] = what;
    if (fs::is_directory(status)) Look(p, seen);
  }
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> seen;
  Look(folder, seen);
  return seen;
}

// Ends the program's run and starts it again on whatever `make` leaves where the file goes.
void RestartOn(HeadlessProgram& p, const std::function<void(const fs::path&)>& make) {
  p.app.reset();
  fs::remove(p.SettingsFile());
  make(p.SettingsFile());
  p.host.boxesShown.clear();
  p.Restart();
}

const std::string kNotUsed = "\n既定の設定で起動します。終了時にもこのファイルには書き込みません。";

TEST(UnusableSettingsFile, DefaultsOneBoxAtStartUpAndNoWrite) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string place;  // after the path
    std::string reason;
  };
  const Case cases[] = {
      {"a link to /dev/null", [](const fs::path& f) { fs::create_symlink("/dev/null", f); },
       "\n（リンク先: /dev/null）", "通常のファイルではなく、キャラクターデバイスです。"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "",
       "通常のファイルではなく、名前付きパイプ（FIFO）です。"},
      {"a folder",
       [](const fs::path& f) {
         fs::create_directory(f);
         WriteFileBytes(f / "inside", "[QUIVANE]\npit=1\n");
       },
       "", "通常のファイルではなく、フォルダーです。"},
      {"1 MiB and a byte", [](const fs::path& f) { WriteFileBytes(f, PitOneFile((1 << 20) + 1)); },
       "", "ファイルが大きすぎます（1048577 バイト。上限は 1048576 バイトです）。"},
      {"a loop of links",
       [](const fs::path& f) {
         fs::create_symlink("other", f);
         fs::create_symlink(f.filename(), f.parent_path() / "other");
       },
       "", "シンボリックリンクが循環しているか、多すぎます（Too many levels of symbolic links）。"},
  };
  // Should a FIFO be opened after all, the read would block: end the run rather than hang.
  ::alarm(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram p;
    RestartOn(p, c.make);
    const auto before = Snapshot(p.folder);
    EXPECT_EQ(p.app->Options, Settings());
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const platform::MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.icon, Icon::Exclamation);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.caption, "Quivane");
    EXPECT_EQ(box.text, "設定ファイルを読み込めません。\n" + p.SettingsFile().string() + c.place +
                            "\n" + c.reason + kNotUsed);

    p.app->Options.Pit = 0;
    p.app.reset();
    EXPECT_EQ(p.host.boxesShown.size(), 1u) << "told once, at start-up";
    EXPECT_EQ(Snapshot(p.folder), before);
  }
  ::alarm(0);
  struct stat null {};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(UnusableSettingsFile, AFifoIsNeverOpened) {
  ScratchFolder scratch;
  const fs::path fifo = scratch.Path() / "QUIVANE.INI";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  SettingsFile file(fifo);
  ::alarm(10);  // a blocked open ends the run instead of hanging it
  const auto start = std::chrono::steady_clock::now();
  const Settings read = file.Read();
  const auto took = std::chrono::steady_clock::now() - start;
  ::alarm(0);
  EXPECT_LT(took, std::chrono::milliseconds(500));
  EXPECT_EQ(read, Settings());
  EXPECT_NE(file.StartUpProblem(), "");
  EXPECT_EQ(file.Write(Settings()), "") << "left alone, not reported twice";
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
}

// The box may pump the queue while it is open, before the main window exists.
TEST(UnusableSettingsFile, TheStartUpBoxMayPumpBeforeAnyWindowExists) {
  HeadlessProgram p;
  p.host.answers.push_back({platform::Answer::Ok, 10});
  RestartOn(p, [](const fs::path& f) { fs::create_directory(f); });
  EXPECT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_TRUE(p.host.answers.empty());
}

// The limit is "over 1 MiB": a file of exactly 1 MiB is still read.
TEST(UnusableSettingsFile, AFileOfExactlyOneMiBIsRead) {
  ScratchFolder scratch;
  const fs::path path = scratch.Path() / "QUIVANE.INI";
  WriteFileBytes(path, PitOneFile(1 << 20));
  SettingsFile file(path);
  EXPECT_EQ(file.Read().Pit, 1);
  EXPECT_EQ(file.StartUpProblem(), "");
}

// Something that takes the file's place during the run is not written over at exit; the player
// hears of it then, since start-up had nothing to say.
TEST(UnusableSettingsFile, WhatTookTheFilesPlaceDuringTheRunIsNotWritten) {
  HeadlessProgram p;
  ASSERT_EQ(::mkfifo(p.SettingsFile().c_str(), 0600), 0);
  p.app.reset();
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(p.SettingsFile())));
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  const platform::MessageBoxRequest& box = p.host.boxesShown[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.icon, Icon::Stop);
  EXPECT_EQ(box.caption, "Quivane");
  EXPECT_EQ(box.text, "設定ファイルを保存できませんでした。\n" + p.SettingsFile().string() +
                          "\n通常のファイルではなく、名前付きパイプ（FIFO）です。"
                          "\n元のファイルは変更されていません。");
}

// A link is read through and written through: the target changes, the link stays a link, and
// a link to a file not there yet creates that file.
TEST(UnusableSettingsFile, ALinkIsFollowedAndStaysALink) {
  HeadlessProgram p;
  RestartOn(p, [](const fs::path& f) {
    fs::create_directory(f.parent_path() / "real");
    WriteFileBytes(f.parent_path() / "real" / "Q.INI", "[QUIVANE]\r\npit=1\r\n");
    fs::create_symlink("real/Q.INI", f);
  });
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(p.app->Options.Pit, 1);
  p.app->Options.Pit = 2;
  p.app.reset();
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(fs::read_symlink(p.SettingsFile()), "real/Q.INI");
  EXPECT_TRUE(FileBytes(p.folder / "real" / "Q.INI").starts_with("[QUIVANE]\r\npit=2\r\nx=0\r\n"));
  EXPECT_EQ(Snapshot(p.folder).size(), 3u) << "the link, its folder and its file; nothing else";

  RestartOn(p, [](const fs::path& f) { fs::create_symlink("later/Q.INI", f); });
  EXPECT_TRUE(p.host.boxesShown.empty());
  p.app.reset();
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(fs::read_symlink(p.SettingsFile()), "later/Q.INI");
  EXPECT_TRUE(FileBytes(p.folder / "later" / "Q.INI").starts_with("[QUIVANE]\nx=0\n"));
}

// A settings folder that may not be searched (scripted, since the tests run as root): at
// start-up the file is not read, with its reason; one that becomes so during the run is not
// written, and the player hears why at the end.
TEST(UnusableSettingsFile, AFolderThatMayNotBeSearched) {
  const std::string denied = "読み取りが許可されていません（Permission denied）。";
  HeadlessProgram p("[QUIVANE]\npit=1\n");
  p.host.files.unsearchable = {p.folder};
  p.app->Options.Pit = 2;
  p.app.reset();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text,
            "設定ファイルを保存できませんでした。\n" + p.SettingsFile().string() + "\n" + denied);
  EXPECT_EQ(FileBytes(p.SettingsFile()), "[QUIVANE]\npit=1\n");

  p.host.boxesShown.clear();
  p.Restart();
  EXPECT_EQ(p.app->Options, Settings());
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "設定ファイルを読み込めません。\n" +
                                           p.SettingsFile().string() + "\n" + denied + kNotUsed);
  p.app.reset();
  EXPECT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(FileBytes(p.SettingsFile()), "[QUIVANE]\npit=1\n");
}

}  // namespace
}  // namespace quivane
