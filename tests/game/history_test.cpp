// Undo and redo through the game's requests, with a null display: every kind of step taken back
// and done again exactly, bodies included; the lock-outs; the recording; the history's limit.

#include "game/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "automation/notation.h"
#include "game/game.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/null_display.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::NullDisplay;

FunctionSlots SlotsWith(int slot, const std::vector<int>& moves) {
  FunctionSlots lists{};
  lists.fill(EmptyMoveList());
  std::copy(moves.begin(), moves.end(), lists[slot].begin());
  return lists;
}

void Turn(NullDisplay& d, int move, TurnSource source = TurnSource::Key) {
  d.Apply(request::PlayerTurn{move, source});
  d.Settle();
}

void Play(NullDisplay& d, int slot, const std::vector<int>& moves) {
  d.Apply(request::LoadFunctions{SlotsWith(slot, moves)});
  d.Apply(request::PlayFunction{slot});
  d.Settle();
}

void Undo(NullDisplay& d) {
  d.Apply(request::Undo{});
  d.Settle();
}

void Redo(NullDisplay& d) {
  d.Apply(request::Redo{});
  d.Settle();
}

// One random step of each kind a player can take, each exactly one step of the history.
void RandomStep(NullDisplay& d, std::mt19937& random) {
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  switch (pick(10)) {
    case 0:
    case 1:
      Turn(d, pick(kMoveCount), pick(2) == 0 ? TurnSource::Key : TurnSource::MoveButton);
      break;
    case 2: {
      std::vector<int> moves(static_cast<std::size_t>(1 + pick(kMaxMovesInList)));
      for (int& m : moves) m = pick(kMoveCount);
      Play(d, pick(kFunctionSlotCount), moves);
      break;
    }
    case 3:
      d.Apply(request::Shuffle{DrawShuffle(random)});
      break;
    case 4:
      d.Apply(request::Reset{});
      break;
    case 5:  // a pattern file, written over the cube as it is
      d.Apply(request::SetGrid{testing::Scrambled(random()).Sticker(), false});
      break;
    case 6: {  // the sticker editor, with a cube its rebuild cannot name whole
      CubeModel cube = testing::Scrambled(random());
      testing::MakeImpossible(cube, testing::kImpossibleChanges[pick(3)]);
      d.SetCube(cube);
      break;
    }
    case 7: {  // Auto stopped by a reset part-way, often in the middle of a turn
      d.Apply(request::BeginSolver{});
      // Before the solver's first list a zone may still turn a layer: part of the run.
      if (pick(2) == 0) d.Apply(request::PlayerTurn{pick(kMoveCount), TurnSource::Zone});
      for (int paints = 1 + pick(60); paints > 0; --paints) d.PaintOnce();
      d.Apply(request::Reset{});
      d.Settle();
      break;
    }
    case 9:  // Auto to its end, or to the malfunction an impossible cube brings
      d.Solve();
      break;
    case 8:  // the demonstration, stopped by a reset
      d.StartDemo();
      d.Settle(1 + pick(3));
      d.Apply(request::Reset{.now = true});
      d.Settle();
      break;
  }
  ASSERT_FALSE(d.State().TurnBusy());
  ASSERT_FALSE(d.State().Auto.AutoMode);
}

// Each undo gives back the position before its step, and each redo the one after it.
TEST(History, AnyStepsUndoneGiveEachPositionBackAndRedoneGiveThemAgain) {
  constexpr int kSteps = 40;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    NullDisplay d;
    std::vector<CubeModel::Position> positions{d.game.TakePosition()};
    for (int i = 0; i < kSteps; ++i) {
      RandomStep(d, random);
      positions.push_back(d.game.TakePosition());
    }
    for (int i = kSteps - 1; i >= 0; --i) {
      ASSERT_TRUE(d.game.CanUndo());
      Undo(d);
      ASSERT_EQ(d.game.TakePosition(), positions[i]) << "undo of step " << i;
      ASSERT_EQ(d.Cube().TakePosition(), positions[i]) << "the cube itself";
    }
    EXPECT_FALSE(d.game.CanUndo());
    for (int i = 1; i <= kSteps; ++i) {
      ASSERT_TRUE(d.game.CanRedo());
      Redo(d);
      ASSERT_EQ(d.Cube().TakePosition(), positions[i]) << "redo of step " << i - 1;
    }
    EXPECT_FALSE(d.game.CanRedo());
  }
}

