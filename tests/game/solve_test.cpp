// The player's solve as the game follows it, with a null display and a clock the test moves:
// when one starts, how it ends, when it counts as assisted, its turns and its time.

#include "game/solve_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/history.h"
#include "tests/support/null_display.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::NullDisplay;

// One fixed seed, so each test here starts from the same shuffle and Unscramble can work out its
// way back.
constexpr unsigned kSeed = 7;
const ShuffleMoves kMoves = testing::ScrambleMoves(kSeed);

// The turns that take the shuffle back, from the `from`-th on.
std::vector<int> Unscramble(int from = 0) {
  std::vector<int> moves;
  // A shuffle is taken back by the inverse of each of its turns, last turn first. A `from` of 1
  // leaves out the inverse of the shuffle's last turn, for a caller that has already made it; a
  // `from` of kShuffleTurns gives an empty list.
  for (int i = kShuffleTurns - 1 - from; i >= 0; --i) moves.push_back(InverseMove(kMoves[i]));
  return moves;
}

void Turn(NullDisplay& d, int move) {
  d.Apply(request::PlayerTurn{move, TurnSource::Key});
  // Runs the turn to its commit. A key's turn is refused while another animates, so without this
  // the next one would be lost.
  d.Settle();
}

void Turns(NullDisplay& d, const std::vector<int>& moves) {
  for (const int move : moves) Turn(d, move);
}

void Play(NullDisplay& d, const std::vector<int>& moves) {
  FunctionSlots lists{};
  lists.fill(EmptyMoveList());
  // The rest of the slot stays as EmptyMoveList filled it, which ends the list. The copy checks no
  // bound, so the moves must fit in one slot.
  std::copy(moves.begin(), moves.end(), lists[2].begin());
  d.Apply(request::LoadFunctions{lists});
  d.Apply(request::PlayFunction{2});
  d.Settle();
}

void Shuffle(NullDisplay& d) {
  // Needs no Settle: on a still cube the shuffle is made at once, not animated.
  d.Apply(request::Shuffle{kMoves});
}

void Do(NullDisplay& d, const Request& request) {
  d.Apply(request);
  d.Settle();
}

