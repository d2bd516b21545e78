// The statistics window's side in the whole program: opened by its key and its menu item,
// following the solves recorded while open, and its actions carried out on the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwin/commands.h"
#include "platform/messages.h"
#include "solves/solve_csv.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::KeyModifiers;
using Action = platform::StatisticsSource::Action;
using testing::HeadlessProgram;

constexpr std::string_view kMoveKeys = "QWERTYUIOASDFGHJKLZXCVBN";

void Turn(HeadlessProgram& p, int move) {
  p.Key(kMoveKeys[static_cast<std::size_t>(move)]);
  p.host.AdvanceClockAndRun(3000);
}

// Two quarter turns from solved: moves 0 then 4.
StickerGrid Scrambled() {
  CubeModel cube;
  cube.TurnAtOnce(0);
  cube.TurnAtOnce(4);
  return cube.Sticker();
}

// Solved by keys in two turns; then begun again and given up after one, by a shuffle.
void SolveAndGiveUp(HeadlessProgram& p) {
  p.SetGrid(Scrambled(), false);
  p.Run();
  Turn(p, InverseMove(4));
  Turn(p, InverseMove(0));
  p.SetGrid(Scrambled(), false);
  p.Run();
  Turn(p, InverseMove(4));
  p.Shuffle(7);
  p.Run();
}

void Chord(HeadlessProgram& p, char key) {
  p.host.PressKey(p.View(), static_cast<unsigned char>(key), KeyModifiers::Control);
  p.Run();
}

// The window the host shows; a test whose window is not open fails there.
platform::StatisticsSource& Window(HeadlessProgram& p) {
  if (p.host.statistics == nullptr) throw std::runtime_error("the statistics window is not open");
  return *p.host.statistics;
}

std::size_t Kept(HeadlessProgram& p) {
  return p.app->Solves().NewestFirst().size();
}

TEST(StatisticsWindow, CtrlTAndTheMenuItemOpenItBesideTheGame) {
  HeadlessProgram p;
  p.Run();
  SolveAndGiveUp(p);
  Chord(p, 'T');
  EXPECT_EQ(p.host.statisticsShown, 1);
  EXPECT_EQ(p.host.statisticsOwner, &p.app->Main());
  EXPECT_EQ(Window(p).RowCount(), 2);

  p.host.menuChoices.push_back({kStatisticsCommand});
  p.host.PressKey(p.View(), platform::VK_APPS);
  p.Run();
  EXPECT_EQ(p.host.statisticsShown, 2);
  // Other Ctrl chords do not open it.
  Chord(p, 'R');
  EXPECT_EQ(p.host.statisticsShown, 2);
}

// Read again when a solve ends while it is open; not before it was ever opened.
TEST(StatisticsWindow, FollowsASolveRecordedWhileOpen) {
  HeadlessProgram p;
  p.Run();
  SolveAndGiveUp(p);
  EXPECT_EQ(p.host.statisticsReread, 0);
  Chord(p, 'T');
  ASSERT_EQ(Window(p).RowCount(), 2);
  p.host.AdvanceClock(1000);
  p.SetGrid(Scrambled(), false);
  p.Run();
  Turn(p, InverseMove(4));
  p.host.AdvanceClock(5000);
  Turn(p, InverseMove(0));
  EXPECT_EQ(p.host.statisticsReread, 1);
  ASSERT_EQ(Window(p).RowCount(), 3);
  // The test's clock moves the game's time only: the rows' dates are not in the order made.
  std::vector<std::string> times;
  for (int row = 0; row < 3; ++row) times.push_back(Window(p).Cell(row, 1));
  std::sort(times.begin(), times.end());
  EXPECT_EQ(times, (std::vector<std::string>{"0:03.00", "0:08.00", "DNF"}));
  EXPECT_EQ(Window(p).Figures()[0].value, "0:03.00");
  EXPECT_EQ(Window(p).Figures()[5].value, "0:05.50");
}

// The solve's start as one change of the whole cube: one undo takes it back.
TEST(StatisticsWindow, TryAgainLoadsTheStartAsOneUndoStep) {
  HeadlessProgram p;
  p.Run();
  SolveAndGiveUp(p);
  const StickerGrid shuffled = p.Cube().Sticker();
  Chord(p, 'T');
  Window(p).Act(Action::TryAgain, 1);  // the solved one
  p.Run();
  EXPECT_EQ(p.Cube().Sticker(), Scrambled());
  EXPECT_TRUE(p.Game().CanUndo());
  Chord(p, 'Z');
  EXPECT_EQ(p.Cube().Sticker(), shuffled);
}