// A turn taken back is animated back through the turn loop, not set at once.
TEST(History, ATurnIsTakenBackAnimated) {
  NullDisplay d;
  Turn(d, 4);
  const int before = d.quarterTurns;
  const Outcome outcome = d.Apply(request::Undo{});
  EXPECT_TRUE(outcome.viewChanged);
  EXPECT_TRUE(d.State().Turn.TurnAnimating());
  EXPECT_EQ(d.State().Turn.CurMove, InverseMove(4));
  d.Settle();
  EXPECT_EQ(d.quarterTurns, before + 1);
  EXPECT_EQ(d.Cube(), CubeModel());
}

// A whole-cube change is put back at once, with the map and the view redrawn.
TEST(History, AWholeCubeChangeIsPutBackAtOnce) {
  NullDisplay d;
  Turn(d, 2);
  const CubeModel::Position turned = d.game.TakePosition();
  d.Apply(request::Shuffle{testing::ScrambleMoves(3)});
  const Outcome outcome = d.Apply(request::Undo{});
  EXPECT_FALSE(d.State().TurnBusy());
  EXPECT_EQ(d.Cube().TakePosition(), turned);
  EXPECT_TRUE(outcome.viewChanged);
  EXPECT_TRUE(std::count(outcome.begin(), outcome.end(), ElementChange{PanelElement::StickerMap}));
}

// Whatever the new step, nothing is left to redo after it.
TEST(History, ANewStepAfterAnUndoDropsTheRedo) {
  struct Row {
    const char* name;
    std::function<void(NullDisplay&)> step;
  };
  const Row rows[] = {
      {"turn", [](NullDisplay& d) { Turn(d, 7); }},
      {"zone", [](NullDisplay& d) { Turn(d, 7, TurnSource::Zone); }},
      {"playback",
       [](NullDisplay& d) {
         Play(d, 3, {1, 2});
       }},
      {"shuffle", [](NullDisplay& d) { d.Apply(request::Shuffle{testing::ScrambleMoves(9)}); }},
      {"reset", [](NullDisplay& d) { d.Apply(request::Reset{}); }},
      {"grid", [](NullDisplay& d) { d.SetCube(testing::Scrambled(4)); }},
      {"auto", [](NullDisplay& d) { d.Solve(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NullDisplay d;
    d.Apply(request::Shuffle{testing::ScrambleMoves(1)});
    Turn(d, 0);
    Turn(d, 5);
    Undo(d);
    ASSERT_TRUE(d.game.CanRedo());
    row.step(d);
    EXPECT_FALSE(d.game.CanRedo());
    const CubeModel::Position after = d.game.TakePosition();
    EXPECT_FALSE(d.Apply(request::Redo{}).acted);
    d.Settle();
    EXPECT_EQ(d.Cube().TakePosition(), after);
  }
}

// The greyed items follow the steps: nothing to undo at first, nothing to redo until an undo.
TEST(History, CanUndoAndCanRedoFollowTheSteps) {
  struct Row {
    const char* name;
    std::function<void(NullDisplay&)> act;
    bool canUndo;
    bool canRedo;
  };
  const Row rows[] = {
      {"at start", [](NullDisplay&) {}, false, false},
      {"a turn animating", [](NullDisplay& d) { d.Apply(request::PlayerTurn{1}); }, false, false},
      {"its commit", [](NullDisplay& d) { d.Settle(); }, true, false},
      {"undone", Undo, false, true},
      {"redone", Redo, true, false},
      {"a shuffle", [](NullDisplay& d) { d.Apply(request::Shuffle{}); }, true, false},
      {"undone", Undo, true, true},
      {"undone again", Undo, false, true},
      {"undo with nothing left", Undo, false, true},
      {"redone twice", [](NullDisplay& d) { Redo(d), Redo(d); }, true, false},
  };
  NullDisplay d;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.act(d);
    EXPECT_EQ(d.game.CanUndo(), row.canUndo);
    EXPECT_EQ(d.game.CanRedo(), row.canRedo);
  }
}

// Refused during automatic play and a playback, dropped during a turn: never done later.
TEST(History, UndoAndRedoAreNotKeptForLater) {
  struct Row {
    const char* name;
    std::function<void(NullDisplay&)> bring;
  };
  const Row rows[] = {
      {"a turn animating", [](NullDisplay& d) { d.Apply(request::PlayerTurn{6}); }},
      {"a playback",
       [](NullDisplay& d) {
         d.Apply(request::LoadFunctions{SlotsWith(1, {3, 4, 5})});
         d.Apply(request::PlayFunction{1});
       }},
      {"automatic play", [](NullDisplay& d) { d.Apply(request::BeginSolver{}); }},
  };
  for (const Request& asked : {Request{request::Undo{}}, Request{request::Redo{}}})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (asked.index() == 0 ? "" : ", redo"));
      NullDisplay d;
      d.Apply(request::Shuffle{testing::ScrambleMoves(2)});
      Turn(d, 10);
      Undo(d);
      Redo(d);
      if (std::holds_alternative<request::Redo>(asked)) Undo(d);
      row.bring(d);
      EXPECT_TRUE(d.game.Refuses(asked));
      EXPECT_FALSE(d.Apply(asked).acted);
      EXPECT_FALSE(d.WhenStill(asked).acted) << "nor waits for a still cube";
      NullDisplay same;  // the same steps, without the undo or redo asked
      same.Apply(request::Shuffle{testing::ScrambleMoves(2)});
      Turn(same, 10);
      Undo(same);
      Redo(same);
      if (std::holds_alternative<request::Redo>(asked)) Undo(same);
      row.bring(same);
      d.Settle();
      same.Settle();
      EXPECT_EQ(d.Cube().TakePosition(), same.Cube().TakePosition());
    }
}

