// Solving in fewest moves in the running program: Ctrl+F or the context menu, played on screen in
// automatic mode, stopped by Esc, "止める" or a reset, taken back by one undo; a cube that cannot
// exist is explained instead.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "automation/solver.h"
#include "mainwin/commands.h"
#include "mainwin/menu_tables.h"
#include "model/grid_check.h"
#include "platform/translation.h"
#include "shortest/game_position.h"
#include "tests/support/headless_program.h"
#include "view/fewest_length.h"
#include "view/notices.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr const char* kFastNoQuestions = "[QUIVANE]\npit=5\ndialog=0\n";

// Public: the tables' cases reach states through it.
class FewestMovesTest : public ::testing::Test {
 public:
  FewestMovesTest() : p(kFastNoQuestions) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    Settle();
    p.app->onDelivery = [this](const Delivery& d) {
      if (d.message.id == WM_TURN_DONE) ++turnsDone;
    };
  }

  void CtrlF() { p.host.PressKey(p.View(), 'F', KeyModifiers::Control); }
  void FromContextMenu(unsigned id) {
    p.host.menuChoices.push_back({id});
    p.View().Post(WM_RBUTTONDOWN, 0, PackPoint(20, 20));
  }
  const GameState& State() { return p.State(); }
  const MoveList& Macro() { return State().List.MoveLists[kMacroSlot]; }
  // The search runs on a thread of its own and is asked for on a timer: while it runs, time
  // goes on.
  bool AwaitSearch() {
    if (!State().Auto.FewestSearching) {
      waits = 0;
      return false;
    }
    if (++waits > 5000) {  // five seconds at least for one search
      ADD_FAILURE() << "the search's answer never came";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    p.host.AdvanceClock(10);
    return true;
  }
  void Settle() {
    do p.Run();
    while (AwaitSearch());
  }
  template <typename Done>
  bool PumpUntil(Done done) {
    while (!done())
      if (!p.app->PumpStep() && !AwaitSearch()) return false;
    return true;
  }
  // The context menu's item as it would open now.
  bool Enabled(unsigned id) {
    for (const ContextMenuEntry& e : p.app->Main().ContextMenuEntries(kContextMenu.items))
      if (e.id == id) return e.enabled;
    ADD_FAILURE() << "no item " << id;
    return false;
  }
  int MeterBlue() {
    const Rect& r = p.Layout().SolverMeter;
    const int y = (r.top + r.bottom) / 2;
    int blue = 0;
    for (int x = r.left; x <= r.right; ++x)
      blue += p.app->Main().Surface().PixelAt(x, y) == Colour::Rgb(0, 0, 255);
    return blue;
  }
  // The view's bottom-left corner, where the length shows.
  std::vector<Colour> Corner() {
    const int h = p.View().ClientRect().bottom;
    std::vector<Colour> pixels;
    for (int y = h - 24; y < h; ++y)
      for (int x = 0; x < 120; ++x) pixels.push_back(p.PixelAt(x, y));
    return pixels;
  }
  // Pumps until a half turn's list has its first quarter turn under way.
  bool PumpToAHalfTurn() {
    return PumpUntil([&] {
      return State().List.ListPlaying() && State().List.PlaySlot == kMacroSlot &&
             State().List.PlayPos == 0 && Macro()[1] >= 0 && State().Turn.TicksLeft > 1;
    });
  }

  int turnsDone = 0;
  int waits = 0;
  HeadlessProgram p;
};

