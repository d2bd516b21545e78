// The hint: the first quarter turn of a shortest solution, named over the cube view and shown on
// its move button, never made by itself; made by a second Ctrl+H; refused as the turn keys are;
// it makes the solve assisted, and its note goes after its time, at the next turn or at any
// change of the cube, leaving no timer behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "automation/notation.h"
#include "automation/solver.h"
#include "game/history.h"
#include "mainwin/hint.h"
#include "mainwin/menu_tables.h"
#include "model/grid_check.h"
#include "shortest/game_position.h"
#include "tests/support/headless_program.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/panel_looks.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr std::string_view kMoveKeys = "QWERTYUIOASDFGHJKLZXCVBN";
// The outer layers' quarter turns: slices 0, 2, 3, 5, 6 and 8, either way.
constexpr int kOuterMoves[] = {0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17};

class Hint : public ::testing::Test {
 protected:
  explicit Hint(const std::string& settings = {}) : p(settings) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
  }
  void CtrlH() {
    p.host.PressKey(p.View(), 'H', KeyModifiers::Control);
    p.Run();
  }
  void Settle() { p.host.AdvanceClockAndRun(3000); }
  // The pattern of `moves` from solved, loaded as a file loads one.
  void Load(const std::vector<int>& moves) {
    CubeModel cube;
    for (int m : moves) cube.TurnAtOnce(m);
    p.SetGrid(cube.Sticker(), false);
    p.Run();
  }
  const HintNote* Note() { return p.app->Main().Hints().Note(); }
  std::vector<std::string> Lines() { return Note() ? Note()->Lines() : std::vector<std::string>{}; }
  bool Pressed(int move) {
    return testing::ShowsLook(p.app->Main().Surface(), p.Layout().MoveButtons[move],
                              move >= 18 ? "Btnb" : "Btn");
  }
  // The move buttons that show pressed.
  std::vector<int> PressedButtons() {
    std::vector<int> pressed;
    for (int m = 0; m < kMoveCount; ++m)
      if (Pressed(m)) pressed.push_back(m);
    return pressed;
  }
  // The one button pressed, -1 for none or several.
  int HintedMove() {
    const std::vector<int> pressed = PressedButtons();
    return pressed.size() == 1 ? pressed[0] : -1;
  }
  bool HintEnabled() {
    for (const ContextMenuEntry& e : p.app->Main().ContextMenuEntries(kContextMenu.items))
      if (e.id == kHintCommand) return e.enabled;
    ADD_FAILURE() << "no hint item";
    return false;
  }

  HeadlessProgram p;
};

// The note names the button's move, and that move followed by the solver's solution of what is
// left solves the cube in no more face turns than the whole solution took. The hint turns
// nothing and takes no step of undo.
TEST_F(Hint, NamesAndShowsTheFirstTurnOfAShortestSolution) {
  const std::vector<std::vector<int>> scrambles = {
      {0},
      {12, 5},
      {0, 0},              // a half turn
      {1},                 // a middle slice
      {18, 5},             // the whole cube turned, then a layer
      {21, 22, 0, 14, 6},  // whole-cube turns in between
      {2, 5, 8, 11, 14, 17, 0},
      {3, 3, 6, 14, 9, 9, 2, 16},
  };
  for (const std::vector<int>& moves : scrambles) {
    SCOPED_TRACE(::testing::PrintToString(moves));
    Load(moves);
    const StickerGrid before = p.Cube().Sticker();
    const bool couldUndo = p.Game().CanUndo();
    ASSERT_TRUE(PressedButtons().empty());
    CtrlH();
    const int hinted = HintedMove();
    ASSERT_GE(hinted, 0) << "one move button pressed, not "
                         << ::testing::PrintToString(PressedButtons());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ヒント " + std::string(MoveToken(hinted)),
                                                 "もう一度 Ctrl+H でこの手を回します"}));
    EXPECT_FALSE(p.State().Turn.TurnAnimating());
    p.Run();
    EXPECT_EQ(p.Cube().Sticker(), before);
    EXPECT_EQ(p.Game().CanUndo(), couldUndo);

    CubeModel after;
    for (int m : moves) after.TurnAtOnce(m);
    const std::size_t whole = shortest::SolveStickers(after.Sticker()).turns.size();
    after.TurnAtOnce(hinted);
    const shortest::GameSolution rest = shortest::SolveStickers(after.Sticker());
    EXPECT_LE(rest.turns.size(), whole);
    for (int m : rest.codes) after.TurnAtOnce(m);
    EXPECT_TRUE(IsSolved(after));
    p.Ask(request::Reset{});
    p.Run();
  }
}