// Undoing the last turn recorded takes it out of the recording, and redoing it records it again;
// a turn recorded in an earlier recording, or before this one began, is not taken out.
TEST(History, UndoAndRedoFollowTheRecording) {
  NullDisplay d;
  Turn(d, 8);  // before the recording
  d.Apply(request::StartRecording{});
  Turn(d, 1, TurnSource::MoveButton);
  Turn(d, 20);
  Turn(d, 13, TurnSource::Zone);
  ASSERT_EQ(d.State().Recorder.RecordCount, 3);

  const Outcome undone = d.Apply(request::Undo{});
  d.Settle();
  EXPECT_EQ(d.State().Recorder.RecordCount, 2);
  EXPECT_EQ(d.State().Recorder.RecordList[2], -1);
  EXPECT_TRUE(std::count(undone.begin(), undone.end(), ElementChange{PanelElement::RecordMeter}));

  const Outcome redone = d.Apply(request::Redo{});
  d.Settle();
  EXPECT_EQ(d.State().Recorder.RecordCount, 3);
  EXPECT_EQ(d.State().Recorder.RecordList[2], 13);
  EXPECT_TRUE(std::count(redone.begin(), redone.end(), ElementChange{PanelElement::RecordMeter}));

  for (int i = 0; i < 3; ++i) Undo(d);
  EXPECT_EQ(d.State().Recorder.RecordCount, 0);
  Undo(d);  // the turn made before recording
  EXPECT_EQ(d.State().Recorder.RecordCount, 0);
  EXPECT_EQ(d.Cube(), CubeModel());
  Redo(d);
  EXPECT_EQ(d.State().Recorder.RecordCount, 1) << "redone while recording: recorded";
  Redo(d);
  d.Apply(request::RegisterRecording{4});
  EXPECT_EQ(WriteMoveText(d.State().List.MoveLists[4]), "9f,2f");

  // A new recording: a turn of the last one is not taken out of it.
  d.Apply(request::StartRecording{});
  Turn(d, 3);
  Undo(d);
  EXPECT_EQ(d.State().Recorder.RecordCount, 0);
  Redo(d);
  Undo(d);  // turn 3, recorded again by its redo
  Undo(d);  // turn 1, of the last recording
  EXPECT_EQ(d.State().Recorder.RecordCount, 0);
  EXPECT_EQ(d.State().Recorder.RecordList[0], -1);
}

