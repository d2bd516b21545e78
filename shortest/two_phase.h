#pragma once

// The two-phase search: first to the subgroup where corners and edges are oriented and the four
// middle-slice edges stand in the middle slice, then within it, with U, D and half turns of the
// other faces only. Longer first phases are tried until the whole is short enough.

#include <vector>

#include "shortest/cubie.h"

namespace quivane::shortest {

constexpr int kMostTurns = 20;

struct Solution {
  Problem problem = Problem::None;  // set when the cube cannot be solved
  bool found = false;               // a solution within the limit; the solved cube's is empty
  std::vector<FaceTurn> turns;
};

// Face turns that solve the cube, at most most_turns of them (a half turn counts one).
Solution Solve(const CubieCube& cube, int most_turns = kMostTurns);

}  // namespace quivane::shortest
