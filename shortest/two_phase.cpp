/*
 * Searches for a solution by iterative deepening in two phases, then plays it on the cube before
 * handing it back. Run lengthens the first phase over six views of the cube; each first phase that
 * ends in the subgroup goes to StartPhase2, which tries to finish within the turns left. The
 * phases share one path and one node count, and the view in use when Run succeeds tells Turns how
 * to translate the path back to the cube given. If the budget runs out, a second search with a
 * looser turn limit takes over.
 */
#include "shortest/two_phase.h"

#include <algorithm>
#include <array>

#include "shortest/tables.h"

namespace quivane::shortest {
namespace {

constexpr int kNoFace = -1;

constexpr bool IsPhase2Turn(int turn) {
  return std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) != kPhase2Turns.end();
}

// A turn of the same face as the last one, or of the opposite face after its partner, gives
// nothing a shorter sequence does not.
constexpr bool Redundant(int face, int previous_face) {
  // Opposite faces are 3 apart and their turns commute, so one order is enough: face 3 may follow
  // face 0, but face 0 may not follow face 3.
  if (previous_face == kNoFace) return false;
  return face == previous_face || (face == previous_face - 3);
}

// Good for one Run, since the node count is not reset; Turns has meaning only after Run returned
// true.
class Search {
 public:
  Search(const Tables& tables, const CubieCube& cube, int most_turns, std::int64_t node_budget)
      : t_(tables), cube_(cube), most_turns_(most_turns), node_budget_(node_budget) {}

  // Phase-1 lengths grow in step over six views of the cube: seen from each of three axes, and
  // its inverse from each; each view has its own phase-1 solutions, so short totals come sooner.
  bool Run() {
    views_[0] = cube_;
    for (int r = 1; r < 3; ++r) views_[r] = SeenTurned(views_[r - 1]);
    // Views 3 to 5 are the inverses of views 0 to 2, so view_ / 3 tells whether to invert and
    // view_ % 3 how often the cube was turned.
    for (int r = 0; r < 3; ++r) views_[r + 3] = Inverse(views_[r]);
    for (int v = 0; v < kViews; ++v)
      view_distance_[v] = t_.Phase1Depth(Twist(views_[v]), FlipSlice(views_[v]));
    for (int length = 0; length <= most_turns_; ++length) {
      phase1_length_ = length;
      for (view_ = 0; view_ < kViews; ++view_) {
        if (view_distance_[view_] > length) continue;
        const CubieCube& view = views_[view_];
        if (Phase1(Twist(view), FlipSlice(view), view_distance_[view_], 0, kNoFace)) return true;
      }
    }
    return false;
  }

  // Tells a spent budget from a search that ran through its whole range without a solution.
  bool GaveUp() const { return nodes_ > node_budget_; }
  std::int64_t Nodes() const { return nodes_; }

  std::vector<FaceTurn> Turns() const {
    std::vector<FaceTurn> turns;
    for (int i = 0; i < found_length_; ++i) turns.push_back(TurnFromIndex(path_[i]));
    if (view_ >= 3) {
      std::reverse(turns.begin(), turns.end());
      // The inverse's solution run backwards with each turn undone solves the cube itself: 1 and 3
      // quarters change places and 2 stays.
      for (FaceTurn& turn : turns) turn.quarters = 4 - turn.quarters;
    }
    for (int r = 0; r < view_ % 3; ++r)
      for (FaceTurn& turn : turns) turn.face = FaceBack(turn.face);
    return turns;
  }

 private:
  // Each table ignores one coordinate, so neither overestimates, and the larger is still a lower
  // bound.
  int Phase2Bound(int corner, int edge, int slice) const {
    return std::max(t_.corner_slice_depth[corner * kSlicePerms + slice],
                    t_.edge_slice_depth[edge * kSlicePerms + slice]);
  }

