// The file commands in the running program: pattern files from the File menu, function files
// from the Function menu, and the default function file at start-up, through scripted file
// dialogs and real files in a scratch folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "mainwin/commands.h"
#include "platform/atomic_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/panel_looks.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;
using quivane::testing::FileBytes;
using quivane::testing::HeadlessProgram;
using quivane::testing::WriteFileBytes;
namespace fs = std::filesystem;

constexpr std::string_view kBadFormat = "フォーマット異常です。\n";
constexpr std::string_view kPatternFilter = "状態 ﾌｧｲﾙ (*.DAT)|*.DAT|";
constexpr std::string_view kFunctionFilter = "Function(*.FUN)|*.FUN|";
constexpr std::string_view kHeader = "[version]\r\n1.10\r\n";

// The sticker line a grid is saved as: "1" + colour, faces separated by commas.
std::string StickerLine(const StickerGrid& grid) {
  std::string line;
  for (int f = 0; f < kFaceCount; ++f) {
    for (int k = 0; k < kStickersPerFace; ++k) line += static_cast<char>('1' + grid[f][k]);
    line += f < kFaceCount - 1 ? "," : "\r\n";
  }
  return line;
}

class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() : p("[QUIVANE]\npit=5\ndialog=0\n") {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
  }

  // The player picks `file` in the next dialog, then the command runs.
  void ChooseFile(unsigned command, const fs::path& file) {
    p.host.fileAnswers.push_back({file});
    ASSERT_TRUE(p.host.ChooseMenuItem(command));
    p.Run();
  }
  const CubeModel& Cube() { return p.Cube(); }
  const GameState& Game() { return p.State(); }
  Colour MapCell(int face, int index) {
    const Rect& cell = p.Layout().StickerMap[face][index];
    return p.app->Main().Surface().PixelAt(cell.left + 3, cell.top + 3);
  }
  Colour FaceColour(int colour) {
    const ColourTriple c = kDefaultFaceColours[colour];
    return Colour::Rgb(c.r, c.g, c.b);
  }

  HeadlessProgram p;
};

// What is saved is the grid as it stands; a turn and an Open give it back exactly, and the
// sticker map and the cube view show it. Each dialog offers the name last chosen in it.
TEST_F(FileCommandsTest, SaveTurnOpenGivesBackTheSavedPattern) {
  p.Shuffle(12u);
  const StickerGrid saved = Cube().Sticker();
  ChooseFile(kSavePatternCommand, p.folder / "state");
  const fs::path file = p.folder / "state.DAT";
  EXPECT_EQ(FileBytes(file), std::string(kHeader) + "[pat]\r\n" + StickerLine(saved));
  ASSERT_EQ(p.host.fileDialogsShown.size(), 1u);
  const FileDialogRequest& asked = p.host.fileDialogsShown[0];
  EXPECT_EQ(asked.kind, FileDialogKind::Save);
  EXPECT_EQ(asked.filter, kPatternFilter);
  EXPECT_EQ(asked.defaultExtension, "DAT");
  EXPECT_EQ(asked.owner, &p.app->Main());

  p.Key('q');
  p.Run();
  ASSERT_NE(Cube().Sticker(), saved);
  const int viewPaints = p.ViewPaints();
  ChooseFile(kOpenPatternCommand, file);
  EXPECT_EQ(Cube().Sticker(), saved);
  EXPECT_GT(p.ViewPaints(), viewPaints) << "the cube view shows the loaded cube";
  EXPECT_EQ(MapCell(2, 4), FaceColour(saved[2][4]));
  EXPECT_EQ(MapCell(1, 0), FaceColour(saved[1][0]));
  EXPECT_EQ(p.host.fileDialogsShown[1].kind, FileDialogKind::Open);
  EXPECT_EQ(p.host.fileDialogsShown[1].initialFile, fs::path()) << "its own dialog";
  EXPECT_TRUE(p.host.boxesShown.empty());

  ChooseFile(kSavePatternCommand, file);
  EXPECT_EQ(p.host.fileDialogsShown[2].initialFile, file);
}

