/*
 * Exercises reading and writing of the settings file against real files on disk, and the choice of
 * its default path. A typical test puts raw bytes in a scratch folder, reads them into Settings
 * with one SettingsFile, then writes through a second one and compares the resulting bytes. The
 * second object has never read anything, so a rewrite has to work from the file on disk and the
 * settings passed in. The last two tests leave the fixture and change process-wide state, the
 * working directory and environment variables, which they put back.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>

#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) { testing::WriteFileBytes(file_, text); }
  std::string Read() const { return testing::FileBytes(file_); }
  // Also expects an empty start-up problem, so a missing, odd or garbage file read through here
  // must be accepted silently.
  Settings ReadBack() {
    SettingsFile file(file_);
    Settings s = file.Read();
    EXPECT_EQ(file.StartUpProblem(), "");
    return s;
  }
  std::string WriteBack(const Settings& s) { return SettingsFile(file_).Write(s); }

  // Must stay declared before file_, whose initializer calls scratch_.Path(); members are
  // initialized in declaration order.
  testing::ScratchFolder scratch_;
  fs::path file_ = scratch_.Path() / "QUIVANE.INI";
};

// The key order matters beyond a new file: keys missing from an existing file are added in this
// same order.
const std::string kDefaultFile =
    "[QUIVANE]\nx=0\ny=0\ncx=600\ncy=450\npit=4\nback=1\ndialog=1\n"
    "[COLORS]\n"
    "face0r=210\nface0g=210\nface0b=210\nface1r=232\nface1g=232\nface1b=0\n"
    "face2r=144\nface2g=0\nface2b=0\nface3r=18\nface3g=166\nface3b=18\n"
    "face4r=248\nface4g=44\nface4b=44\nface5r=44\nface5g=44\nface5b=200\n";

std::string CrLf(std::string text) {
  // After the insert the newline sits at at + 1, so the search resumes at at + 2; a smaller step
  // would find the same newline forever. "a\nb" is found at 1, becomes "a\r\nb", and the search
  // goes on from 3.
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
    text.insert(at, 1, '\r');
  return text;
}

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndExitCreatesItWithAllKeysInOrder) {
  // The folder "new" does not exist yet, so writing has to create it as well as the file.
  file_ = scratch_.Path() / "new" / "QUIVANE.INI";
  const Settings settings = ReadBack();
  EXPECT_EQ(settings, Settings());
  EXPECT_EQ(settings.Window, (WindowPlacement{0, 0, 600, 450}));
  EXPECT_EQ(settings.Resolution().DegreesPerTick, 15);
  EXPECT_EQ(settings.Resolution().TicksPerTurn, 6);
  EXPECT_EQ(settings.FaceColours[3], (ColourTriple{18, 166, 18}));

  EXPECT_EQ(WriteBack(settings), "");
  EXPECT_EQ(Read(), kDefaultFile);
  // Counts the folder's entries: a temporary file left beside the settings would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), {}), 1) << "no leftovers";
}

TEST_F(SettingsFileTest, LimitsAndOddValues) {
  struct Case {
    const char* pit;
    const char* back;
    const char* dialog;
    int wantPit, wantBack, wantDialog;
  };
  // Integers are clamped, pit to 0..5 and the switches to 0..1, while text that is no 32-bit
  // integer gives the defaults 4, 1, 1. Hence 2147483647 becomes 5 but 2147483648 becomes 4.
  // Blanks around a number are accepted, blanks between sign and digits are not.
  const Case cases[] = {
      {"9", "7", "2", 5, 1, 1},     // above the limits
      {"-3", "-1", "-8", 0, 0, 0},  // below: brought to the lowest row / off
      {"abc", "", "1x", 4, 1, 1},   // not decimal integers: the defaults
      {"99999999999", "0x1", "1,0", 4, 1, 1},
      {"2147483648", "+-1", "- 0", 4, 1, 1},  // just past 32 bits; a sign on its own
      {"2147483647", "-2147483648", "+0", 5, 0, 0},
      {" 2 ", "\t0\t", "+0 ", 2, 0, 0},
      {"\"3\"", "１", "0;", 4, 1, 1},  // quoted, full-width, trailing text
  };
  for (const Case& c : cases) {
    Write(std::string("[QUIVANE]\npit=") + c.pit + "\nback=" + c.back + "\ndialog=" + c.dialog +
          "\n");
    const Settings s = ReadBack();
    EXPECT_EQ(s.Pit, c.wantPit) << c.pit;
    EXPECT_EQ(s.ShowBackground, c.wantBack) << c.back;
    EXPECT_EQ(s.ConfirmDialogs, c.wantDialog) << c.dialog;
    EXPECT_EQ(s.Resolution().DegreesPerTick * s.Resolution().TicksPerTurn, 90);
  }
}

TEST_F(SettingsFileTest, PitNineReadsAsThirtyDegreesAndWritesBackFive) {
  Write("[QUIVANE]\r\npit=9\r\nback=7\r\n");
  Settings s = ReadBack();
  EXPECT_EQ(s.Resolution().DegreesPerTick, 30);
  EXPECT_EQ(s.Resolution().TicksPerTurn, 3);
  EXPECT_EQ(WriteBack(s), "");
  // Keys already present keep their place, missing ones follow them, and the absent section goes
  // at the end. The added lines take the file's CRLF endings.
  EXPECT_EQ(Read(), CrLf("[QUIVANE]\npit=5\nback=1\nx=0\ny=0\ncx=600\ncy=450\ndialog=1\n" +
                         kDefaultFile.substr(kDefaultFile.find("[COLORS]"))));
}

TEST_F(SettingsFileTest, ColourComponentsAreKeptAsRead) {
  // Both values lie outside 0..255 and still come back unchanged; unlike pit, colours are not
  // clamped.
  Write("[COLORS]\nface0r=300\nface2g=-5\n");
  const Settings s = ReadBack();
  EXPECT_EQ(s.FaceColours[0].r, 300);
  EXPECT_EQ(s.FaceColours[2].g, -5);
}

// A file kept by hand: names in other cases, duplicates, lines a whole-file rewriter mangles.
// Only the values of our keys change, and the missing ones are added to their sections.
TEST_F(SettingsFileTest, WritingBackKeepsEveryOtherByte) {
  // Includes a line that is not valid UTF-8, repeated sections and a last line without a newline,
  // all of which must survive byte for byte.
  Write(
      "; my settings\r\n"
      "[quivane]\r\n"
      "Pit=1\r\n"
      "X = 10\r\n"
      "my key=1\r\n"
      "path=C:\\games\\q\r\n"
      "list=a,b\r\n"
      "\x83\x4c\x83\x85\x81\x5b\x83\x75=\x90\xdd\x92\xe8\r\n"
      "\r\n"
      "[COLORS]\r\n"
      "face4r=1\r\n"
      "[Other]\r\n"
      "keep=me\r\n"
      "[QUIVANE]\r\n"
      "y=99\r\n"
      "[colors]\r\n"
      "face5b=7");
  Settings s = ReadBack();
  EXPECT_EQ(s.Pit, 1);
  EXPECT_EQ(s.Window, (WindowPlacement{10, 0, 600, 450})) << "y of a second section is not read";
  EXPECT_EQ(s.FaceColours[4].r, 1);
  // The 7 stands in the second [colors] section, so the default 200 holds.
  EXPECT_EQ(s.FaceColours[5].b, 200);
  s.Window = {-20, 35, 800, 640};
  s.Pit = 0;
  // Owner-only access is set first so that the check after writing shows the rewrite kept the
  // mode.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(WriteBack(s), "");
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Added keys go after the last non-blank line of the first matching section, ahead of its
  // trailing blank line. Changed values keep the spelling and spacing of their line, as in "X =
  // -20".
  EXPECT_EQ(Read(),
            "; my settings\r\n"
            "[quivane]\r\n"
            "Pit=0\r\n"
            "X = -20\r\n"
            "my key=1\r\n"
            "path=C:\\games\\q\r\n"
            "list=a,b\r\n"
            "\x83\x4c\x83\x85\x81\x5b\x83\x75=\x90\xdd\x92\xe8\r\n"
            "y=35\r\ncx=800\r\ncy=640\r\nback=1\r\ndialog=1\r\n"
            "\r\n"
            "[COLORS]\r\n"
            "face4r=1\r\n"
            "face0r=210\r\nface0g=210\r\nface0b=210\r\nface1r=232\r\nface1g=232\r\nface1b=0\r\n"
            "face2r=144\r\nface2g=0\r\nface2b=0\r\nface3r=18\r\nface3g=166\r\nface3b=18\r\n"
            "face4g=44\r\nface4b=44\r\nface5r=44\r\nface5g=44\r\nface5b=200\r\n"
            "[Other]\r\n"
            "keep=me\r\n"
            "[QUIVANE]\r\n"
            "y=99\r\n"
            "[colors]\r\n"
            "face5b=7");
  // The added y=35 wins over the later y=99 because the first section is the one read.
  EXPECT_EQ(ReadBack(), s);
}

TEST_F(SettingsFileTest, GarbageFileGivesDefaults) {
  Write(std::string("\x00\xff[QUIVANE\npit\n=\n[[", 14));
  EXPECT_EQ(ReadBack(), Settings());
}

// With no home folder at all there is nowhere to keep the file: the defaults, a word at
// start-up, and nothing written anywhere (not beside the program, not at the root).
TEST(NoPlaceForSettings, DefaultsAndNothingWritten) {
  testing::ScratchFolder scratch;
  const fs::path before = fs::current_path();
  // Makes the empty scratch folder the working directory, so a file written to a relative path
  // would show up in the final check.
  fs::current_path(scratch.Path());
  // The braces matter: with parentheses this line would declare a function.
  SettingsFile file{fs::path()};
  EXPECT_EQ(file.Read(), Settings());
  EXPECT_EQ(file.StartUpProblem(),
            "設定ファイルの置き場所がありません。\n"
            "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
            "既定の設定で起動します。設定は保存されません。");
  // An empty result here does not mean saved; the problem was already told at start-up.
  EXPECT_EQ(file.Write(Settings()), "");
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(scratch.Path()));
}

// Sets or unsets environment variables for one test, and puts them back after it.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : saved_)
      value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
  }
  void Set(const std::string& name, const char* value) {
    // Only the first Set of a name records the old value; a second would otherwise save the test's
    // own value. The text is copied before setenv can invalidate getenv's pointer.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? ::setenv(name.c_str(), value, 1) : ::unsetenv(name.c_str());
  }

 private:
  // nullopt means the variable was unset, which is restored by unsetting it, not by making it
  // empty.
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DefaultSettingsPath, ConfigFolderThenHomeThenTheAccountsHome) {
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  ASSERT_NE(std::string(account->pw_dir), "/") << "this test needs an account with a home";
  const fs::path accountFile = fs::path(account->pw_dir) / ".config/Quivane/QUIVANE.INI";
  struct Case {
    const char* xdg;
    const char* home;
    fs::path want;
  };
  // An absolute XDG_CONFIG_HOME wins; a relative, empty or unset one falls through to HOME. HOME
  // must be absolute and not the root in any of these spellings, "//." included, or the account's
  // own home is used.
  const Case cases[] = {
      {"/etc/xdg-here", "/home/p", "/etc/xdg-here/Quivane/QUIVANE.INI"},
      {"relative", "/home/p", "/home/p/.config/Quivane/QUIVANE.INI"},
      {"", "/home/p", "/home/p/.config/Quivane/QUIVANE.INI"},
      {nullptr, "/home/p/", "/home/p/.config/Quivane/QUIVANE.INI"},
      {nullptr, nullptr, accountFile},
      {nullptr, "", accountFile},
      {nullptr, "/", accountFile},
      {nullptr, "//.", accountFile},
      {nullptr, "relative", accountFile},
  };
  for (const Case& c : cases) {
    // Scoped to the loop body, so each case's variables are restored before the next case sets its
    // own.
    Environment environment;
    environment.Set("XDG_CONFIG_HOME", c.xdg);
    environment.Set("HOME", c.home);
    const fs::path got = DefaultSettingsPath();
    EXPECT_EQ(got, c.want) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    EXPECT_FALSE(got.string().starts_with("/.config"));
  }
}

}  // namespace
}  // namespace quivane
