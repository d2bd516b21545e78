#pragma once

// The player's solve: from the first turn after the whole cube was changed into an unsolved
// position to the moment it is solved again, by any means. It counts the player's quarter turns
// and times them on a clock the host gives, leaving paused time out.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/cube_model.h"

namespace quivane {

// Milliseconds on a steady clock, or on the wall clock since 1970-01-01 UTC.
using SolveClock = std::function<std::int64_t()>;
std::int64_t SteadyMilliseconds();
std::int64_t UnixMilliseconds();

struct SolveRecord {
  std::int64_t startMs = 0;          // the start of its first turn
  std::int64_t startedAtUnixMs = 0;  // the same moment on the wall clock, for its date
  std::int64_t endMs = 0;            // the commit that solved it, or the change that ended it
  std::int64_t timeMs = 0;           // from start to end, paused time left out
  std::vector<int> turns;  // the player's quarter turns in order, undos and redos included
  bool assisted = false;   // Auto or a function's playback ran during it
  bool abandoned = false;  // ended by a change of the whole cube, not solved
  StickerGrid start{};     // the position it started from
};

// How a change of the whole cube came about.
enum class ChangeWay { Made, Undone, Redone };

class SolveTracker {
 public:
  // `clock` times the solves; `wallClock` dates them.
  explicit SolveTracker(SolveClock clock, SolveClock wallClock = UnixMilliseconds)
      : clock_(std::move(clock)), wallClock_(std::move(wallClock)) {}

  // The whole cube changed. `starts` says whether the change is one that a solve may follow.
  void WholeCubeChanged(bool starts, bool solvedAfter, const StickerGrid& after);
  // The player starts a turn (a key, a zone, a move button, an undo or a redo of one).
  void TurnStarted();
  // A quarter turn was committed; `byPlayer` for one started through TurnStarted.
  void TurnCommitted(int move, bool byPlayer, bool solvedAfter);
  // Help was had: automatic play or a list played.
  void Helped();
  void Paused(bool paused);
  // The program ends: a solve under way is abandoned.
  void ProgramEnds();

  bool Running() const { return solve_.has_value(); }
  // The time of the solve under way so far, paused time left out.
  std::optional<std::int64_t> RunningMs() const;
  // The solve that ended last, and whether one ended since the last call to TakeEnded.
  const std::optional<SolveRecord>& LastSolve() const { return last_; }
  bool TakeEnded() { return std::exchange(ended_, false); }

 private:
  void End(bool abandoned);
  std::int64_t PausedSoFar(std::int64_t now) const;

  SolveClock clock_;
  SolveClock wallClock_;
  std::optional<StickerGrid> armed_;  // a solve starts with the next turn of the player
  bool armedHelped_ = false;
  std::optional<SolveRecord> solve_;
  std::int64_t pausedMs_ = 0;
  std::optional<std::int64_t> pausedSince_;
  std::optional<SolveRecord> last_;
  bool ended_ = false;
};

}  // namespace quivane