// A file refused for its format leaves the cube exactly as it was, bodies included.
TEST_F(FileCommandsTest, ABadPatternFileIsRefusedAndTheCubeKept) {
  const std::string solved = StickerLine(CubeModel().Sticker());
  std::string badByte = solved;
  badByte[3] = '7';
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no [pat] line", std::string(kHeader) + "[Pat]\r\n" + solved},
      {"an empty line after the marker", std::string(kHeader) + "[pat]\r\n\r\n" + solved},
      {"a sticker byte outside 1-6", std::string(kHeader) + "[pat]\r\n" + badByte},
      {"cut short", std::string(kHeader) + "[pat]\r\n" + solved.substr(0, 40)},
  };
  p.Shuffle(13u);
  const CubeModel before = Cube();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p.host.boxesShown.clear();
    WriteFileBytes(p.folder / "bad.DAT", c.bytes);
    ChooseFile(kOpenPatternCommand, p.folder / "bad.DAT");
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text, kBadFormat);
    EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
    EXPECT_EQ(p.host.boxesShown[0].owner, &p.app->Main());
    EXPECT_EQ(Cube(), before);
  }
  // Other separators, and a comment after the marker, are fine.
  std::string semicolons = solved;
  for (char& c : semicolons)
    if (c == ',') c = ';';
  WriteFileBytes(p.folder / "ok.DAT", std::string(kHeader) + "[pat] mine\r\n" + semicolons);
  p.host.boxesShown.clear();
  ChooseFile(kOpenPatternCommand, p.folder / "ok.DAT");
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Cube(), CubeModel());
}

// A file that is not there, or a cancelled dialog, changes nothing and says nothing; during
// automatic play neither command even shows its dialog.
TEST_F(FileCommandsTest, NothingHappensWithoutAFileOrDuringAutomaticPlay) {
  p.Shuffle(14u);
  const CubeModel before = Cube();
  ChooseFile(kOpenPatternCommand, p.folder / "missing.DAT");
  fs::create_symlink("nowhere.DAT", p.folder / "dangling.DAT");
  ChooseFile(kOpenPatternCommand, p.folder / "dangling.DAT");
  p.host.fileAnswers.push_back({std::nullopt});
  ASSERT_TRUE(p.host.ChooseMenuItem(kOpenPatternCommand));
  p.Run();
  EXPECT_EQ(p.host.fileDialogsShown.size(), 3u);
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Cube(), before);

  p.StartSolver();
  ChooseFile(kSavePatternCommand, p.folder / "x.DAT");
  p.StartSolver();
  ChooseFile(kOpenPatternCommand, p.folder / "x.DAT");
  EXPECT_EQ(p.host.fileDialogsShown.size(), 3u);
  EXPECT_FALSE(fs::exists(p.folder / "x.DAT"));
}

// The loaded grid waits for a turn under way, so the rest of that turn never acts on it.
TEST_F(FileCommandsTest, APatternOpenedDuringATurnWaitsForIt) {
  const StickerGrid pattern = quivane::testing::Scrambled(15).Sticker();
  WriteFileBytes(p.folder / "p.DAT", std::string(kHeader) + "[pat]\r\n" + StickerLine(pattern));
  p.Key('e');
  p.app->PumpStep();
  ASSERT_TRUE(Game().Turn.TurnAnimating());
  ChooseFile(kOpenPatternCommand, p.folder / "p.DAT");
  EXPECT_EQ(Cube().Sticker(), pattern);
  EXPECT_FALSE(Game().Turn.TurnAnimating());
}

// The loaded grid is not put on a reset cube: a position whose colours name no cubie keeps the
// cubie the turns had brought there.
TEST_F(FileCommandsTest, APatternNamingNoCubieKeepsWhatTheTurnsLeftThere) {
  for (char key : {'r', 'u'}) {
    p.Key(key);
    p.Run();
  }
  const CubeModel turned = Cube();
  ASSERT_NE(turned.GetCubieAt(1), 1);
  const StickerGrid grid = quivane::testing::WithNamelessEdgeAtPosition1(turned.Sticker());
  WriteFileBytes(p.folder / "p.DAT", std::string(kHeader) + "[pat]\r\n" + StickerLine(grid));
  ChooseFile(kOpenPatternCommand, p.folder / "p.DAT");
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Cube().Sticker(), grid);
  EXPECT_EQ(Cube().GetCubieAt(1), turned.GetCubieAt(1));
  EXPECT_TRUE(quivane::testing::MapShows(p.app->Main().Surface(), p.Layout(), grid))
      << "the sticker map shows the grid at once";
}