// One quarter turn from solved, the hint is the turn back; asked again while it shows it makes
// that turn, as its key would, and the button goes back to rest.
TEST_F(Hint, ASecondCtrlHMakesTheTurn) {
  for (int m : kOuterMoves) {
    SCOPED_TRACE(m);
    Load({m});
    CtrlH();
    EXPECT_EQ(HintedMove(), InverseMove(m));
    CtrlH();
    EXPECT_EQ(Note(), nullptr);
    EXPECT_EQ(p.State().Turn.CurMove, InverseMove(m));
    Settle();
    EXPECT_TRUE(IsSolved(p.Cube()));
    EXPECT_TRUE(PressedButtons().empty());
    ASSERT_TRUE(p.Game().LastSolve().has_value());
    EXPECT_EQ(p.Game().LastSolve()->turns, std::vector<int>{InverseMove(m)});
  }
}

// A half turn away: the hint names one of its quarter turns, and hints made twice solve it.
TEST_F(Hint, HalfTurnsAreHintedOneQuarterAtATime) {
  for (int m : kOuterMoves) {
    SCOPED_TRACE(m);
    Load({m, m});
    for (int quarter = 0; quarter < 2; ++quarter) {
      CtrlH();
      const int hinted = HintedMove();
      EXPECT_TRUE(hinted == m || hinted == InverseMove(m)) << hinted;
      CtrlH();
      Settle();
    }
    EXPECT_TRUE(IsSolved(p.Cube()));
  }
}

TEST_F(Hint, MakesTheSolveAssisted) {
  struct Case {
    const char* name;
    bool hintBeforeFirstTurn;
    bool hintDuringSolve;
    bool assisted;
  };
  const Case cases[] = {
      {"no hint", false, false, false},
      {"a hint before the first turn", true, false, true},
      {"a hint during the solve", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({0, 3});
    if (c.hintBeforeFirstTurn) CtrlH();
    p.Key(kMoveKeys[InverseMove(3)]);
    Settle();
    if (c.hintDuringSolve) CtrlH();
    p.Key(kMoveKeys[InverseMove(0)]);
    Settle();
    ASSERT_TRUE(p.Game().LastSolve().has_value());
    EXPECT_FALSE(p.Game().LastSolve()->abandoned);
    EXPECT_EQ(p.Game().LastSolve()->assisted, c.assisted);
  }
}

// Refused as a turn key is, and greyed in the context menu then: during automatic play, while a
// list plays and while a turn animates.
TEST_F(Hint, RefusedAndGreyedWhileTheCubeIsBusy) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> busy;
    bool refused;
  };
  const Case cases[] = {
      {"idle", [](HeadlessProgram&) {}, false},
      {"automatic play", [](HeadlessProgram& p) { p.StartSolver(); }, true},
      {"a list playing",
       [](HeadlessProgram& p) {
         p.FillSlot(2, {1, 2, 3});
         p.Ask(request::PlayFunction{2});
       },
       true},
      {"a turn animating", [](HeadlessProgram& p) { p.Ask(request::PlayerTurn{4}); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({0, 3});
    c.busy(p);
    EXPECT_EQ(HintEnabled(), !c.refused);
    const std::vector<int> pressedBefore = PressedButtons();
    p.host.PressKey(p.View(), 'H', KeyModifiers::Control);
    for (int step = 0; step < 3; ++step) p.app->PumpStep();
    EXPECT_EQ(Note() == nullptr, c.refused);
    if (c.refused) {
      EXPECT_EQ(PressedButtons(), pressedBefore);
    }
    p.Ask(request::Reset{.now = true});
    Settle();
  }
}

// The note stands for its time, then goes and leaves its timer stopped: the idle game wakes
// nothing. The view paints only to show what the note covered again.
TEST_F(Hint, TheNoteGoesAfterItsTimeAndWakesNothing) {
  Load({0, 3});
  const int paints = p.ViewPaints();
  CtrlH();
  ASSERT_NE(Note(), nullptr);
  EXPECT_EQ(p.ViewPaints(), paints);
  const int hinted = HintedMove();
  ASSERT_GE(hinted, 0);
  EXPECT_NE(p.app->NextTimerDueMs(), -1);
  p.host.AdvanceClockAndRun(kHintNoteMs - 100);
  EXPECT_NE(Note(), nullptr);
  EXPECT_TRUE(Pressed(hinted));
  p.host.AdvanceClockAndRun(200);
  EXPECT_EQ(Note(), nullptr);
  EXPECT_TRUE(PressedButtons().empty());
  EXPECT_EQ(p.app->NextTimerDueMs(), -1);
  const int afterNote = p.ViewPaints();
  p.host.AdvanceClockAndRun(60000);
  EXPECT_EQ(p.ViewPaints(), afterNote);
  // Gone, a second Ctrl+H is a new hint, not the turn.
  CtrlH();
  EXPECT_NE(Note(), nullptr);
  EXPECT_FALSE(p.State().Turn.TurnAnimating());
}

// It stays while the player looks closer, pauses or presses a key that turns nothing, and goes
// as the next turn starts or the cube changes. The hinted button pressed for its own turn stays
// pressed through it; any other way the button rests.
TEST_F(Hint, GoesAtTheNextTurnOrChangeOfTheCube) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&, int hinted)> act;
    bool stays;
    bool hintedPressed;
  };
  const Case cases[] = {
      {"nothing", [](HeadlessProgram&, int) {}, true, true},
      {"Up", [](HeadlessProgram& p, int) { p.host.PressKey(p.View(), VK_UP); }, true, true},
      {"pause", [](HeadlessProgram& p, int) { p.Key('p'); }, true, true},
      {"a key that turns nothing", [](HeadlessProgram& p, int) { p.Key('m'); }, true, true},
      {"a key turn", [](HeadlessProgram& p, int) { p.Key('q'); }, false, false},
      {"the hinted move button",
       [](HeadlessProgram& p, int hinted) {
         p.app->Main().Post(WM_LBUTTONDOWN, 0,
                            PackPoint(p.Layout().MoveButtons[hinted].left + 2,
                                      p.Layout().MoveButtons[hinted].top + 2));
       },
       false, true},
      {"another move button",
       [](HeadlessProgram& p, int) {
         p.Ask(request::PlayerTurn{20, TurnSource::MoveButton});
       },
       false, false},
      {"a function button",
       [](HeadlessProgram& p, int) {
         p.FillSlot(2, {1, 2});
         p.Ask(request::PlayFunction{2});
       },
       false, false},
      {"Auto", [](HeadlessProgram& p, int) { p.app->Main().Post(WM_COMMAND, kAutoCommand); }, false,
       false},
      {"Reset", [](HeadlessProgram& p, int) { p.app->Main().Post(WM_COMMAND, kResetCommand); },
       false, false},
      {"Ctrl+Z",
       [](HeadlessProgram& p, int) { p.host.PressKey(p.View(), 'Z', KeyModifiers::Control); },
       false, false},
      {"a pattern loaded", [](HeadlessProgram& p, int) { p.SetGrid(CubeModel().Sticker()); }, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Ask(request::Reset{.now = true});
    p.Shuffle(7);
    p.Run();
    CtrlH();
    const int hinted = HintedMove();
    ASSERT_GE(hinted, 0);
    c.act(p, hinted);
    for (int step = 0; step < 3; ++step) p.app->PumpStep();
    EXPECT_EQ(Note() != nullptr, c.stays) << "at once";
    EXPECT_EQ(Pressed(hinted), c.hintedPressed) << "at once";
    EXPECT_EQ(p.app->NextTimerDueMs() != -1, c.stays) << "its timer goes with it";
    p.host.AdvanceClockAndRun(kHintNoteMs / 2);
    EXPECT_EQ(Note() != nullptr, c.stays) << "afterwards";
    if (p.View().PauseState != Pause::Running) p.Key('p');
    Settle();
    p.Ask(request::Reset{.now = true});
    Settle();
  }
}

