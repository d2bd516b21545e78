#pragma once

// The two-phase search: first to the subgroup where corners and edges are oriented and the four
// middle-slice edges stand in the middle slice, then within it, with U, D and half turns of the
// other faces only. Longer first phases are tried until the whole is short enough.

#include <cstdint>
#include <vector>

#include "shortest/cubie.h"

namespace quivane::shortest {

constexpr int kMostTurns = 20;
// Turns that do for any cube at the first try: the first phase needs at most 12, the second 18.
constexpr int kAnyCubeTurns = 30;
// Nodes the search for at most most_turns may visit. A few positions (the superflip among them)
// need far more for 20 turns; past this the search takes the first solution of kAnyCubeTurns.
constexpr std::int64_t kNodeBudget = 20'000'000;
// Nodes that search may visit. It succeeds on its first path through the first phase (at most
// 7.4 million nodes on 20,000 random cubes), so no solvable cube comes near; past it the cube is
// refused, which only a fault the check missed brings about.
constexpr std::int64_t kAnyCubeNodeBudget = 100'000'000;

struct Solution {
  Problem problem = Problem::None;  // set when the cube cannot be solved
  bool found = false;               // a solution within the limit; the solved cube's is empty
  // No solution though the check passed: both searches ran out of nodes, or the turns found do
  // not solve the cube (the coordinates do not see every piece). Both mean a fault the check
  // missed.
  bool searchFailed = false;
  std::int64_t nodes = 0;  // nodes visited by both searches
  std::vector<FaceTurn> turns;
};

// Face turns that solve the cube, at most most_turns of them (a half turn counts one), or up to
// kAnyCubeTurns when that search needs more than node_budget nodes.
Solution Solve(const CubieCube& cube, int most_turns = kMostTurns,
               std::int64_t node_budget = kNodeBudget);
// The same with the cube unchecked: what Solve does once the check has passed.
Solution SolveUnchecked(const CubieCube& cube, int most_turns = kMostTurns,
                        std::int64_t node_budget = kNodeBudget,
                        std::int64_t any_cube_budget = kAnyCubeNodeBudget);

}  // namespace quivane::shortest
