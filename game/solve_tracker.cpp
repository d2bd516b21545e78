/*
 * Follows one solve at a time: armed with a start grid, then running, then filed as the last one.
 * WholeCubeChanged arms it, TurnStarted turns the armed grid into a running record, and End closes
 * that record when the cube is solved, changed as a whole or the program ends. Paused time gathers
 * in pausedMs_ and is subtracted from the result.
 */
#include "game/solve_tracker.h"

#include <chrono>

namespace quivane {

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t UnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SolveTracker::WholeCubeChanged(bool starts, bool solvedAfter, const StickerGrid& after) {
  if (solve_) End(true);
  armed_.reset();
  armedHelped_ = false;
  if (starts && !solvedAfter) armed_ = after;
}

void SolveTracker::TurnStarted() {
  if (solve_ || !armed_) return;
  solve_.emplace();
  solve_->startMs = clock_();
  solve_->startedAtUnixMs = wallClock_();
  solve_->start = *armed_;
  solve_->assisted = armedHelped_;
  pausedMs_ = 0;
  armed_.reset();
}

void SolveTracker::TurnCommitted(int move, bool byPlayer, bool solvedAfter) {
  if (!solve_) {
    if (solvedAfter) armed_.reset();  // solved before the player's first turn: no solve
    return;
  }
  // Added before End, which moves the record away, so the solving turn is counted too.
  if (byPlayer) solve_->turns.push_back(move);
  if (solvedAfter) End(false);
}

void SolveTracker::Helped() {
  if (solve_) solve_->assisted = true;
  if (armed_) armedHelped_ = true;
}

void SolveTracker::Paused(bool paused) {
  const std::int64_t now = clock_();
  if (paused) {
    // A repeated pause keeps the first start time.
    if (!pausedSince_) pausedSince_ = now;
    return;
  }
  // A pause older than the solve counts from the solve's start: paused at 100, started at 150,
  // resumed at 180 adds 30.
  if (pausedSince_ && solve_) pausedMs_ += now - std::max(*pausedSince_, solve_->startMs);
  pausedSince_.reset();
}

void SolveTracker::ProgramEnds() {
  if (solve_) End(true);
  armed_.reset();
}

std::optional<std::int64_t> SolveTracker::RunningMs() const {
  if (!solve_) return std::nullopt;
  const std::int64_t now = clock_();
  return now - solve_->startMs - PausedSoFar(now);
}

std::int64_t SolveTracker::PausedSoFar(std::int64_t now) const {
  if (!pausedSince_) return pausedMs_;
  return pausedMs_ + now - std::max(*pausedSince_, solve_->startMs);
}

void SolveTracker::End(bool abandoned) {
  SolveRecord record = std::move(*solve_);
  record.endMs = clock_();
  record.timeMs = record.endMs - record.startMs - PausedSoFar(record.endMs);
  record.abandoned = abandoned;
  // Cleared after the time is worked out, because PausedSoFar may read startMs from solve_.
  solve_.reset();
  pausedMs_ = 0;
  last_ = std::move(record);
  ended_ = true;
}

}  // namespace quivane
