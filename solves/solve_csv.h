#pragma once

// The solves as CSV text (RFC 4180, CRLF line ends), one row a solve in the order given: the
// date it started (UTC, ISO 8601), its time m:ss.cc, its number of turns, assisted and
// abandoned as 1 or 0, and its turns in the function files' notation.

#include <span>
#include <string>

#include "solves/solve_store.h"

namespace quivane {

std::string SolvesCsv(std::span<const StoredSolve> solves);

}  // namespace quivane
