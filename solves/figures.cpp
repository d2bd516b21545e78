/*
 * Turns stored solves into a player's figures: best, mean, and averages of 5 and 12. Assisted
 * solves are dropped first and abandoned ones become empty attempts, so they still take a place in
 * each window. ComputeFigures takes its current and best averages from the running ones, where an
 * empty entry means too few attempts and an average without a time means a DNF.
 */
#include "solves/figures.h"

#include <algorithm>
#include <cstdio>

namespace quivane {

namespace {

// Abandoned sorts after every time.
bool Faster(const Attempt& a, const Attempt& b) {
  // Two abandoned attempts are equal, neither before the other, as std::sort requires.
  if (!a) return false;
  if (!b) return true;
  return *a < *b;
}

std::int64_t RoundedDivide(std::int64_t sum, std::int64_t count) {
  // Halves round up for sums that are not negative: 10 over 4 gives (10 + 2) / 4 = 3.
  return (sum + count / 2) / count;
}

std::optional<Average> BestOf(const std::vector<std::optional<Average>>& running) {
  std::optional<Average> best;
  for (const std::optional<Average>& average : running) {
    if (!average) continue;
    // A DNF is kept until an average with a time turns up, so the result is a DNF only when no
    // window has a time. Ties keep the earlier one.
    if (!best || (average->ms && (!best->ms || *average->ms < *best->ms))) best = average;
  }
  return best;
}

}  // namespace

std::vector<Attempt> CountedAttempts(std::span<const StoredSolve> oldestFirst) {
  std::vector<Attempt> attempts;
  for (const StoredSolve& solve : oldestFirst)
    if (!solve.assisted) attempts.push_back(solve.abandoned ? Attempt() : Attempt(solve.timeMs));
  return attempts;
}

Average AverageOf(std::span<const Attempt> window) {
  // With fewer than three, nothing would remain between best and worst to divide by.
  if (window.size() < 3) return {};
  std::vector<Attempt> sorted(window.begin(), window.end());
  std::sort(sorted.begin(), sorted.end(), Faster);
  // The worst is dropped, so one abandoned solve still leaves a time.
  std::int64_t sum = 0;
  // Skips the first and last of the sorted times. For 10000, 11000, 12000, 13000 and an abandoned
  // solve, 36000 / 3 gives 12000.
  for (std::size_t i = 1; i + 1 < sorted.size(); ++i) {
    if (!sorted[i]) return {};
    sum += *sorted[i];
  }
  return {RoundedDivide(sum, static_cast<std::int64_t>(sorted.size()) - 2)};
}

std::vector<std::optional<Average>> RunningAverages(std::span<const Attempt> attempts, int size) {
  std::vector<std::optional<Average>> running(attempts.size());
  const auto n = static_cast<std::size_t>(size);
  // size must be at least 1. With 5, the first entry filled is index 4.
  for (std::size_t end = n; end <= attempts.size(); ++end)
    running[end - 1] = AverageOf(attempts.subspan(end - n, n));
  return running;
}

Figures ComputeFigures(std::span<const Attempt> attempts) {
  Figures figures;
  figures.counted = static_cast<int>(attempts.size());
  std::int64_t sum = 0, completed = 0;
  for (const Attempt& attempt : attempts) {
    if (!attempt) continue;
    if (!figures.best || *attempt < *figures.best) figures.best = attempt;
    sum += *attempt;
    ++completed;
  }
  if (completed > 0) figures.mean = RoundedDivide(sum, completed);
  const auto five = RunningAverages(attempts, 5);
  const auto twelve = RunningAverages(attempts, 12);
  // There is an entry per attempt, so the last one is the window ending at the latest solve, or
  // none before the fifth.
  if (!five.empty()) figures.current5 = five.back();
  if (!twelve.empty()) figures.current12 = twelve.back();
  figures.best5 = BestOf(five);
  figures.best12 = BestOf(twelve);
  return figures;
}

std::string FormatTime(std::int64_t ms) {
  // Rounding before splitting lets the carry reach the minutes: 59995 ms becomes 6000 hundredths
  // and prints as 1:00.00. Negative times print as zero.
  const std::int64_t hundredths = (std::max<std::int64_t>(ms, 0) + 5) / 10;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(hundredths / 6000),
                static_cast<long long>(hundredths / 100 % 60),
                static_cast<long long>(hundredths % 100));
  return text;
}

std::string FormatAverage(const Average& average) {
  return average.ms ? FormatTime(*average.ms) : "DNF";
}

}  // namespace quivane