// Each row plays a short story on a new game and then looks at two things: whether a solve is
// still running, and the record of the last one that ended. A shuffle or a scrambled grid only
// makes a solve possible; the player's next turn starts it.
TEST(Solve, StartsEndsAndIsAssistedAsTheRulesSay) {
  struct Row {
    const char* name;
    std::function<void(NullDisplay&)> act;
    bool running;  // a solve is under way afterwards
    bool ended;    // one has ended
    bool abandoned = false;
    bool assisted = false;
    // Counts the player's own turns, with undos and redos, but not the moves of a playback or of
    // Auto: a solve of one key turn finished by a playback has 1.
    int turns = 0;  // of the one that ended
  };
  const Row rows[] = {
      {"shuffle, solved by keys", [](NullDisplay& d) { Shuffle(d), Turns(d, Unscramble()); }, false,
       true, false, false, kShuffleTurns},
      {"shuffle, one turn", [](NullDisplay& d) { Shuffle(d), Turn(d, 0); }, true, false},
      {"shuffle alone", Shuffle, false, false},
      {"a turn and back from the solved cube",
       [](NullDisplay& d) {
         // Move 12 takes back move 3, so the cube is solved again, yet no solve is recorded
         // because it never was scrambled.
         Turns(d, {3, 12});
       },
       false, false},
      {"undoing a shuffle",
       [](NullDisplay& d) { Shuffle(d), Shuffle(d), Do(d, request::Undo{}), Turn(d, 4); }, false,
       false},
      {"an undo counts as a turn",
       [](NullDisplay& d) {
         // Turn 5 and its undo cancel out on the cube but both count, hence two more than the
         // shuffle's turns.
         Shuffle(d), Turn(d, 5), Do(d, request::Undo{}), Turns(d, Unscramble());
       },
       false, true, false, false, kShuffleTurns + 2},
      {"a redo too",
       [](NullDisplay& d) {
         // The turn, its undo, its redo and the inverse turn make four extra turns before the
         // scramble is taken back.
         Shuffle(d), Turn(d, 5), Do(d, request::Undo{}), Do(d, request::Redo{});
         Turns(d, {InverseMove(5)}), Turns(d, Unscramble());
       },
       false, true, false, false, kShuffleTurns + 4},
      {"a playback finishes it",
       [](NullDisplay& d) { Shuffle(d), Turn(d, Unscramble()[0]), Play(d, Unscramble(1)); }, false,
       true, false, true, 1},
      {"a playback before the first turn",
       [](NullDisplay& d) {
         // Moves 0 and 9 cancel, so Unscramble still fits. The playback adds no turns and starts
         // no solve, but the solve that follows from this scramble is assisted all the same.
         Shuffle(d), Play(d, {0, 9}), Turns(d, Unscramble());
       },
       false, true, false, true, kShuffleTurns},
      {"solved by a playback before any turn",
       [](NullDisplay& d) {
         // The playback leaves the cube solved before a solve has started, so the two turns after
         // it start none either.
         Shuffle(d), Play(d, Unscramble()), Turns(d, {1, 10});
       },
       false, false},
      {"Auto solves it", [](NullDisplay& d) { Shuffle(d), Turn(d, 0), d.Solve(); }, false, true,
       false, true, 1},
      {"a reset abandons it",
       [](NullDisplay& d) { Shuffle(d), Turn(d, 0), Do(d, request::Reset{}); }, false, true, true,
       false, 1},
      {"a new shuffle abandons it",
       [](NullDisplay& d) { Shuffle(d), Turn(d, 0), Turn(d, 1), Shuffle(d); }, false, true, true,
       false, 2},
      {"the program's end abandons it",
       [](NullDisplay& d) { Shuffle(d), Turn(d, 0), Do(d, request::ProgramEnds{}); }, false, true,
       true, false, 1},
      {"the program's end before the first turn",
       [](NullDisplay& d) { Shuffle(d), Do(d, request::ProgramEnds{}), Turn(d, 0); }, false, false},
      {"the program's end after a solve",
       [](NullDisplay& d) { Shuffle(d), Turns(d, Unscramble()), Do(d, request::ProgramEnds{}); },
       false, true, false, false, kShuffleTurns},
      {"the demonstration abandons it",
       [](NullDisplay& d) { Shuffle(d), Turn(d, 0), d.StartDemo(); }, false, true, true, false, 1},
      {"the sticker editor's grid",
       [](NullDisplay& d) { d.SetCube(testing::Scrambled(3)), Turn(d, 2); }, true, false},
      {"a pattern file",
       [](NullDisplay& d) {
         Do(d, request::SetGrid{testing::Scrambled(3).Sticker(), false}), Turn(d, 2);
       },
       true, false},
      {"the solved grid", [](NullDisplay& d) { d.SetCube(CubeModel()), Turn(d, 2); }, false, false},
      {"a reset's undo: the scramble goes on",
       [](NullDisplay& d) {
         // The reset ends a first solve as abandoned. Its undo brings the scramble back, and the
         // next turn starts a second solve, the one checked here: one turn to take back move 0,
         // then the shuffle's.
         Shuffle(d), Turn(d, 0), Do(d, request::Reset{}), Do(d, request::Undo{});
         Turns(d, {InverseMove(0)}), Turns(d, Unscramble());
       },
       false, true, false, false, kShuffleTurns + 1},
      {"a shuffle's redo",
       [](NullDisplay& d) {
         // Redoing a shuffle makes a solve possible again, whereas undoing a second shuffle to get
         // back to the first, in an earlier row, does not.
         Shuffle(d), Do(d, request::Undo{}), Do(d, request::Redo{}), Turns(d, Unscramble());
       },
       false, true, false, false, kShuffleTurns},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NullDisplay d;
    row.act(d);
    EXPECT_EQ(d.game.SolveRunning(), row.running);
    const std::optional<SolveRecord>& last = d.game.LastSolve();
    // Has to stop the test on a mismatch, since the lines below read the record.
    ASSERT_EQ(last.has_value(), row.ended);
    if (!last) continue;
    EXPECT_EQ(last->abandoned, row.abandoned);
    EXPECT_EQ(last->assisted, row.assisted);
    EXPECT_EQ(static_cast<int>(last->turns.size()), row.turns);
  }
}

// The record of a solve: where it started, on the wall clock too, and the turns in the order
// made, undos included. The wall clock dates it only: set back during the solve, it changes
// neither the date nor the time.
TEST(Solve, ItsRecordKeepsTheStartAndTheTurnsInOrder) {
  NullDisplay d;
  d.wallMs = 1'766'000'000'000;
  Shuffle(d);
  const StickerGrid start = d.Cube().Sticker();
  // The first turn comes 4321 ms after the shuffle, so the date expected below shows that the
  // solve is dated by that turn and not by the shuffle.
  d.wallMs += 4321;
  d.clockMs = 500;
  d.Apply(request::PlayerTurn{21});
  d.wallMs -= 3'600'000;
  // The clock stays at 700 through the remaining turns, so the solve lasts 700 - 500 = 200 ms,
  // untouched by the hour taken off the wall clock.
  d.clockMs = 700;
  d.Settle();
  Do(d, request::Undo{});
  Turns(d, Unscramble());
  ASSERT_TRUE(d.game.LastSolve());
  const SolveRecord& record = *d.game.LastSolve();
  EXPECT_EQ(record.start, start);
  std::vector<int> expected{21, InverseMove(21)};
  for (const int move : Unscramble()) expected.push_back(move);
  EXPECT_EQ(record.turns, expected);
  EXPECT_EQ(d.solvesEnded, 1) << "the outcome said so once";
  EXPECT_EQ(record.startedAtUnixMs, 1'766'000'004'321);
  EXPECT_EQ(record.timeMs, 200);
  EXPECT_EQ(d.game.RunningSolveMs(), std::nullopt) << "none runs once it ended";
}