// A save that fails keeps the old file byte for byte, says so naming the file, and leaves the
// slots counted as unsaved.
TEST_F(FileCommandsTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  const fs::path functions = p.folder / "mine.FUN";
  const fs::path pattern = p.folder / "mine.DAT";
  WriteFileBytes(functions, "old functions");
  WriteFileBytes(pattern, "old pattern");
  p.ModifyFunctions();
  for (const auto& [command, file, old] :
       {std::tuple{kSaveFunctionsCommand, functions, "old functions"},
        std::tuple{kSavePatternCommand, pattern, "old pattern"}}) {
    SCOPED_TRACE(file.string());
    p.host.boxesShown.clear();
    p.host.files.FailNext(FileCall::Write, ENOSPC);
    ChooseFile(command, file);
    EXPECT_EQ(FileBytes(file), old);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_NE(box.text.find(file.string()), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("ディスクの空き容量が足りません"), std::string::npos) << box.text;
    EXPECT_EQ(box.icon, Icon::Stop);
  }
  EXPECT_TRUE(Game().Recorder.FunctionsModified);
  ChooseFile(kSaveFunctionsCommand, functions);
  EXPECT_FALSE(Game().Recorder.FunctionsModified) << "the next save succeeded";
}

// Function > Save writes slots up to the last that holds moves; Function > Open replaces all
// fifteen, leaves a recording and the unsaved mark alone, and refuses a file without its marker.
// A name chosen without its extension finds the file whatever the extension's case, in the
// headless host as in the real dialog.
TEST_F(FileCommandsTest, ANameWithoutItsExtensionFindsTheFileInAnyCase) {
  WriteFileBytes(p.folder / "mine.fun", std::string(kHeader) + "[function]\r\n\r\n2f,3r\r\n");
  ChooseFile(kOpenFunctionsCommand, p.folder / "mine");
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Game().List.MoveLists[1][1], 11);
}

TEST_F(FileCommandsTest, FunctionFilesSaveAndOpen) {
  p.EmptySlots();
  p.FillSlot(4, {0, 10, 21});
  const MoveListSet& lists = Game().List.MoveLists;
  ChooseFile(kSaveFunctionsCommand, p.folder / "four");
  const fs::path file = p.folder / "four.FUN";
  EXPECT_EQ(FileBytes(file), std::string(kHeader) + "[function]\r\n\r\n\r\n\r\n\r\n1f,2r,ar\r\n");
  EXPECT_EQ(p.host.fileDialogsShown[0].filter, kFunctionFilter);
  EXPECT_EQ(p.host.fileDialogsShown[0].defaultExtension, "FUN");

  const MoveListSet saved = lists;
  p.FillSlot(0, {5});
  p.ModifyFunctions();
  p.Ask(request::StartRecording{});
  ChooseFile(kOpenFunctionsCommand, file);
  EXPECT_EQ(lists, saved);
  EXPECT_TRUE(Game().Recorder.Recording);
  EXPECT_TRUE(Game().Recorder.FunctionsModified);

  WriteFileBytes(p.folder / "bad.FUN", std::string(kHeader) + "[Function]\r\n1f\r\n");
  ChooseFile(kOpenFunctionsCommand, p.folder / "bad.FUN");
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, kBadFormat);
  EXPECT_EQ(lists, saved);
}