// A playback cut short by a reset is a step of the moves it made; its undo cut short, a step of
// the moves left.
TEST(History, APlaybackCutShortCountsForTheMovesItMade) {
  for (const bool undoCut : {false, true}) {
    SCOPED_TRACE(undoCut ? "its undo cut short" : "the playback cut short");
    NullDisplay d;
    d.Apply(request::Shuffle{testing::ScrambleMoves(6)});
    const CubeModel::Position start = d.game.TakePosition();
    d.Apply(request::LoadFunctions{SlotsWith(0, {0, 4, 19, 7, 11})});
    d.Apply(request::PlayFunction{0});
    if (undoCut) {
      d.Settle();
      d.Apply(request::Undo{});
    }
    while (d.quarterTurns < 2 + (undoCut ? 5 : 0)) d.PaintOnce();
    d.PaintOnce();  // the third turn part-way
    const CubeModel::Position cut = d.game.TakePosition();
    d.Apply(request::Reset{});
    d.Settle();
    Undo(d);
    EXPECT_EQ(d.Cube().TakePosition(), cut) << "the reset undone";
    Undo(d);
    EXPECT_EQ(d.Cube().TakePosition(), start) << "what was played undone";
    Undo(d);
    EXPECT_EQ(d.Cube(), CubeModel()) << "the shuffle undone";
    EXPECT_FALSE(d.game.CanUndo());
  }
}

// Auto or a function begun while a turn or a list still plays: what played first is a step of
// its own, before the run's.
TEST(History, AutomaticPlayBegunDuringATurnStartsAfterIt) {
  for (const bool list : {false, true}) {
    SCOPED_TRACE(list ? "during a playback" : "during a turn");
    NullDisplay d;
    d.Apply(request::Shuffle{testing::ScrambleMoves(5)});
    const CubeModel::Position start = d.game.TakePosition();
    if (list) {
      d.Apply(request::LoadFunctions{SlotsWith(0, {2, 22, 6})});
      d.Apply(request::PlayFunction{0});
    } else {
      d.Apply(request::PlayerTurn{19});
    }
    d.Apply(request::BeginSolver{});
    d.Settle();
    ASSERT_FALSE(d.State().Auto.AutoMode);
    Undo(d);
    CubeModel expected;
    expected.RestorePosition(start);
    for (const int move : list ? std::vector<int>{2, 22, 6} : std::vector<int>{19})
      expected.TurnAtOnce(move);
    EXPECT_EQ(d.Cube().TakePosition(), expected.TakePosition()) << "the run undone";
    Undo(d);
    EXPECT_EQ(d.Cube().TakePosition(), start);
  }
}

// The latest steps are kept up to the limit; older ones are forgotten.
TEST(History, TheLatestStepsAreKeptUpToTheLimit) {
  NullDisplay d;
  std::mt19937 random(3);
  constexpr int kOlder = 25;
  for (int i = 0; i < kOlder; ++i) Turn(d, static_cast<int>(random() % kMoveCount));
  const CubeModel::Position oldest = d.game.TakePosition();
  for (std::size_t i = 0; i < kHistoryLimit; ++i) Turn(d, static_cast<int>(random() % kMoveCount));
  std::size_t undone = 0;
  while (d.game.CanUndo()) {
    Undo(d);
    ++undone;
  }
  EXPECT_EQ(undone, kHistoryLimit);
  EXPECT_EQ(d.Cube().TakePosition(), oldest);
}

// Every position between turns packs into far fewer bytes than it holds and unpacks exactly; one
// off the grid (a layer part-way) is kept whole, also exactly.
TEST(PackedPosition, UnpacksExactlyWhatWasPacked) {
  struct Row {
    const char* name;
    CubeModel cube;
    bool compact;
  };
  CubeModel rebuilt = testing::Scrambled(8);
  testing::MakeImpossible(rebuilt, testing::kImpossibleChanges[0]);
  CubeModel partWay = testing::Scrambled(2);
  partWay.RotateSlice(3, 15);
  CubeModel wholeTurns = testing::Scrambled(5, 40, true);
  const Row rows[] = {
      {"solved", CubeModel(), true},          {"scrambled", testing::Scrambled(1), true},
      {"whole-cube turns", wholeTurns, true}, {"rebuilt from stickers", rebuilt, true},
      {"a layer part-way", partWay, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CubeModel::Position position = row.cube.TakePosition();
    const PackedPosition packed(position);
    EXPECT_EQ(packed.Unpack(), position);
    if (row.compact)
      EXPECT_LT(packed.HeapBytes(), sizeof(CubeModel::Position) / 8);
    else
      EXPECT_GT(packed.HeapBytes(), sizeof(CubeModel::Position));
  }
}

}  // namespace
}  // namespace quivane
