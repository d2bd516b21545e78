/*
 * Builds the whole export in one string: a fixed header line, then each solve's fields joined by
 * hand.
 */
#include "solves/solve_csv.h"

#include <ctime>

#include "automation/notation.h"
#include "solves/figures.h"

namespace quivane {

namespace {

// Example: -1 ms gives -((1 + 999) / 1000) = -1, the last second before 1970, where plain division
// would give 0.
std::string UtcDate(std::int64_t unixMs) {
  // Floor, so that a moment before 1970 still falls in its own second.
  const std::int64_t seconds = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
  const auto at = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::string SolvesCsv(std::span<const StoredSolve> solves) {
  std::string csv = "date,time,turns,assisted,abandoned,moves\r\n";
  for (const StoredSolve& solve : solves) {
    std::string moves;
    for (const int move : solve.turns) {
      if (!moves.empty()) moves += ',';
      moves += MoveToken(move);
    }
    // The moves are quoted because the commas between them would otherwise split the field into
    // further columns.
    csv += UtcDate(solve.startedUnixMs) + ',' + FormatTime(solve.timeMs) + ',' +
           std::to_string(solve.turns.size()) + ',' + (solve.assisted ? '1' : '0') + ',' +
           (solve.abandoned ? '1' : '0') + ",\"" + moves + "\"\r\n";
  }
  return csv;
}

}  // namespace quivane
