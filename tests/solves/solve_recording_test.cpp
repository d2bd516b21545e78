// The whole program keeps each solve that ends, solved or abandoned, in the database it opens
// only then; a database it cannot use is told once a run, in the player's language, and play
// goes on.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "solves/solve_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;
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

void SolveByKeys(HeadlessProgram& p) {
  p.SetGrid(Scrambled(), false);
  p.Run();
  Turn(p, InverseMove(4));
  p.host.AdvanceClock(10'000);
  Turn(p, InverseMove(0));
}

std::int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(SolveRecording, EachEndedSolveIsKeptAndStartUpOpensNothing) {
  HeadlessProgram p;
  EXPECT_FALSE(fs::exists(p.SolvesFile().parent_path()));
  EXPECT_FALSE(p.app->Solves().Opened());

  const std::int64_t before = WallMs();
  SolveByKeys(p);
  // Begun and given up: a new shuffle ends it.
  p.SetGrid(Scrambled(), false);
  p.Run();
  Turn(p, InverseMove(4));
  p.Shuffle(7);
  p.Run();
  const std::int64_t after = WallMs();

  SolveStore store(p.SolvesFile());
  const std::vector<StoredSolve> kept = store.NewestFirst();
  ASSERT_EQ(kept.size(), 2u);
  const StoredSolve& solved = kept[1];
  EXPECT_EQ(solved.turns, (std::vector<int>{InverseMove(4), InverseMove(0)}));
  EXPECT_EQ(solved.timeMs, 13'000);
  EXPECT_FALSE(solved.assisted);
  EXPECT_FALSE(solved.abandoned);
  EXPECT_EQ(solved.start, Scrambled());
  // Its start on the wall clock: its time and what followed before now.
  EXPECT_LE(solved.startedUnixMs, after);
  EXPECT_GE(solved.startedUnixMs, before - 60'000);
  const StoredSolve& given_up = kept[0];
  EXPECT_TRUE(given_up.abandoned);
  EXPECT_EQ(given_up.turns, (std::vector<int>{InverseMove(4)}));
  EXPECT_GT(given_up.startedUnixMs, solved.startedUnixMs);
  EXPECT_TRUE(p.host.boxesShown.empty());
}

TEST(SolveRecording, ADatabaseThatCannotBeUsedIsToldOnceAndPlayGoesOn) {
  struct Case {
    const char* settings;
    const char* says;
  };
  const Case cases[] = {
      {"", "成績の記録"},
      {"[QUIVANE]\nlanguage=en\n", "The solve history"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    HeadlessProgram p(c.settings);
    // A file of the player's where the folder would be made.
    fs::create_directories(p.SolvesFile().parent_path().parent_path());
    testing::WriteFileBytes(p.SolvesFile().parent_path(), "mine");
    SolveByKeys(p);
    SolveByKeys(p);
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const std::string& text = p.host.boxesShown[0].text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_NE(text.find(p.SolvesFile().string()), std::string::npos) << text;
    EXPECT_EQ(testing::FileBytes(p.SolvesFile().parent_path()), "mine");
    ASSERT_TRUE(p.Game().LastSolve());
    EXPECT_FALSE(p.Game().LastSolve()->abandoned);
  }
}

// A solve the program's end gives up is kept; a file that cannot be used is not told then, as
// the player is leaving.
TEST(SolveRecording, TheProgramsEndKeepsTheSolveUnderWayAndTellsNothing) {
  enum class Way { ExitItem, FromOutside, Abrupt };
  struct Case {
    const char* name;
    Way way;
    bool usable;
  };
  const Case cases[] = {
      {"File > Exit", Way::ExitItem, true},     {"File > Exit, unusable", Way::ExitItem, false},
      {"from outside", Way::FromOutside, true}, {"from outside, unusable", Way::FromOutside, false},
      {"the display gone", Way::Abrupt, true},  {"the display gone, unusable", Way::Abrupt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    if (!c.usable) {
      fs::create_directories(p.SolvesFile().parent_path().parent_path());
      testing::WriteFileBytes(p.SolvesFile().parent_path(), "mine");
    }
    p.SetGrid(Scrambled(), false);
    p.Run();
    Turn(p, InverseMove(4));
    const std::size_t boxes = p.host.boxesShown.size();
    switch (c.way) {
      case Way::ExitItem:
        ASSERT_TRUE(p.host.ChooseMenuItem(kExitCommand));
        p.Run();
        break;
      case Way::FromOutside:
        p.app->EndFromOutside();
        p.Run();
        p.app->DestroyTopWindow();
        break;
      case Way::Abrupt:
        p.app->SaveSettingsAtAbruptEnd();
        break;
    }
    // The exit question, if any, is the only box.
    EXPECT_EQ(p.host.boxesShown.size(), boxes + (c.way == Way::ExitItem ? 1u : 0u));
    if (c.usable) {
      const std::vector<StoredSolve> kept = SolveStore(p.SolvesFile()).NewestFirst();
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_TRUE(kept[0].abandoned);
      EXPECT_EQ(kept[0].turns, (std::vector<int>{InverseMove(4)}));
    } else {
      EXPECT_EQ(testing::FileBytes(p.SolvesFile().parent_path()), "mine");
    }
  }
}

}  // namespace
}  // namespace quivane