// Every function button takes the look of its new slot as soon as the file is read, drawn
// straight onto the window: no repaint of the panel comes to do it. The default file filled
// every slot at the start.
TEST_F(FileCommandsTest, OpeningFunctionsShowsEveryButtonsNewSlot) {
  const auto shows = [&](int slot, const char* look) {
    return quivane::testing::ShowsLook(p.app->Main().Surface(), p.Layout().FunctionButtons[slot],
                                       look);
  };
  for (int i = 0; i < kFunctionSlotCount; ++i) ASSERT_TRUE(shows(i, "Btn0")) << i;
  using Slots = std::map<int, std::string>;  // the filled slots' lines
  const Slots files[] = {
      {{0, "1f,cr"}, {3, "9r"}, {14, "bf"}}, {{1, "2f"}, {2, "ar,af"}, {13, "cf"}}, {}};
  for (const Slots& filled : files) {
    std::string bytes = std::string(kHeader) + "[function]\r\n";
    for (int i = 0; i < kFunctionSlotCount; ++i)
      bytes += (filled.contains(i) ? filled.at(i) : "") + "\r\n";
    WriteFileBytes(p.folder / "some.FUN", bytes);
    ChooseFile(kOpenFunctionsCommand, p.folder / "some.FUN");
    for (int i = 0; i < kFunctionSlotCount; ++i)
      EXPECT_TRUE(shows(i, filled.contains(i) ? "Btn0" : "Func0"))
          << "slot " << i << " of a file with " << filled.size() << " filled";
  }
}

// Slots opened while a slot plays wait for the cube to stand still: the list plays its own moves
// to the end, not the new slot's, then the new slots are in and every button shows its own.
TEST_F(FileCommandsTest, FunctionsOpenedWhileASlotPlaysWaitForItsEnd) {
  const auto shows = [&](int slot, const char* look) {
    return quivane::testing::ShowsLook(p.app->Main().Surface(), p.Layout().FunctionButtons[slot],
                                       look);
  };
  p.EmptySlots();
  p.FillSlot(2, {0, 4, 19});
  CubeModel played;
  for (int move : {0, 4, 19}) played.CommitTurn(move);
  std::string bytes = std::string(kHeader) + "[function]\r\n";
  for (int i = 0; i < kFunctionSlotCount; ++i)
    bytes += std::string(i == 2 ? "9r,9r,9r" : i == 5 ? "1f" : "") + "\r\n";
  WriteFileBytes(p.folder / "new.FUN", bytes);
  const MoveListSet& lists = Game().List.MoveLists;
  const MoveList before = lists[2];

  p.Ask(request::PlayFunction{2});
  p.app->PumpStep();
  ASSERT_TRUE(Game().List.ListPlaying());
  p.host.fileAnswers.push_back({p.folder / "new.FUN"});
  ASSERT_TRUE(p.host.ChooseMenuItem(kOpenFunctionsCommand));
  while (p.host.fileDialogsShown.empty() && p.app->PumpStep()) {
  }
  ASSERT_EQ(p.host.fileDialogsShown.size(), 1u);
  EXPECT_TRUE(Game().List.ListPlaying());
  EXPECT_EQ(lists[2], before) << "held while the list plays";
  p.Run();

  EXPECT_FALSE(Game().Turn.TurnAnimating());
  EXPECT_EQ(Cube().Sticker(), played.Sticker()) << "the list played its own moves";
  EXPECT_EQ(lists[2][0], 17);
  EXPECT_EQ(lists[5][0], 0);
  for (int i = 0; i < kFunctionSlotCount; ++i)
    EXPECT_TRUE(shows(i, i == 2 || i == 5 ? "Btn0" : "Func0")) << "slot " << i;
}

// With no function file, or one without its marker, the program starts with empty slots after
// saying so; the file the build puts beside the program fills all fifteen.
TEST(DefaultFunctions, LoadedAtStartUpOrReported) {
  HeadlessProgram p;
  EXPECT_TRUE(p.host.boxesShown.empty());
  for (int i = 0; i < kFunctionSlotCount; ++i)
    EXPECT_GE(p.State().List.MoveLists[i][0], 0) << "slot " << i;

  p.functionFolders = {p.folder};
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {nullptr, "Error: quivane.funがオープンできない"},
      {"[version]\r\n1.10\r\n1f,2f\r\n", "Error: フォーマットが違います"},
  };
  for (const auto& c : cases) {
    if (c.bytes) WriteFileBytes(p.folder / "quivane.fun", c.bytes);
    p.host.boxesShown.clear();
    p.Restart();
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text, c.message);
    EXPECT_EQ(p.host.boxesShown[0].owner, nullptr);
    EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
    EXPECT_EQ(p.State().List.MoveLists, EmptyMoveLists());
    EXPECT_FALSE(p.State().Recorder.FunctionsModified);
  }
}