// Each shuffle is solved by its shortest solution: one face turn per list, a half turn as the
// same quarter turn twice, in automatic mode with the lock-outs of Auto, the meter counting the
// face turns and the length in the view's corner; at the end the cube is solved, the solve
// assisted, and the corner and the meter are as before.
TEST_F(FewestMovesTest, PlaysTheShortestSolutionToTheSolvedCube) {
  for (const unsigned seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    p.Shuffle(seed);
    p.Key('q');  // the player's solve begins
    Settle();
    const std::vector<Colour> cornerBefore = Corner();
    const shortest::GameSolution expected = shortest::SolveStickers(p.Cube().Sticker());
    ASSERT_GT(expected.turns.size(), 10u);
    turnsDone = 0;
    CtrlF();
    std::vector<int> played;
    int seenStep = 0;
    int lastMeter = -1;
    bool cornerShown = true;
    do {
      if (State().List.ListPlaying() && State().Auto.StepNo != seenStep) {
        seenStep = State().Auto.StepNo;
        const MoveList& list = Macro();
        const int length = list[1] < 0 ? 1 : 2;
        EXPECT_EQ(list[length], -1) << "one face turn per list";
        if (length == 2) {
          EXPECT_EQ(list[0], list[1]) << "a half turn is one quarter turn twice";
        }
        played.insert(played.end(), list.begin(), list.begin() + length);
        EXPECT_TRUE(State().Auto.AutoMode);
        EXPECT_EQ(State().Auto.FewestTurns, static_cast<int>(expected.turns.size()));
        EXPECT_EQ(State().Auto.StepTotal, State().Auto.FewestTurns);
        EXPECT_TRUE(p.Game().Refuses(request::PlayerTurn{0, TurnSource::Key}));
        EXPECT_TRUE(p.Game().Refuses(request::BeginSolver{}));
        EXPECT_TRUE(p.Game().Refuses(request::BeginFewestMoves{}));
      }
      if (State().Auto.FewestTurns > 0 && State().Turn.TicksLeft > 0 && State().Auto.StepNo > 1) {
        cornerShown = cornerShown && Corner() != cornerBefore;
        const int meter = MeterBlue();
        EXPECT_GE(meter, lastMeter) << "the meter only grows";
        lastMeter = meter;
      }
    } while (p.app->PumpStep() || AwaitSearch());
    EXPECT_EQ(played, expected.codes);
    Settle();
    EXPECT_TRUE(cornerShown) << "the length shows while it plays";
    EXPECT_GT(lastMeter, 0);
    EXPECT_TRUE(IsSolved(p.Cube()));
    EXPECT_EQ(turnsDone, static_cast<int>(expected.codes.size()));
    EXPECT_FALSE(State().Auto.AutoMode);
    EXPECT_EQ(State().Auto.FewestTurns, 0);
    EXPECT_EQ(MeterBlue(), 0);
    EXPECT_EQ(Corner(), cornerBefore);
    ASSERT_TRUE(p.Game().LastSolve());
    EXPECT_FALSE(p.Game().LastSolve()->abandoned);
    EXPECT_TRUE(p.Game().LastSolve()->assisted);
    EXPECT_TRUE(p.host.boxesShown.empty());
  }
}