// Played through the turn loop in automatic mode to where the solve ended, as no solve of the
// player's; the whole replay is one undo step.
TEST(StatisticsWindow, ReplayPlaysTheTurnsToTheSolvesEnd) {
  struct Case {
    int row;
    StickerGrid end;
  };
  CubeModel halfway;
  halfway.TurnAtOnce(0);
  const Case cases[] = {{0, halfway.Sticker()}, {1, CubeModel().Sticker()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    HeadlessProgram p;
    p.Run();
    SolveAndGiveUp(p);
    Chord(p, 'T');
    const StickerGrid before = p.Cube().Sticker();
    Window(p).Act(Action::Replay, c.row);
    EXPECT_TRUE(p.Game().AutoMode());
    EXPECT_FALSE(Window(p).Enabled(Action::Replay, c.row));
    EXPECT_EQ(p.host.statisticsActionsUpdated, 1);
    EXPECT_EQ(p.Cube().Sticker(), Scrambled());
    // The keys are locked out meanwhile.
    p.Key(kMoveKeys[7]);
    for (int i = 0; i < 50 && p.Game().AutoMode(); ++i) p.host.AdvanceClockAndRun(500);
    EXPECT_FALSE(p.Game().AutoMode());
    // The window's buttons are read again as it ends.
    EXPECT_EQ(p.host.statisticsActionsUpdated, 2);
    EXPECT_TRUE(Window(p).Enabled(Action::Replay, c.row));
    EXPECT_EQ(p.Cube().Sticker(), c.end);
    EXPECT_FALSE(p.Game().SolveRunning());
    // The replay is kept as no solve.
    EXPECT_EQ(Kept(p), 2u);
    Chord(p, 'Z');
    EXPECT_EQ(p.Cube().Sticker(), before);
  }
}

// More turns than one list holds go on in the lists after it; a turn code that is none is
// passed over.
TEST(StatisticsWindow, ReplayPlaysALongSolveWhole) {
  HeadlessProgram p;
  p.Run();
  StoredSolve longOne;
  longOne.startedUnixMs = 1'000;
  longOne.timeMs = 60'000;
  longOne.start = Scrambled();
  longOne.turns.assign(70, 2);
  longOne.turns[40] = 99;
  ASSERT_TRUE(p.app->Solves().Store().Add(longOne));
  Chord(p, 'T');
  Window(p).Act(Action::Replay, 0);
  for (int i = 0; i < 200 && p.Game().AutoMode(); ++i) p.host.AdvanceClockAndRun(500);
  EXPECT_FALSE(p.Game().AutoMode());
  CubeModel end;
  end.SetStickers(Scrambled());
  end.TurnAtOnce(2);  // 69 quarter turns of one layer: one
  EXPECT_EQ(p.Cube().Sticker(), end.Sticker());
}

TEST(StatisticsWindow, ExportWritesTheCsvWhereTheDialogSays) {
  HeadlessProgram p;
  p.Run();
  SolveAndGiveUp(p);
  Chord(p, 'T');
  p.host.fileAnswers.push_back({p.folder / "times"});
  Window(p).Act(Action::Export, std::nullopt);
  ASSERT_EQ(p.host.fileDialogsShown.size(), 1u);
  EXPECT_EQ(p.host.fileDialogsShown[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(testing::FileBytes(p.folder / "times.csv"), SolvesCsv(p.app->Solves().NewestFirst()));
  // Cancelled: nothing written, nothing said.
  fs::remove(p.folder / "times.csv");
  Window(p).Act(Action::Export, std::nullopt);
  EXPECT_FALSE(fs::exists(p.folder / "times.csv"));
  EXPECT_TRUE(p.host.boxesShown.empty());
  // A folder where the file goes: told, and left.
  fs::create_directory(p.folder / "taken.csv");
  p.host.fileAnswers.push_back({p.folder / "taken.csv"});
  Window(p).Act(Action::Export, std::nullopt);
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_TRUE(fs::is_directory(p.folder / "taken.csv"));
}

// Asked first, No the default; in the player's language.
TEST(StatisticsWindow, DeleteAsksAndOnlyYesDeletes) {
  struct Case {
    const char* settings;
    Answer answer;
    std::size_t left;
    const char* asks;
  };
  const Case cases[] = {
      {"", Answer::No, 2, "を削除しますか"},
      {"", Answer::Yes, 1, "を削除しますか"},
      {"[QUIVANE]\nlanguage=en\n", Answer::Yes, 1, "Delete the solve of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asks + std::to_string(static_cast<int>(c.answer)));
    HeadlessProgram p(c.settings);
    p.Run();
    SolveAndGiveUp(p);
    Chord(p, 'T');
    const std::int64_t newest = Window(p).RowCount() > 0 ? p.app->Solves().NewestFirst()[0].id : 0;
    p.host.answers.push_back({c.answer});
    Window(p).Act(Action::Delete, 0);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const platform::MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_NE(box.text.find(c.asks), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("DNF"), std::string::npos) << box.text;
    EXPECT_EQ(Kept(p), c.left);
    EXPECT_EQ(static_cast<std::size_t>(Window(p).RowCount()), c.left);
    const bool stillThere = p.app->Solves().NewestFirst()[0].id == newest;
    EXPECT_EQ(stillThere, c.answer == Answer::No);
  }
}

}  // namespace
}  // namespace quivane