// Outside files on their way in and out: their size limit, saves that fail, and places where a
// save would put a regular file instead of something else.

// `bytes`, filled up with comment bytes after what the readers look at to `size` bytes.
std::string PaddedTo(std::string bytes, std::size_t size) {
  bytes.resize(size, 'x');
  return bytes;
}

constexpr std::size_t kOneMiB = 1 << 20;

// A pattern file, a function file and the default function file are each read at 1 MiB and not
// a byte more, silently for the player's, with its message for the default one.
TEST_F(FileCommandsTest, OutsideFilesOfAtMostOneMiBAreRead) {
  const StickerGrid pattern = quivane::testing::Scrambled(16).Sticker();
  const std::string patternFile = std::string(kHeader) + "[pat]\r\n" + StickerLine(pattern);
  // "[" ends the reading of slot lines, so the padding is never read as moves.
  const std::string functionFile = std::string(kHeader) + "[function]\r\n1f,2r\r\n[";
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "a byte over 1 MiB" : "exactly 1 MiB");
    const std::size_t size = kOneMiB + (over ? 1 : 0);
    p.Ask(request::Reset{.now = true});
    WriteFileBytes(p.folder / "big.DAT", PaddedTo(patternFile, size));
    ChooseFile(kOpenPatternCommand, p.folder / "big.DAT");
    EXPECT_EQ(Cube().Sticker(), over ? CubeModel().Sticker() : pattern);

    p.EmptySlots();
    WriteFileBytes(p.folder / "big.FUN", PaddedTo(functionFile, size));
    ChooseFile(kOpenFunctionsCommand, p.folder / "big.FUN");
    EXPECT_EQ(Game().List.MoveLists[0][1], over ? -1 : 10);
    EXPECT_EQ(p.host.boxesShown.size(), over ? 2u : 0u) << "each refusal says why";
    p.host.boxesShown.clear();

    WriteFileBytes(p.folder / "quivane.fun", PaddedTo(functionFile, size));
    p.functionFolders = {p.folder};
    p.Restart();
    EXPECT_EQ(p.State().List.MoveLists[0][1], over ? -1 : 10);
    if (over) {
      ASSERT_EQ(p.host.boxesShown.size(), 1u);
      EXPECT_EQ(p.host.boxesShown[0].text, "Error: quivane.funがオープンできない");
    } else {
      EXPECT_TRUE(p.host.boxesShown.empty());
    }
    p.host.boxesShown.clear();
  }
}

// The game goes on after a failed save or open: the player can still turn the cube, and the
// settings are written at the end of the run.
void ExpectTheGamePlaysOn(HeadlessProgram& p) {
  const StickerGrid before = p.Cube().Sticker();
  p.Key('q');
  p.Run();
  EXPECT_NE(p.Cube().Sticker(), before) << "the cube still turns";
  p.app->Options.Pit = 1;
  p.app.reset();
  EXPECT_NE(FileBytes(p.SettingsFile()).find("pit=1\n"), std::string::npos)
      << FileBytes(p.SettingsFile());
}

// Saving onto a loop of links tells the player why and leaves both links as they were; so does
// opening one.
TEST_F(FileCommandsTest, ALoopOfLinksIsRefusedAndTheGamePlaysOn) {
  for (const auto& [command, name, other] : {std::tuple{kSaveFunctionsCommand, "a.FUN", "b.FUN"},
                                             std::tuple{kSavePatternCommand, "a.DAT", "b.DAT"}}) {
    SCOPED_TRACE(name);
    const fs::path file = p.folder / name;
    fs::create_symlink(other, file);
    fs::create_symlink(name, p.folder / other);
    p.host.boxesShown.clear();
    ChooseFile(command, file);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text,
              "ファイルを保存できませんでした。\n" + file.string() +
                  "\nシンボリックリンクが循環しているか、多すぎます（Too many levels of symbolic "
                  "links）。");
    EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
    EXPECT_EQ(fs::read_symlink(file), other);
    EXPECT_EQ(fs::read_symlink(p.folder / other), name);
  }
  p.host.boxesShown.clear();
  const MoveListSet lists = Game().List.MoveLists;
  ChooseFile(kOpenFunctionsCommand, p.folder / "a.FUN");
  ChooseFile(kOpenPatternCommand, p.folder / "a.DAT");
  EXPECT_TRUE(p.host.boxesShown.empty()) << "a file that cannot be opened is passed over";
  EXPECT_EQ(Game().List.MoveLists, lists);
  ExpectTheGamePlaysOn(p);
}

