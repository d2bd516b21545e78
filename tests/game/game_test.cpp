// The game on its own, with a null display: the lock-outs of every request by its source, the
// wait of a whole-cube change for a still cube, and the position as a value.

#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "automation/solver.h"
#include "tests/support/null_display.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::NullDisplay;

// The function slots a file would give: `moves` in `slot`, the others empty.
FunctionSlots SlotsWith(int slot, std::initializer_list<int> moves) {
  FunctionSlots lists{};
  lists.fill(EmptyMoveList());
  std::copy(moves.begin(), moves.end(), lists[slot].begin());
  return lists;
}

enum class Situation { Idle, TurnAnimating, ListPlaying, AutomaticPlay };

// Each situation reached as a player reaches it.
void Bring(NullDisplay& d, Situation s) {
  switch (s) {
    case Situation::Idle:
      break;
    case Situation::TurnAnimating:
      d.Apply(request::PlayerTurn{3, TurnSource::Key});
      break;
    case Situation::ListPlaying:
      d.Apply(request::LoadFunctions{SlotsWith(2, {4, 5})});
      d.Apply(request::PlayFunction{2});
      break;
    case Situation::AutomaticPlay:
      d.Apply(request::BeginSolver{});  // nothing animates until the next paint
      break;
  }
}

TEST(Game, LockOutsBySource) {
  struct Row {
    const char* name;
    Request request;
    std::array<bool, 4> refused;  // idle, a turn animating, a list playing, automatic play
  };
  const Row rows[] = {
      {"key", request::PlayerTurn{0, TurnSource::Key}, {false, true, true, true}},
      {"zone", request::PlayerTurn{0, TurnSource::Zone}, {false, true, true, false}},
      {"move button", request::PlayerTurn{23, TurnSource::MoveButton}, {false, true, true, true}},
      {"function button", request::PlayFunction{2}, {false, true, true, true}},
      {"record button", request::StartRecording{}, {false, false, true, true}},
      {"register", request::RegisterRecording{14}, {false, false, true, true}},
      {"shuffle", request::Shuffle{}, {false, false, false, true}},
      {"grid", request::SetGrid{CubeModel().Sticker(), true}, {false, false, false, true}},
      {"auto", request::BeginSolver{}, {false, false, false, true}},
      {"demo", request::BeginDemo{}, {false, false, false, true}},
      {"reset", request::Reset{}, {false, false, false, false}},
      {"undo", request::Undo{}, {false, true, true, true}},
      {"redo", request::Redo{}, {false, true, true, true}},
      {"filter", request::ToggleFilter{}, {false, false, false, false}},
  };
  for (int s = 0; s < 4; ++s)
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " in situation " + std::to_string(s));
      NullDisplay d;
      Bring(d, static_cast<Situation>(s));
      EXPECT_EQ(d.game.Refuses(row.request), row.refused[s]);
      const GameState before = d.State();
      const Outcome outcome = d.Apply(row.request);
      if (row.refused[s]) {
        EXPECT_FALSE(outcome.acted);
        EXPECT_EQ(outcome.size(), 0u);
        EXPECT_EQ(d.State().Turn.CurMove, before.Turn.CurMove);
        EXPECT_EQ(d.State().Recorder.Recording, before.Recorder.Recording);
      }
    }
}

// The record meter follows a move button's turn at once; a key's or a zone's is recorded just
// the same but shows at the meter's next redraw.
TEST(Game, OnlyAMoveButtonsTurnShowsOnTheRecordMeterAtOnce) {
  for (const TurnSource source : {TurnSource::Key, TurnSource::Zone, TurnSource::MoveButton}) {
    NullDisplay d;
    d.Apply(request::StartRecording{});
    const Outcome outcome = d.Apply(request::PlayerTurn{17, source});
    EXPECT_EQ(d.State().Recorder.RecordCount, 1);
    const bool button = source == TurnSource::MoveButton;
    const bool meter = std::any_of(outcome.begin(), outcome.end(), [](const ElementChange& c) {
      return c.element == PanelElement::RecordMeter;
    });
    EXPECT_EQ(meter, button);
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(),
                         ElementChange{PanelElement::MoveButton, 17, true}),
              button ? 1 : 0);
  }
}

