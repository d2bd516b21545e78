// Undo and redo as the player reaches them: the context menu's items, greyed when they cannot
// act, and the Ctrl chords of the second accelerator table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "automation/solver.h"
#include "mainwin/menu_tables.h"
#include "tests/support/delivery_log.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::DeliveryLog;
using testing::HeadlessProgram;

// Lets every turn under way end.
void Settle(HeadlessProgram& p) {
  p.host.AdvanceClockAndRun(3000);
}

void KeyTurn(HeadlessProgram& p, char key) {
  p.Key(key);
  Settle(p);
}

void Chord(HeadlessProgram& p, char key, KeyModifiers held = KeyModifiers::Control) {
  p.host.PressKey(p.View(), static_cast<unsigned char>(key), held);
}

const KeyModifiers kCtrlShift = KeyModifiers::Control | KeyModifiers::Shift;

ContextMenuEntry Item(HeadlessProgram& p, unsigned id) {
  for (const ContextMenuEntry& e : p.app->Main().ContextMenuEntries(kContextMenu.items))
    if (e.id == id) return e;
  ADD_FAILURE() << "no item " << id;
  return {};
}

TEST(UndoItems, GreyedWhenThereIsNothingToUndoOrRedoOrTheyCannotAct) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> reach;
    bool undo;
    bool redo;
  };
  const Case cases[] = {
      {"a new game", [](HeadlessProgram&) {}, false, false},
      {"a key turn", [](HeadlessProgram& p) { KeyTurn(p, 'q'); }, true, false},
      {"a key turn undone",
       [](HeadlessProgram& p) {
         KeyTurn(p, 'q');
         Chord(p, 'Z');
         Settle(p);
       },
       false, true},
      {"a shuffle and a turn, the turn undone",
       [](HeadlessProgram& p) {
         p.Shuffle(3);
         KeyTurn(p, 'q');
         Chord(p, 'Z');
         Settle(p);
       },
       true, true},
      {"an undo, then a new turn",
       [](HeadlessProgram& p) {
         p.Shuffle(3);
         KeyTurn(p, 'q');
         Chord(p, 'Z');
         Settle(p);
         KeyTurn(p, 'w');
       },
       true, false},
      {"automatic play",
       [](HeadlessProgram& p) {
         p.Shuffle(3);
         KeyTurn(p, 'q');
         Chord(p, 'Z');
         Settle(p);
         p.StartSolver();
       },
       false, false},
      {"a list playing",
       [](HeadlessProgram& p) {
         p.Shuffle(3);
         KeyTurn(p, 'q');
         Chord(p, 'Z');
         Settle(p);
         p.FillSlot(0, {1, 2, 3});
         p.Ask(request::PlayFunction{0});
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.Run();
    c.reach(p);
    EXPECT_EQ(Item(p, kUndoCommand).enabled, c.undo);
    EXPECT_EQ(Item(p, kRedoCommand).enabled, c.redo);
    EXPECT_FALSE(Item(p, kUndoCommand).checked);
  }
}

// The chords are commands for the main window and nothing else: no key reaches the view, so
// none turns a layer; the same letters without Ctrl stay keys, as do other Ctrl letters.
TEST(UndoChords, BecomeCommandsAndNoKey) {
  struct Case {
    unsigned key;
    KeyModifiers held;
    std::string posted;
  };
  const Case cases[] = {
      {'Z', KeyModifiers::Control, "main WM_COMMAND 303"},
      {'Y', KeyModifiers::Control, "main WM_COMMAND 304"},
      {'Z', kCtrlShift, "main WM_COMMAND 304"},
      {'Y', kCtrlShift, "view WM_KEYDOWN 89"},
      {'Z', KeyModifiers::None, "view WM_KEYDOWN 90"},
      {'Z', KeyModifiers::Shift, "view WM_KEYDOWN 90"},
      {'Z', KeyModifiers::Control | KeyModifiers::Alt, "view WM_SYSKEYDOWN 90"},
      {'Q', KeyModifiers::Control, "view WM_KEYDOWN 81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posted);
    HeadlessProgram p;
    p.Run();
    DeliveryLog log(p);
    p.host.PressKey(p.View(), c.key, c.held);
    p.Run();
    std::vector<std::string> posted;
    for (const std::string& line : log.lines)
      if (line.find("WM_COMMAND") != std::string::npos || line.find("KEYDOWN") != std::string::npos)
        posted.push_back(line);
    EXPECT_EQ(posted, std::vector<std::string>{c.posted});
  }
}

TEST(UndoChords, UndoAndRedoAKeyTurnAndAShuffle) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> step;
    std::vector<std::pair<char, KeyModifiers>> chords;
    bool after;  // the cube as after the step, or as before it
  };
  const auto turn = [](HeadlessProgram& p) { KeyTurn(p, 'q'); };
  const auto shuffle = [](HeadlessProgram& p) { p.Shuffle(5); };
  const Case cases[] = {
      {"turn, Ctrl+Z", turn, {{'Z', KeyModifiers::Control}}, false},
      {"turn, Ctrl+Z, Ctrl+Y",
       turn,
       {{'Z', KeyModifiers::Control}, {'Y', KeyModifiers::Control}},
       true},
      {"turn, Ctrl+Z, Ctrl+Shift+Z", turn, {{'Z', KeyModifiers::Control}, {'Z', kCtrlShift}}, true},
      {"turn, Ctrl+Y", turn, {{'Y', KeyModifiers::Control}}, true},
      {"shuffle, Ctrl+Z", shuffle, {{'Z', KeyModifiers::Control}}, false},
      {"shuffle, Ctrl+Z, Ctrl+Y",
       shuffle,
       {{'Z', KeyModifiers::Control}, {'Y', KeyModifiers::Control}},
       true},
      {"shuffle, Ctrl+Z, Ctrl+Shift+Z",
       shuffle,
       {{'Z', KeyModifiers::Control}, {'Z', kCtrlShift}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.Shuffle(9);  // a start that is not the solved cube
    const CubeModel before = p.Cube();
    c.step(p);
    const CubeModel after = p.Cube();
    ASSERT_NE(before, after);
    for (const auto& [key, held] : c.chords) {
      Chord(p, key, held);
      Settle(p);
    }
    EXPECT_EQ(p.Cube(), c.after ? after : before);
  }
}

// Automatic play owns the cube: an undo asked during it is lost, not kept for its end.
TEST(UndoChords, RefusedDuringAutomaticPlay) {
  HeadlessProgram p;
  p.Shuffle(4);
  KeyTurn(p, 'q');
  p.StartSolver();
  Chord(p, 'Z');
  for (int step = 0; step < 20; ++step) p.app->PumpStep();
  EXPECT_TRUE(p.Game().AutoMode());
  Settle(p);
  for (int i = 0; i < 50 && p.Game().AutoMode(); ++i) Settle(p);
  ASSERT_FALSE(p.Game().AutoMode());
  EXPECT_TRUE(IsSolved(p.Cube()));
}

// Key repeat: the chords that come while the undone turn animates are dropped, so each turn
// is taken back once, one after another, and no further than the history goes.
TEST(UndoChords, HeldCtrlZStepsBackOneTurnAfterAnother) {
  HeadlessProgram p;
  p.Run();
  KeyTurn(p, 'q');
  const CubeModel afterFirst = p.Cube();
  KeyTurn(p, 'w');
  Chord(p, 'Z');
  for (int step = 0; step < 50 && !p.State().Turn.TurnAnimating(); ++step) p.app->PumpStep();
  ASSERT_TRUE(p.State().Turn.TurnAnimating());
  for (int repeat = 0; repeat < 5; ++repeat) Chord(p, 'Z');
  Settle(p);
  EXPECT_EQ(p.Cube(), afterFirst) << "one step back";
  EXPECT_TRUE(p.Game().CanUndo());

  for (int repeat = 0; repeat < 200; ++repeat) {
    Chord(p, 'Z');
    p.host.AdvanceClockAndRun(33);
  }
  EXPECT_EQ(p.Cube(), CubeModel());
  EXPECT_FALSE(p.Game().CanUndo());
  Chord(p, 'Y');
  Settle(p);
  EXPECT_EQ(p.Cube(), afterFirst) << "redo brings the first turn back";
}

}  // namespace
}  // namespace quivane