// A folder the player may not search: the look at the file fails, so the save is refused with
// its reason, and no claim about an old file the program could not see; an open of a file that
// cannot be opened passes over it without a word.
TEST_F(FileCommandsTest, AFolderThatMayNotBeSearchedIsRefusedAndTheGamePlaysOn) {
  const fs::path locked = p.folder / "locked";
  fs::create_directory(locked);
  WriteFileBytes(locked / "old.FUN", std::string(kHeader) + "[function]\r\n1f\r\n");
  p.host.files.unsearchable = {locked};
  for (const auto& [command, file] : {std::tuple{kSaveFunctionsCommand, locked / "old.FUN"},
                                      std::tuple{kSavePatternCommand, locked / "new.DAT"}}) {
    SCOPED_TRACE(file.string());
    p.host.boxesShown.clear();
    ChooseFile(command, file);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text,
              "ファイルを保存できませんでした。\n" + file.string() +
                  "\n書き込みが許可されていません（Permission denied）。");
  }
  EXPECT_EQ(FileBytes(locked / "old.FUN"), std::string(kHeader) + "[function]\r\n1f\r\n");
  EXPECT_FALSE(fs::exists(locked / "new.DAT"));
  p.host.boxesShown.clear();
  const MoveListSet lists = Game().List.MoveLists;
  ChooseFile(kOpenFunctionsCommand, locked / "old.FUN");
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Game().List.MoveLists, lists);
  ExpectTheGamePlaysOn(p);
}

// A failed save tells of the old file, kept as it was, only when there was one: whole texts,
// so that a line added always, or never, shows.
TEST_F(FileCommandsTest, AFailedSaveTellsOfTheOldFileOnlyWhenThereWasOne) {
  WriteFileBytes(p.folder / "old.FUN", "old functions");
  WriteFileBytes(p.folder / "old.DAT", "old pattern");
  const struct {
    unsigned command;
    const char* name;
    bool existed;
  } cases[] = {
      {kSaveFunctionsCommand, "old.FUN", true},
      {kSaveFunctionsCommand, "new.FUN", false},
      {kSavePatternCommand, "old.DAT", true},
      {kSavePatternCommand, "new.DAT", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = p.folder / c.name;
    p.host.boxesShown.clear();
    p.host.files.FailNext(FileCall::Write, ENOSPC);
    ChooseFile(c.command, file);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text,
              "ファイルを保存できませんでした。\n" + file.string() +
                  "\nディスクの空き容量が足りません（No space left on device）。" +
                  (c.existed ? "\n元のファイルは変更されていません。" : ""));
    EXPECT_EQ(fs::exists(file), c.existed);
  }
  EXPECT_EQ(FileBytes(p.folder / "old.FUN"), "old functions");
  EXPECT_EQ(FileBytes(p.folder / "old.DAT"), "old pattern");
}

// The player said yes to replacing a FIFO or a link to a character device: the save is refused
// naming the file, and the FIFO stays a FIFO, the link a link to the device. The device is one
// of the test's own, made like /dev/null, so that a save that went wrong replaces only that.
TEST_F(FileCommandsTest, AFifoOrALinkToADeviceIsLeftAsItIs) {
  const fs::path pipe = p.folder / "pipe.FUN";
  const fs::path device = p.folder / "null";
  const fs::path link = p.folder / "null.DAT";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  fs::create_symlink(device, link);
  const struct {
    unsigned command;
    fs::path file;
    std::string place;
  } cases[] = {
      {kSaveFunctionsCommand, pipe,
       pipe.string() + "\n通常のファイルではなく、名前付きパイプ（FIFO）です。"},
      {kSavePatternCommand, link,
       link.string() + "\n（リンク先: " + device.string() +
           "）\n通常のファイルではなく、キャラクターデバイスです。"},
  };
  p.ModifyFunctions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    p.host.boxesShown.clear();
    ChooseFile(c.command, c.file);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text, "ファイルを保存できませんでした。\n" + c.place +
                                             "\n元のファイルは変更されていません。");
    EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_EQ(fs::read_symlink(link), device);
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
  EXPECT_EQ(std::distance(fs::directory_iterator(p.folder), fs::directory_iterator()), 4)
      << "the settings, the FIFO, the device and the link; nothing else";
  EXPECT_EQ(Game().Recorder.FunctionsModified, 1);
}

