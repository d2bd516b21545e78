/*
 * Fills the solver's tables by walking outwards from the solved cube, and reads exact first-phase
 * distances back from their remainders modulo 3. The move tables come first, since the depth
 * searches step through them instead of turning cubes. The first phase then groups flip-and-slice
 * values into symmetry classes and searches over class and twist, while the second phase searches
 * two plain pairs of coordinates. A value of 0 stands for the solved state throughout, and the
 * searches start there.
 */
#include "shortest/tables.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quivane::shortest {
namespace {

// Fills a move table by walking from the solved cube: each coordinate value keeps the first cube
// found with it, so no coordinate needs an inverse.
template <std::size_t N, typename Coordinate>
void FillMoveTable(Tables::MoveTable<N>& table, Coordinate coordinate, bool phase2_only) {
  // One cube stands for each value. That is enough because the value after a turn depends on the
  // value before it and not on the rest of the cube.
  std::vector<CubieCube> found(N);
  std::vector<bool> seen(N, false);
  std::vector<int> queue{coordinate(CubieCube{})};
  found[queue[0]] = CubieCube{};
  seen[queue[0]] = true;
  // Turns skipped below for phase 2 keep this 0, which is also a real coordinate, so a reader must
  // not look them up.
  for (auto& row : table) row.fill(0);
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int value = queue[next];
    for (int turn = 0; turn < kFaceTurns; ++turn) {
      if (phase2_only &&
          std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) == kPhase2Turns.end())
        continue;
      const CubieCube moved = Turned(found[value], TurnFromIndex(turn));
      const int target = coordinate(moved);
      table[value][turn] = static_cast<std::uint16_t>(target);
      if (!seen[target]) {
        seen[target] = true;
        found[target] = moved;
        queue.push_back(target);
      }
    }
  }
}

// Breadth-first depths over a pair of coordinates, from the pair of the solved cube.
template <std::size_t Size, typename Move>
void FillDepths(std::array<std::uint8_t, Size>& depth, int second_count, int start,
                const int* turns, int turn_count, Move move) {
  // 0xff marks a pair not reached yet, so real depths have to stay below it.
  depth.fill(0xff);
  depth[start] = 0;
  std::vector<int> frontier{start};
  for (std::uint8_t level = 0; !frontier.empty(); ++level) {
    std::vector<int> next;
    for (int index : frontier) {
      const int first = index / second_count, second = index % second_count;
      for (int t = 0; t < turn_count; ++t) {
        const int target = move(first, second, turns[t]);
        if (depth[target] == 0xff) {
          depth[target] = static_cast<std::uint8_t>(level + 1);
          next.push_back(target);
        }
      }
    }
    // The first visit fixes a depth, so a level must be finished before the next one begins.
    frontier.swap(next);
  }
}

void FillSymmetryClasses(Tables& t) {
  // A cube for each flip-and-slice value, found by turning.
  std::vector<CubieCube> cubes(kFlipSlices);
  std::vector<bool> seen(kFlipSlices, false);
  std::vector<int> queue{0};
  seen[0] = true;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (int turn = 0; turn < kFaceTurns; ++turn) {
      const CubieCube moved = Turned(cubes[queue[next]], TurnFromIndex(turn));
      const int value = FlipSlice(moved);
      if (!seen[value]) {
        seen[value] = true;
        cubes[value] = moved;
        queue.push_back(value);
      }
    }
  }
  std::vector<bool> done(kFlipSlices, false);
  int classes = 0;
  // Values are taken in ascending order, so the first one not yet done is the least of its class
  // and becomes its representative.
  for (int value = 0; value < kFlipSlices; ++value) {
    if (done[value]) continue;
    // The class arrays have exactly this many entries; one class more would write past their end.
    if (classes == kFlipSliceClasses) std::abort();
    t.class_flipslice[classes] = static_cast<std::uint32_t>(value);
    t.class_stabiliser[classes] = 0;
    for (int s = 0; s < kSymmetries; ++s) {
      const int image = FlipSlice(Conjugated(cubes[value], s));
      // This comes before the done test because several symmetries can leave the value alone, and
      // after the first of them it is already done. Bit 0 is set for each class, as symmetry 0 is
      // the identity.
      if (image == value) t.class_stabiliser[classes] |= static_cast<std::uint16_t>(1u << s);
      if (done[image]) continue;
      done[image] = true;
      t.flipslice_class[image] = static_cast<std::uint16_t>(classes);
      // s takes the representative to the image, so its inverse is what takes the image back.
      t.flipslice_symmetry[image] = static_cast<std::uint8_t>(InverseSymmetry(s));
    }
    ++classes;
  }
  if (classes != kFlipSliceClasses) std::abort();

  std::vector<CubieCube> twisted(kTwists);
  std::vector<bool> twist_seen(kTwists, false);
  std::vector<int> twist_queue{0};
  twist_seen[0] = true;
  for (std::size_t next = 0; next < twist_queue.size(); ++next) {
    const int value = twist_queue[next];
    for (int s = 0; s < kSymmetries; ++s)
      t.twist_conjugated[value][s] =
          static_cast<std::uint16_t>(Twist(Conjugated(twisted[value], s)));
    for (int turn = 0; turn < kFaceTurns; ++turn) {
      const CubieCube moved = Turned(twisted[value], TurnFromIndex(turn));
      const int target = Twist(moved);
      if (!twist_seen[target]) {
        twist_seen[target] = true;
        twisted[target] = moved;
        twist_queue.push_back(target);
      }
    }
  }
}