// On a solved cube a short note and no button; on a cube no turns can solve, what is wrong with
// it in a box, and nothing else.
TEST_F(Hint, SolvedAndImpossibleCubes) {
  CtrlH();
  EXPECT_EQ(Lines(), std::vector<std::string>{"もう完成しています"});
  EXPECT_TRUE(PressedButtons().empty());
  EXPECT_TRUE(p.host.boxesShown.empty());

  // Two edges exchanged sticker by sticker in the check's order keep their flips: parity alone.
  const auto exchangeEdges = [](StickerGrid& g) {
    const GridPiece& a = GridPieces()[kCornerPieces];
    const GridPiece& b = GridPieces()[kCornerPieces + 1];
    for (int s = 0; s < 2; ++s)
      std::swap(g[a.cells[s].face][a.cells[s].index], g[b.cells[s].face][b.cells[s].index]);
  };
  struct Case {
    const char* name;
    std::function<void(StickerGrid&)> change;
    const char* named;  // a part of the box's text
  };
  const Case cases[] = {
      {"twisted corner", testing::kImpossibleChanges[0].change, "ねじれています"},
      {"flipped edge", testing::kImpossibleChanges[1].change, "裏返っています"},
      {"two edges exchanged", exchangeEdges, "入れ替わっています"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StickerGrid grid = CubeModel().Sticker();
    c.change(grid);
    p.SetGrid(grid, false);
    p.Run();
    p.host.boxesShown.clear();
    CtrlH();
    EXPECT_EQ(Note(), nullptr);
    EXPECT_TRUE(PressedButtons().empty());
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_NE(p.host.boxesShown[0].text.find(c.named), std::string::npos)
        << p.host.boxesShown[0].text;
    EXPECT_EQ(p.Cube().Sticker(), grid);
  }
}

class HintInEnglish : public Hint {
 protected:
  HintInEnglish() : Hint("[QUIVANE]\nlanguage=en\n") {}
};

TEST_F(HintInEnglish, TheNoteSpeaksTheLanguageSpoken) {
  CtrlH();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Already solved"});
  Load({0});
  CtrlH();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Hint: " + std::string(MoveToken(InverseMove(0))),
                                               "Ctrl+H again makes this turn"}));
}

}  // namespace
}  // namespace quivane
