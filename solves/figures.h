#pragma once

// The figures of a player's solves, over the solves in the order they were made: the best time,
// the averages of 5 and of 12 (the best and the worst of the window dropped, an abandoned solve
// the worst of all, two abandoned in a window a DNF), the mean, and the running averages a plot
// draws. Assisted solves are listed but counted in none of them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solves/solve_store.h"

namespace quivane {

// A counted solve's result: its time, or none when it was abandoned.
using Attempt = std::optional<std::int64_t>;

// An average of a window: its milliseconds, rounded to the nearest, or none for a DNF.
struct Average {
  std::optional<std::int64_t> ms;
  bool operator==(const Average&) const = default;
};

struct Figures {
  std::optional<std::int64_t> best;                           // no completed counted solve: none
  std::optional<Average> current5, best5, current12, best12;  // fewer counted solves: none
  std::optional<std::int64_t> mean;                           // of the completed counted solves
  int counted = 0;  // solves that count, abandoned ones included
};

// The solves that count, oldest first.
std::vector<Attempt> CountedAttempts(std::span<const StoredSolve> oldestFirst);

// The average of `window`: the best and the worst left out, an abandoned solve the worst.
Average AverageOf(std::span<const Attempt> window);

Figures ComputeFigures(std::span<const Attempt> attempts);

// One value per attempt: the average of the `size` attempts ending there, none before there
// are `size`.
std::vector<std::optional<Average>> RunningAverages(std::span<const Attempt> attempts, int size);

// m:ss.cc, the hundredths rounded to the nearest; "DNF" for none.
std::string FormatTime(std::int64_t ms);
std::string FormatAverage(const Average& average);

}  // namespace quivane