// Breadth-first over classes and twists: outwards while few are known, then, once most are,
// inwards from each unknown one to a neighbour on the last level.
void FillPhase1(Tables& t) {
  // Both lambdas below read the class, symmetry and twist tables, so these are filled first.
  FillSymmetryClasses(t);
  constexpr std::uint8_t kUnknown = 0xff;
  std::vector<std::uint8_t> depth(Tables::kPhase1Entries, kUnknown);
  std::size_t known = 0;
  // A symmetry that leaves the representative alone may still change the twist, so several entries
  // can describe one position. Phase1Index leads to just one of them, and the others get the same
  // depth here. Repeats are counted once in known.
  const auto set = [&](std::size_t index, std::uint8_t value) {
    const std::size_t cls = index / kTwists;
    const int twist = static_cast<int>(index % kTwists);
    for (int s = 0; s < kSymmetries; ++s) {
      if (!(t.class_stabiliser[cls] >> s & 1)) continue;
      const std::size_t same = cls * kTwists + t.twist_conjugated[twist][s];
      if (depth[same] == kUnknown) {
        depth[same] = value;
        ++known;
      }
    }
  };
  const auto neighbour = [&](std::size_t index, int turn) {
    const int flipslice = static_cast<int>(t.class_flipslice[index / kTwists]);
    const int twist = static_cast<int>(index % kTwists);
    return t.Phase1Index(t.twist_move[twist][turn], t.FlipSliceMove(flipslice, turn));
  };
  set(0, 0);
  for (std::uint8_t level = 0;; ++level) {
    const std::size_t before = known;
    const auto next = static_cast<std::uint8_t>(level + 1);
    // The switch comes at a quarter of the 140,908,410 entries, about 35.2 million.
    if (known < Tables::kPhase1Entries / 4) {
      for (std::size_t i = 0; i < Tables::kPhase1Entries; ++i) {
        if (depth[i] != level) continue;
        for (int turn = 0; turn < kFaceTurns; ++turn) {
          const std::size_t j = neighbour(i, turn);
          if (depth[j] == kUnknown) set(j, next);
        }
      }
    } else {
      // Searching inwards works because each turn's inverse is also a turn: a neighbour on this
      // level can reach the entry in one. Entries set during the pass hold next, not level, so
      // they cannot mislead later ones.
      for (std::size_t i = 0; i < Tables::kPhase1Entries; ++i) {
        if (depth[i] != kUnknown) continue;
        for (int turn = 0; turn < kFaceTurns; ++turn) {
          if (depth[neighbour(i, turn)] == level) {
            set(i, next);
            break;
          }
        }
      }
    }
    if (known == before) break;
  }
  t.phase1_depth_mod3.fill(0);
  // Four entries share a byte, the lowest index in the lowest bits. Entry 6 with depth 8 puts 8 %
  // 3 = 2 into byte 1, shifted by 4.
  for (std::size_t i = 0; i < Tables::kPhase1Entries; ++i)
    t.phase1_depth_mod3[i / 4] |= static_cast<std::uint8_t>(depth[i] % 3 << (i % 4 * 2));
}

}  // namespace

int Tables::Phase1Depth(int twist, int flipslice) const {
  int depth = 0;
  while (twist != 0 || flipslice != 0) {
    // Adding 2 modulo 3 subtracts one: remainder 0 looks for 2. Neighbours differ by at most one
    // in depth, so a matching remainder means a step closer to the goal.
    const int below = (Phase1DepthMod3(twist, flipslice) + 2) % 3;
    int turn = 0;
    while (turn < kFaceTurns &&
           Phase1DepthMod3(twist_move[twist][turn], FlipSliceMove(flipslice, turn)) != below)
      ++turn;
    if (turn == kFaceTurns || depth > kFaceTurns) return -1;  // tables that are not distances
    flipslice = FlipSliceMove(flipslice, turn);
    twist = twist_move[twist][turn];
    ++depth;
  }
  return depth;
}

// The tables run to tens of megabytes, so they are built on the heap.
std::unique_ptr<Tables> BuildTables() {
  auto tables = std::make_unique<Tables>();
  Tables& t = *tables;
  FillMoveTable(t.twist_move, Twist, false);
  FillMoveTable(t.flip_move, Flip, false);
  FillMoveTable(t.slice_move, SliceSorted, false);
  FillMoveTable(t.corner_move, CornerPerm, false);
  FillMoveTable(t.ud_edge_move, UdEdgePerm, true);

  FillPhase1(t);
  // The phase-2 turns keep the slice edges in their slice, so the slice coordinate stays below
  // kSlicePerms and the pair index stays in range.
  FillDepths(t.corner_slice_depth, kSlicePerms, 0, kPhase2Turns.data(), kPhase2Turns.size(),
             [&](int corner, int slice, int turn) {
               return t.corner_move[corner][turn] * kSlicePerms + t.slice_move[slice][turn];
             });
  FillDepths(t.edge_slice_depth, kSlicePerms, 0, kPhase2Turns.data(), kPhase2Turns.size(),
             [&](int edge, int slice, int turn) {
               return t.ud_edge_move[edge][turn] * kSlicePerms + t.slice_move[slice][turn];
             });
  return tables;
}

}  // namespace quivane::shortest