// A chosen file that is there but cannot be read is refused with its reason, word for word,
// and the cube and the buttons stay as they were: one over 1 MiB, a FIFO (which is never
// opened, so nothing blocks), a folder, and links to character devices like /dev/zero and
// /dev/urandom, made here so that nothing touches the real ones.
TEST_F(FileCommandsTest, AnOpenOfAFileThatCannotBeReadSaysWhy) {
  const fs::path big = p.folder / "big.FUN";
  WriteFileBytes(big, PaddedTo(std::string(kHeader) + "[function]\r\n1f\r\n[", kOneMiB + 1));
  const fs::path pipe = p.folder / "pipe.DAT";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(p.folder / "folder.FUN");
  const fs::path zero = p.folder / "zero", random = p.folder / "urandom";
  ASSERT_EQ(::mknod(zero.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), 0);
  ASSERT_EQ(::mknod(random.c_str(), S_IFCHR | 0666, ::makedev(1, 9)), 0);
  fs::create_symlink(zero, p.folder / "zero.FUN");
  fs::create_symlink(random, p.folder / "urandom.DAT");
  const std::string heading = "ファイルを読み込めません。\n";
  const struct {
    unsigned command;
    fs::path file;
    std::string text;
  } cases[] = {
      {kOpenFunctionsCommand, big,
       heading + big.string() +
           "\nファイルが大きすぎます（1048577 バイト。上限は 1048576 バイトです）。"},
      {kOpenPatternCommand, pipe,
       heading + pipe.string() + "\n通常のファイルではなく、名前付きパイプ（FIFO）です。"},
      {kOpenFunctionsCommand, p.folder / "folder.FUN",
       heading + (p.folder / "folder.FUN").string() + "\n通常のファイルではなく、フォルダーです。"},
      {kOpenFunctionsCommand, p.folder / "zero.FUN",
       heading + (p.folder / "zero.FUN").string() + "\n（リンク先: " + zero.string() +
           "）\n通常のファイルではなく、キャラクターデバイスです。"},
      {kOpenPatternCommand, p.folder / "urandom.DAT",
       heading + (p.folder / "urandom.DAT").string() + "\n（リンク先: " + random.string() +
           "）\n通常のファイルではなく、キャラクターデバイスです。"},
  };
  p.Shuffle(9u);
  const CubeModel cube = Cube();
  const MoveListSet lists = Game().List.MoveLists;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    p.host.boxesShown.clear();
    ChooseFile(c.command, c.file);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text, c.text);
    EXPECT_EQ(p.host.boxesShown[0].icon, Icon::Stop);
    EXPECT_EQ(p.host.boxesShown[0].buttons, Buttons::Ok);
  }
  EXPECT_EQ(Cube(), cube);
  EXPECT_EQ(Game().List.MoveLists, lists);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  ExpectTheGamePlaysOn(p);
}

// The default function file behind a loop of links is one that cannot be opened.
TEST(DefaultFunctions, BehindALoopOfLinksItCannotBeOpened) {
  HeadlessProgram p;
  fs::create_symlink("other", p.folder / "quivane.fun");
  fs::create_symlink("quivane.fun", p.folder / "other");
  p.functionFolders = {p.folder};
  p.host.boxesShown.clear();
  p.Restart();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "Error: quivane.funがオープンできない");
  EXPECT_EQ(p.State().List.MoveLists, EmptyMoveLists());
}

}  // namespace
}  // namespace quivane