// From the start of the first turn to the commit of the last, paused time left out; a pause
// begun before the solve counts only from its start.
TEST(Solve, ItsTimeRunsFromTheFirstTurnToTheLastCommitLessThePauses) {
  enum class Event { Pause, Resume, FirstStart, FirstCommit, Middle, LastStart, LastCommit };
  using Timed = std::pair<std::int64_t, Event>;
  // Without pauses the solve lasts 9000 - 1000 = 8000 ms, and 7000 of them have passed as the last
  // turn starts at 8000.
  const std::vector<Timed> turns{{1000, Event::FirstStart},
                                 {1200, Event::FirstCommit},
                                 {2000, Event::Middle},
                                 {8000, Event::LastStart},
                                 {9000, Event::LastCommit}};
  struct Row {
    const char* name;
    std::vector<Timed> pauses;
    std::int64_t time;
    std::int64_t soFar;  // as the last turn starts
  };
  // Two pauses of 50 and 200 ms leave 7750, but only the first lies before 8000, so 6950 so far.
  // The pause from 200 to 1600 counts only from 1000, taking off 600. The one from 7000 to 8500 is
  // still open as the last turn starts: 1000 is off by then, 1500 by the end.
  const Row rows[] = {
      {"no pause", {}, 8000, 7000},
      {"a pause during it", {{3000, Event::Pause}, {3500, Event::Resume}}, 7500, 6500},
      {"two pauses",
       {{1100, Event::Pause}, {1150, Event::Resume}, {8500, Event::Pause}, {8700, Event::Resume}},
       7750,
       6950},
      {"a pause from before it", {{200, Event::Pause}, {1600, Event::Resume}}, 7400, 6400},
      {"paused at its end", {{8900, Event::Pause}}, 7900, 7000},
      {"paused as the last turn starts", {{7000, Event::Pause}, {8500, Event::Resume}}, 6500, 6000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NullDisplay d;
    Shuffle(d);
    const std::vector<int> moves = Unscramble();
    std::vector<Timed> timeline = turns;
    timeline.insert(timeline.end(), row.pauses.begin(), row.pauses.end());
    // The pauses were appended after the turns, and the clock must only move forward, so both are
    // merged by time.
    std::stable_sort(timeline.begin(), timeline.end(),
                     [](const Timed& a, const Timed& b) { return a.first < b.first; });
    for (const auto& [at, event] : timeline) {
      // Set before the event, so that the game stamps it with this time.
      d.clockMs = at;
      switch (event) {
        case Event::Pause:
        case Event::Resume:
          d.Apply(request::PauseChanged{event == Event::Pause});
          break;
        case Event::FirstStart:
          // Left animating, so that its commit can fall at a later time of its own.
          d.Apply(request::PlayerTurn{moves.front()});
          break;
        case Event::LastStart:
          d.Apply(request::PlayerTurn{moves.back()});
          // Read before the commit, while the solve still runs; afterwards there would be no
          // value.
          EXPECT_EQ(d.game.RunningSolveMs(), row.soFar);
          break;
        case Event::Middle:
          // The turns between the first and the last, all at one clock time. The first must be
          // committed by now, or these would be refused.
          for (std::size_t i = 1; i + 1 < moves.size(); ++i) Turn(d, moves[i]);
          break;
        case Event::FirstCommit:
        case Event::LastCommit:
          d.Settle();
          break;
      }
    }
    ASSERT_TRUE(d.game.LastSolve());
    EXPECT_FALSE(d.game.LastSolve()->abandoned);
    // Start and end are plain clock times that pauses do not move; only timeMs leaves the pauses
    // out.
    EXPECT_EQ(d.game.LastSolve()->startMs, 1000);
    EXPECT_EQ(d.game.LastSolve()->endMs, 9000);
    EXPECT_EQ(d.game.LastSolve()->timeMs, row.time);
  }
}

}  // namespace
}  // namespace quivane