  // distance: the exact number of turns from here to the subgroup.
  bool Phase1(int twist, int flipslice, int distance, int depth, int previous_face) {
    // Once spent, every node fails at once, so the search unwinds in a few steps per level.
    if (++nodes_ > node_budget_) return false;
    const int left = phase1_length_ - depth;
    // With no turns left this lets through distance 0 alone, so the subgroup has been reached
    // below.
    if (distance > left) return false;
    if (left == 0) {
      // Ending on a turn phase 2 also has means a shorter phase 1 was tried already.
      if (depth > 0 && IsPhase2Turn(path_[depth - 1])) return false;
      return StartPhase2();
    }
    for (int turn = 0; turn < kFaceTurns; ++turn) {
      const int face = turn / 3;
      if (Redundant(face, previous_face)) continue;
      const int next_twist = t_.twist_move[twist][turn];
      const int next_flipslice = t_.FlipSliceMove(flipslice, turn);
      // Recovers a change of -1, 0 or 1 from the remainder. At distance 7, a neighbour with
      // remainder 2 gives (2 - 1 + 4) % 3 - 1 = 1, so its distance is 8; remainder 0 gives -1, so
      // 6.
      const int step = (t_.Phase1DepthMod3(next_twist, next_flipslice) - distance % 3 + 4) % 3 - 1;
      path_[depth] = turn;
      if (Phase1(next_twist, next_flipslice, distance + step, depth + 1, face)) return true;
    }
    return false;
  }

  bool StartPhase2() {
    CubieCube cube = views_[view_];
    // Phase 1 follows just twist, flip and slice places, so the path is replayed on the view to
    // get the other coordinates.
    for (int i = 0; i < phase1_length_; ++i) cube = Turned(cube, TurnFromIndex(path_[i]));
    const int corner = CornerPerm(cube), edge = UdEdgePerm(cube), slice = SliceSorted(cube);
    const int budget = most_turns_ - phase1_length_;
    // Carrying the last face over keeps redundant pairs out of the join between the phases.
    const int previous = phase1_length_ > 0 ? path_[phase1_length_ - 1] / 3 : kNoFace;
    // Lengths grow from the lower bound, so the first success is the shortest finish for this
    // first phase. After 9 turns of at most 20, the finish may take up to 11.
    for (int length = Phase2Bound(corner, edge, slice); length <= budget; ++length) {
      total_length_ = phase1_length_ + length;
      if (Phase2(corner, edge, slice, phase1_length_, previous)) {
        found_length_ = total_length_;
        return true;
      }
    }
    return false;
  }

  bool Phase2(int corner, int edge, int slice, int depth, int previous_face) {
    if (++nodes_ > node_budget_) return false;
    const int left = total_length_ - depth;
    if (Phase2Bound(corner, edge, slice) > left) return false;
    // The bound is 0 here, so corners, edges and slice are all at their solved values.
    if (left == 0) return true;
    for (int turn : kPhase2Turns) {
      const int face = turn / 3;
      if (Redundant(face, previous_face)) continue;
      path_[depth] = turn;
      if (Phase2(t_.corner_move[corner][turn], t_.ud_edge_move[edge][turn],
                 t_.slice_move[slice][turn], depth + 1, face))
        return true;
    }
    return false;
  }

  const Tables& t_;
  CubieCube cube_;
  int most_turns_;
  std::int64_t node_budget_;
  std::int64_t nodes_ = 0;
  static constexpr int kViews = 6;
  std::array<CubieCube, kViews> views_{};
  std::array<int, kViews> view_distance_{};
  int view_ = 0;
  int phase1_length_ = 0;
  int total_length_ = 0;
  int found_length_ = 0;
  // Holds the turns of both phases, so most_turns must not exceed 32.
  std::array<int, 32> path_{};
};

}  // namespace

Solution Solve(const CubieCube& cube, int most_turns, std::int64_t node_budget) {
  Solution solution;
  solution.problem = Check(cube);
  if (solution.problem != Problem::None) return solution;
  return SolveUnchecked(cube, most_turns, node_budget);
}

Solution SolveUnchecked(const CubieCube& cube, int most_turns, std::int64_t node_budget,
                        std::int64_t any_cube_budget) {
  Solution solution;
  Search search(EmbeddedTables(), cube, most_turns, node_budget);
  solution.found = search.Run();
  solution.nodes = search.Nodes();
  // Retried only when the budget ran out. A search that ended within it has shown there is no
  // solution this search can reach in most_turns, and that is reported as not found without
  // searchFailed.
  if (!solution.found && search.GaveUp()) {
    Search any(EmbeddedTables(), cube, kAnyCubeTurns, any_cube_budget);
    solution.found = any.Run();
    solution.nodes += any.Nodes();
    solution.searchFailed = !solution.found;
    if (solution.found) solution.turns = any.Turns();
  } else if (solution.found) {
    solution.turns = search.Turns();
  }
  // The tables work on coordinates, so the turns are checked on the real cube, and a mismatch is
  // returned as a failure with no turns.
  if (solution.found && Played(cube, solution.turns) != CubieCube{}) {
    solution.found = false;
    solution.searchFailed = true;
    solution.turns.clear();
  }
  return solution;
}

}  // namespace quivane::shortest
