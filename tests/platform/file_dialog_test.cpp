/*
 * Runs tables of cases through the functions that split a filter string, match file names against
 * it and complete a name with its extension, then shows dialogs that remember their choices.
 * Completion is tried on given lists of names and on a real folder. The dialog tests share a
 * fixture whose headless host plays back scripted answers and records each request, so a test that
 * wants a choice made fills fileAnswers before Show and reads fileDialogsShown and LastChosen
 * after it.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless_host.h"

namespace quivane::platform {
namespace {

using std::filesystem::path;

constexpr const char* kFunctionFilter = "Function(*.FUN)|*.FUN|";
// "状態 ﾌｧｲﾙ (*.DAT)" spelt out in UTF-8 bytes, half-width katakana included, so that the test
// does not depend on how this file's own characters are read.
constexpr const char* kPatternShown =
    "\xE7\x8A\xB6\xE6\x85\x8B \xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99 (*.DAT)";

// Shown texts and pattern lists alternate between bars. A list is split at semicolons, blanks
// trimmed and empty pieces dropped, so "*.BMP; *.DIB ;" gives two patterns. A shown text whose
// list is empty or absent gives no filter at all.
TEST(ParseFileFilter, SplitsShownTextsFromTheirPatterns) {
  struct Case {
    std::string filter;
    std::vector<FileFilter> expected;
  };
  const std::vector<Case> cases = {
      {kFunctionFilter, {{"Function(*.FUN)", {"*.FUN"}}}},
      {std::string(kPatternShown) + "|*.DAT|", {{kPatternShown, {"*.DAT"}}}},
      {"Pictures|*.BMP; *.DIB ;|All files|*.*|",
       {{"Pictures", {"*.BMP", "*.DIB"}}, {"All files", {"*.*"}}}},
      {"Without the last bar|*.A", {{"Without the last bar", {"*.A"}}}},
      {"No patterns||Some|*.S|", {{"Some", {"*.S"}}}},
      {"Only a shown text", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const std::vector<FileFilter> parsed = ParseFileFilter(c.filter);
    // Must stop the test on a mismatch, since the loop below indexes the expected list by the
    // parsed size.
    ASSERT_EQ(parsed.size(), c.expected.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
      EXPECT_EQ(parsed[i].shown, c.expected[i].shown);
      EXPECT_EQ(parsed[i].patterns, c.expected[i].patterns);
    }
  }
}

// One matching pattern is enough, but it must cover the whole name. "*" may stand for nothing,
// while "?" takes exactly one UTF-8 character, however many bytes it has.
TEST(MatchesFilter, GlobsWithoutRegardToCase) {
  struct Case {
    std::vector<std::string> patterns;
    std::string name;
    bool matches;
  };
  // "abcbc" needs a second try at the last star: stopping at the first "c" leaves "bc" over, so
  // the star has to take "cb" for "a*b*c" to match.
  const std::vector<Case> cases = {
      {{"*.FUN"}, "quivane.fun", true},
      {{"*.FUN"}, "QUIVANE.FUN", true},
      {{"*.FUN"}, "Quivane.Fun", true},
      {{"*.fun"}, "QUIVANE.FUN", true},
      {{"*.FUN"}, ".FUN", true},
      {{"*.FUN"}, "quivane.fun.bak", false},
      {{"*.FUN"}, "quivane.funx", false},
      {{"*.FUN"}, "quivanefun", false},
      {{"*.BMP", "*.DIB"}, "sky.dib", true},
      {{"*.BMP", "*.DIB"}, "sky.Bmp", true},
      {{"*.BMP", "*.DIB"}, "sky.png", false},
      {{"?.DAT"}, "a.dat", true},
      {{"?.DAT"}, "ab.dat", false},
      {{"?.DAT"}, ".dat", false},
      {{"?.DAT"}, "\xE7\x8A\xB6.dat", true},    // one character of three bytes
      {{"??.DAT"}, "\xE7\x8A\xB6.dat", false},  // is not three characters, nor two
      {{"?.DAT"}, "\xEF\xBE\x8C.DAT", true},    // a half-width katakana
      {{"a*b*c"}, "aXXbYc", true},
      {{"a*b*c"}, "abcbc", true},
      {{"a*b*c"}, "acb", false},
      {{"*"}, "", true},
      {{"\xEF\xBC\xA1.DAT"}, "\xEF\xBD\x81.DAT", false},  // full-width letters keep their case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchesFilter({"shown", c.patterns}, c.name), c.matches);
  }
}

TEST(WithDefaultExtension, AddsItOnlyToANameWithoutOne) {
  struct Case {
    path chosen;
    std::string ext;
    path expected;
  };
  // Only the last part of the path is asked for an extension, so the dot in "saves.d" does not
  // count. An extension of another kind is kept, and an empty default adds no bare dot.
  const std::vector<Case> cases = {
      {"quivane", "FUN", "quivane.FUN"},
      {"/home/player/state", "DAT", "/home/player/state.DAT"},
      {"quivane.fun", "FUN", "quivane.fun"},
      {"notes.txt", "FUN", "notes.txt"},
      {"/home/player/saves.d/mine", "DAT", "/home/player/saves.d/mine.DAT"},
      {"/home/player/saves.d/mine.dat", "DAT", "/home/player/saves.d/mine.dat"},
      {"quivane", "", "quivane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.string());
    EXPECT_EQ(WithDefaultExtension(c.chosen, c.ext), c.expected);
  }
}

// A name typed without its extension finds the file spelt with it in any case, as the filter
// lists it; the spelling given, then the name as typed, wins over other spellings.
TEST(WithDefaultExtension, FindsTheFileOfThatNameWithoutRegardToCase) {
  struct Case {
    path chosen;
    std::vector<std::string> names;
    path expected;
  };
  // The order of the list does not decide: "quivane.FUN" wins from third place, and "QUIVANE.FUN"
  // is taken although "Quivane.Fun" precedes it. A name typed with an extension stays as typed,
  // even if the folder has it only in another case.
  const std::vector<Case> cases = {
      {"/p/quivane", {"quivane.fun"}, "/p/quivane.fun"},
      {"/p/quivane", {"QUIVANE.FUN", "quivane.fun", "quivane.FUN"}, "/p/quivane.FUN"},
      {"/p/quivane", {"QUIVANE.FUN", "quivane.fun"}, "/p/quivane.fun"},
      {"/p/quivane", {"Quivane.Fun", "QUIVANE.FUN"}, "/p/QUIVANE.FUN"},
      {"/p/mixed", {"Mixed.Fun", "other.txt"}, "/p/Mixed.Fun"},
      {"/p/quivane", {"quivane.funx", "quivane", "quivane.txt", "xquivane.fun"}, "/p/quivane.FUN"},
      {"/p/quivane.FUN", {"quivane.fun"}, "/p/quivane.FUN"},
      {"/p/quivane.txt", {"quivane.fun"}, "/p/quivane.txt"},
      {"mine", {}, "mine.FUN"},
      // Only Latin letters have case, and "?" in a name is no pattern.
      {"/p/\xC3\xA9t\xC3\xA9",
       {"\xC3\x89T\xC3\x89.FUN", "\xC3\xA9T\xC3\xA9.fun"},
       "/p/\xC3\xA9T\xC3\xA9.fun"},
      {"/p/a?", {"ab.fun"}, "/p/a?.FUN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.string());
    EXPECT_EQ(WithDefaultExtension(c.chosen, "FUN", c.names), c.expected);
  }
}

TEST(WithDefaultExtension, LooksInTheChosenFolderOnDisk) {
  const path folder = path(::testing::TempDir()) / "quivane_default_extension";
  // Clears what an interrupted run may have left, which could change the spellings found.
  std::filesystem::remove_all(folder);
  // Makes the folder and, inside it, a directory named like a state file, for the check below.
  std::filesystem::create_directories(folder / "state.dat");
  for (const char* name : {"quivane.fun", "other.Dat"}) std::ofstream(folder / name) << "x";
  EXPECT_EQ(WithDefaultExtensionOnDisk(folder / "Quivane", "FUN"), folder / "quivane.fun");
  EXPECT_EQ(WithDefaultExtensionOnDisk(folder / "other", "DAT"), folder / "other.Dat");
  // A folder is no file to open or replace.
  EXPECT_EQ(WithDefaultExtensionOnDisk(folder / "state", "DAT"), folder / "state.DAT");
  // A folder that does not exist is no error: the name just gets the extension as given.
  EXPECT_EQ(WithDefaultExtensionOnDisk(folder / "gone.d" / "quivane", "FUN"),
            folder / "gone.d" / "quivane.FUN");
  std::filesystem::remove_all(folder);
}

class NoWindows : public Application {
 public:
  explicit NoWindows(Host& host) : Application(host, "Quivane") {}
  void InitMainWindow() override {}
};

// The members are built in this order because the application needs the host and the window needs
// the application. Each test gets a fresh fixture, so neither answers nor remembered choices carry
// over.
class FileDialogs : public ::testing::Test {
 protected:
  HeadlessHost host;
  NoWindows app{host};
  Window owner{app, nullptr, "owner"};
  FileDialog functionOpen{FileDialogKind::Open, kFunctionFilter, "FUN"};
  FileDialog patternSave{FileDialogKind::Save, std::string(kPatternShown) + "|*.DAT|", "DAT"};
};

// Each dialog offers the name last chosen in it, its own and not the other's; a cancel keeps it.
TEST_F(FileDialogs, EachRemembersItsOwnLastChoice) {
  // Each Show uses up one answer in turn, whichever dialog asks, and an empty one is a cancel. The
  // first lacks its extension and comes back as "/games/first.FUN".
  host.fileAnswers = {{path("/games/first")}, {path("state.dat")}, {}, {}, {path("second.FUN")}};
  EXPECT_EQ(functionOpen.Show(app, &owner), path("/games/first.FUN"));
  EXPECT_EQ(patternSave.Show(app, &owner), path("state.dat"));
  EXPECT_EQ(functionOpen.Show(app, &owner), std::nullopt);
  EXPECT_EQ(patternSave.Show(app, nullptr), std::nullopt);
  EXPECT_EQ(functionOpen.Show(app, &owner), path("second.FUN"));
  EXPECT_EQ(functionOpen.LastChosen(), path("second.FUN"));
  EXPECT_EQ(patternSave.LastChosen(), path("state.dat"));

  struct Shown {
    const Window* owner;
    FileDialogKind kind;
    std::string filter;
    std::string defaultExtension;
    path initialFile;
  };
  const std::string patternFilter = std::string(kPatternShown) + "|*.DAT|";
  // The initial file is the choice held before the call. The third request offers
  // "/games/first.FUN", and so does the fifth, because the cancel between them changed nothing.
  const std::vector<Shown> expected = {
      {&owner, FileDialogKind::Open, kFunctionFilter, "FUN", ""},
      {&owner, FileDialogKind::Save, patternFilter, "DAT", ""},
      {&owner, FileDialogKind::Open, kFunctionFilter, "FUN", "/games/first.FUN"},
      {nullptr, FileDialogKind::Save, patternFilter, "DAT", "state.dat"},
      {&owner, FileDialogKind::Open, kFunctionFilter, "FUN", "/games/first.FUN"},
  };
  ASSERT_EQ(host.fileDialogsShown.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const FileDialogRequest& shown = host.fileDialogsShown[i];
    EXPECT_EQ(shown.owner, expected[i].owner);
    EXPECT_EQ(shown.kind, expected[i].kind);
    EXPECT_EQ(shown.filter, expected[i].filter);
    EXPECT_EQ(shown.defaultExtension, expected[i].defaultExtension);
    EXPECT_EQ(shown.initialFile, expected[i].initialFile);
  }
}

// Running out of answers counts as a cancel, yet the request is still recorded, unlike when the
// program is ending.
TEST_F(FileDialogs, WithoutAScriptTheDialogIsCancelled) {
  EXPECT_EQ(functionOpen.Show(app, &owner), std::nullopt);
  ASSERT_EQ(host.fileDialogsShown.size(), 1u);
  EXPECT_EQ(functionOpen.LastChosen(), path());
}

// While the program is being ended no dialog opens, and the choice it would have had is unused.
TEST_F(FileDialogs, NoneOpensWhileTheProgramIsEnding) {
  host.fileAnswers = {{path("state.dat")}};
  app.EndFromOutside();
  EXPECT_EQ(patternSave.Show(app, &owner), std::nullopt);
  EXPECT_TRUE(host.fileDialogsShown.empty());
  // The answer is still queued, which shows that Show returned without asking the host for it.
  EXPECT_EQ(host.fileAnswers.size(), 1u);
  EXPECT_EQ(patternSave.LastChosen(), path());
}

}  // namespace
}  // namespace quivane::platform