// Greyed as the menu opens: nothing to solve on a solved cube standing still; locked out in
// automatic play; the stop only while a fewest-moves play runs.
TEST_F(FewestMovesTest, ItemsAreGreyedByTheState) {
  struct Case {
    const char* name;
    void (*reach)(FewestMovesTest&);
    bool fewest;
    bool stop;
  };
  const Case cases[] = {
      {"solved, still", [](FewestMovesTest&) {}, false, false},
      {"shuffled", [](FewestMovesTest& t) { t.p.Shuffle(3u); }, true, false},
      {"a turn under way on the solved cube", [](FewestMovesTest& t) { t.p.Key('q'); }, true,
       false},
      {"playing fewest moves",
       [](FewestMovesTest& t) {
         t.p.Shuffle(3u);
         t.Settle();
         t.CtrlF();
         ASSERT_TRUE(t.PumpUntil([&] { return t.State().Auto.StepNo == 1; }));
       },
       false, true},
      {"Auto",
       [](FewestMovesTest& t) {
         t.p.Shuffle(3u);
         t.p.StartSolver();
       },
       false, false},
      {"Demo", [](FewestMovesTest& t) { ASSERT_TRUE(t.p.host.ChooseMenuItem(kDemoCommand)); },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Ask(request::Reset{.now = true});
    Settle();
    c.reach(*this);
    if (!State().Auto.FewestActive) p.app->PumpStep();
    EXPECT_EQ(Enabled(kFewestMovesCommand), c.fewest);
    EXPECT_EQ(Enabled(kStopCommand), c.stop);
  }
}

// Esc and "止める" let the quarter turn under way end, half turn or not, and play nothing more;
// before the first face turn they end the play at once.
TEST_F(FewestMovesTest, EscAndStopEndThePlayAfterTheTurnUnderWay) {
  struct Case {
    const char* name;
    void (*stop)(FewestMovesTest&);
  };
  const Case cases[] = {
      {"Esc", [](FewestMovesTest& t) { t.p.host.PressKey(t.p.View(), VK_ESCAPE); }},
      {"止める", [](FewestMovesTest& t) { t.FromContextMenu(kStopCommand); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Ask(request::Reset{.now = true});
    p.Shuffle(42u);
    Settle();
    CtrlF();
    ASSERT_TRUE(PumpToAHalfTurn());
    const int before = turnsDone;
    c.stop(*this);
    Settle();
    EXPECT_EQ(turnsDone, before + 1) << "the quarter turn under way, not the half turn";
    EXPECT_FALSE(State().Auto.AutoMode);
    EXPECT_FALSE(State().Auto.FewestActive);
    EXPECT_EQ(State().Auto.FewestTurns, 0);
    EXPECT_EQ(MeterBlue(), 0);
    EXPECT_FALSE(IsSolved(p.Cube()));

    // Asked for before the search has played anything, nothing is played.
    const StickerGrid stopped = p.Cube().Sticker();
    p.Ask(request::BeginFewestMoves{});
    const int between = turnsDone;
    c.stop(*this);
    Settle();
    EXPECT_EQ(p.Cube().Sticker(), stopped);
    EXPECT_FALSE(State().Auto.AutoMode);

    // Asked for while the search runs, its answer goes unheard.
    CtrlF();
    ASSERT_TRUE(PumpUntil([&] { return State().Auto.FewestSearching; }));
    c.stop(*this);
    Settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    p.host.AdvanceClockAndRun(100);
    EXPECT_EQ(p.Cube().Sticker(), stopped);
    EXPECT_EQ(turnsDone, between);
    EXPECT_FALSE(State().Auto.AutoMode);
  }
}

// Esc stops only a fewest-moves play: Auto goes on to the solved cube.
TEST_F(FewestMovesTest, EscLeavesAutoAlone) {
  p.Shuffle(5u);
  p.StartSolver();
  ASSERT_TRUE(PumpUntil([&] { return State().List.ListPlaying(); }));
  p.host.PressKey(p.View(), VK_ESCAPE);
  Settle();
  EXPECT_TRUE(IsSolved(p.Cube()));
  EXPECT_TRUE(p.host.boxesShown.empty());
}

// A reset stops it as it stops Auto: the solved cube, nothing more played, and a new play can
// begin.
TEST_F(FewestMovesTest, ResetStopsThePlay) {
  p.Shuffle(7u);
  Settle();
  CtrlF();
  ASSERT_TRUE(PumpToAHalfTurn());
  ASSERT_TRUE(p.host.ChooseMenuItem(kResetCommand));
  Settle();
  EXPECT_TRUE(IsSolved(p.Cube()));
  EXPECT_FALSE(State().Auto.AutoMode);
  EXPECT_FALSE(State().Auto.FewestActive);
  EXPECT_EQ(State().Auto.FewestTurns, 0);
  p.Shuffle(8u);
  Settle();
  CtrlF();
  Settle();
  EXPECT_TRUE(IsSolved(p.Cube()));
}

// The whole play, finished or stopped, is one step of undo back to the cube it began on.
TEST_F(FewestMovesTest, OneUndoTakesThePlayBack) {
  for (const bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "finished");
    p.Ask(request::Reset{.now = true});
    p.Shuffle(11u);
    Settle();
    const StickerGrid shuffled = p.Cube().Sticker();
    CtrlF();
    if (stopped) {
      ASSERT_TRUE(PumpToAHalfTurn());
      p.host.PressKey(p.View(), VK_ESCAPE);
    }
    Settle();
    ASSERT_NE(p.Cube().Sticker(), shuffled);
    p.host.PressKey(p.View(), 'Z', KeyModifiers::Control);
    Settle();
    EXPECT_EQ(p.Cube().Sticker(), shuffled);
    p.host.PressKey(p.View(), 'Z', KeyModifiers::Control);
    Settle();
    EXPECT_TRUE(IsSolved(p.Cube())) << "the next undo takes the shuffle back";
  }
}

// A cube that cannot exist is not played: a box names its fault in the language spoken, and
// the cube stays as it was. The faults are made on the pieces as the check lists them.
TEST_F(FewestMovesTest, AnImpossibleCubeGetsItsFaultNamed) {
  using Change = void (*)(StickerGrid&);
  struct Case {
    const char* name;
    Change change;
    GridFaultKind kind;
  };
  static constexpr auto at = [](StickerGrid& g, GridCell c) -> int& { return g[c.face][c.index]; };
  const Case cases[] = {
      {"twisted corner",
       [](StickerGrid& g) {
         const GridPiece& corner = GridPieces()[0];
         const int first = at(g, corner.cells[0]);
         at(g, corner.cells[0]) = at(g, corner.cells[1]);
         at(g, corner.cells[1]) = at(g, corner.cells[2]);
         at(g, corner.cells[2]) = first;
       },
       GridFaultKind::TwistedCorner},
      {"flipped edge",
       [](StickerGrid& g) {
         const GridPiece& edge = GridPieces()[kCornerPieces];
         std::swap(at(g, edge.cells[0]), at(g, edge.cells[1]));
       },
       GridFaultKind::FlippedEdge},
      {"two edges exchanged",
       [](StickerGrid& g) {
         const GridPiece& a = GridPieces()[kCornerPieces];
         const GridPiece& b = GridPieces()[kCornerPieces + 1];
         for (int k = 0; k < 2; ++k) std::swap(at(g, a.cells[k]), at(g, b.cells[k]));
       },
       GridFaultKind::Parity},
  };
  for (const Language language : {Language::Japanese, Language::English}) {
    p.app->SetLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      StickerGrid grid = CubeModel().Sticker();
      c.change(grid);
      p.SetGrid(grid, false);
      Settle();
      p.host.boxesShown.clear();
      turnsDone = 0;
      CtrlF();
      Settle();
      ASSERT_EQ(p.host.boxesShown.size(), 1u);
      const std::string& text = p.host.boxesShown[0].text;
      GridFault fault;
      fault.kind = c.kind;
      EXPECT_NE(text.find(Translate(FaultText(fault))), std::string::npos) << text;
      EXPECT_EQ(turnsDone, 0);
      EXPECT_FALSE(State().Auto.AutoMode);
      EXPECT_EQ(p.Cube().Sticker(), grid);
    }
  }
}

// Automatic play refuses it: Ctrl+F during Auto or Demo changes nothing of theirs.
TEST_F(FewestMovesTest, RefusedInAutomaticPlay) {
  for (const unsigned command : {kAutoCommand, kDemoCommand}) {
    SCOPED_TRACE(command);
    p.Ask(request::Reset{.now = true});
    p.Shuffle(9u);
    Settle();
    ASSERT_TRUE(p.host.ChooseMenuItem(command));
    ASSERT_TRUE(PumpUntil([&] { return State().List.ListPlaying(); }));
    const int stepNo = State().Auto.StepNo;
    CtrlF();
    p.app->PumpStep();
    EXPECT_FALSE(State().Auto.FewestActive);
    EXPECT_EQ(State().Auto.StepNo, stepNo);
    EXPECT_TRUE(State().Auto.AutoMode);
  }
}

}  // namespace
}  // namespace quivane