// A shuffle chosen during a turn is made once the turn is committed, on the turned cube; a
// reset meanwhile drops it, and so does automatic play begun meanwhile.
TEST(Game, AWholeCubeChangeWaitsForTheCubeToStandStill) {
  std::mt19937 random(5);
  const ShuffleMoves moves = DrawShuffle(random);
  CubeModel expected;
  expected.TurnAtOnce(3);
  ShuffleCube(expected, moves);

  NullDisplay d;
  d.Apply(request::PlayerTurn{3, TurnSource::Key});
  EXPECT_FALSE(d.WhenStill(request::Shuffle{moves}).acted);
  EXPECT_EQ(d.Cube().Sticker(), CubeModel().Sticker()) << "nothing yet";
  d.Settle();
  EXPECT_EQ(d.Cube(), expected);

  CubeModel turned;
  turned.TurnAtOnce(3);
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "a reset" : "the solver");
    NullDisplay dropped;
    dropped.Apply(request::PlayerTurn{3, TurnSource::Key});
    dropped.WhenStill(request::Shuffle{moves});
    if (reset) {
      dropped.Apply(request::Reset{.now = true});
      dropped.Settle();
      EXPECT_EQ(dropped.Cube(), CubeModel());
      continue;
    }
    dropped.Apply(request::BeginSolver{});
    while (dropped.State().Turn.CurMove == 3 && dropped.State().Turn.TurnAnimating())
      dropped.PaintOnce();  // the turn's end, and the solver's first step, are delivered
    EXPECT_EQ(dropped.game.TakePosition(), turned.TakePosition()) << "not shuffled";
  }
}

// A function file opened while a turn animates waits too, beside a waiting change of the cube
// rather than in its place; both come in, in the order chosen, when the turn ends. A reset drops
// the cube's change and takes the functions in at once, since nothing plays after it.
TEST(Game, AFunctionLoadWaitsBesideAWholeCubeChange) {
  const FunctionSlots loaded = SlotsWith(7, {9, 10});
  StickerGrid grid = CubeModel().Sticker();
  std::swap(grid[0][0], grid[1][0]);
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "then a reset" : "the turn ends");
    NullDisplay d;
    d.Apply(request::PlayerTurn{3, TurnSource::Key});
    d.WhenStill(request::SetGrid{grid, false});
    d.WhenStill(request::LoadFunctions{loaded});
    EXPECT_TRUE(d.State().List.SlotEmpty(7)) << "held";
    if (reset) {
      const Outcome outcome = d.Apply(request::Reset{.now = true});
      EXPECT_EQ(d.Cube(), CubeModel()) << "the grid was dropped";
      EXPECT_EQ(std::count(outcome.begin(), outcome.end(),
                           ElementChange{PanelElement::AllFunctionButtons}),
                1);
    } else {
      d.Settle();
      EXPECT_EQ(d.Cube().Sticker(), grid);
    }
    EXPECT_EQ(d.State().List.MoveLists[7][1], 10) << "the functions came in";
  }
}

// The position of the last commit, whatever a layer shows part-way; putting it back leaves no
// turn animating and no list playing.
TEST(Game, ThePositionIsTheCubeAsOfItsLastCommit) {
  NullDisplay d;
  d.Apply(request::Shuffle{testing::ScrambleMoves(4)});
  const CubeModel::Position shuffled = d.game.TakePosition();
  EXPECT_EQ(shuffled, d.Cube().TakePosition());

  d.Apply(request::PlayerTurn{20, TurnSource::Key});
  d.PaintOnce();  // a layer part-way
  ASSERT_TRUE(d.State().Turn.TurnAnimating());
  EXPECT_NE(d.Cube().CubieVertex(), shuffled.CubieVertex);
  EXPECT_EQ(d.game.TakePosition(), shuffled) << "the layer turning is not in it";
  d.Settle();
  const CubeModel::Position turned = d.game.TakePosition();
  EXPECT_NE(turned, shuffled);
  EXPECT_EQ(turned, d.Cube().TakePosition());

  d.Apply(request::LoadFunctions{SlotsWith(0, {1, 2})});
  d.Apply(request::PlayFunction{0});
  d.PaintOnce();
  const Outcome restored = d.game.RestorePosition(shuffled);
  EXPECT_TRUE(restored.viewChanged);
  EXPECT_FALSE(d.State().TurnBusy());
  EXPECT_EQ(d.Cube().TakePosition(), shuffled);
  d.Settle();
  EXPECT_EQ(d.Cube().TakePosition(), shuffled) << "nothing went on turning";
  EXPECT_EQ(d.quarterTurns, 1) << "only the turn before";
}

}  // namespace
}  // namespace quivane
