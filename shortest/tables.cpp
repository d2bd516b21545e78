#include "shortest/tables.h"

#include <algorithm>
#include <vector>

namespace quivane::shortest {
namespace {

// Fills a move table by walking from the solved cube: each coordinate value keeps the first cube
// found with it, so no coordinate needs an inverse.
template <std::size_t N, typename Coordinate>
void FillMoveTable(Tables::MoveTable<N>& table, Coordinate coordinate, bool phase2_only) {
  std::vector<CubieCube> found(N);
  std::vector<bool> seen(N, false);
  std::vector<int> queue{coordinate(CubieCube{})};
  found[queue[0]] = CubieCube{};
  seen[queue[0]] = true;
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
    frontier.swap(next);
  }
}

}  // namespace

std::unique_ptr<Tables> BuildTables() {
  auto tables = std::make_unique<Tables>();
  Tables& t = *tables;
  FillMoveTable(t.twist_move, Twist, false);
  FillMoveTable(t.flip_move, Flip, false);
  FillMoveTable(t.slice_move, SliceSorted, false);
  FillMoveTable(t.corner_move, CornerPerm, false);
  FillMoveTable(t.ud_edge_move, UdEdgePerm, true);

  std::array<int, kFaceTurns> all{};
  for (int i = 0; i < kFaceTurns; ++i) all[i] = i;
  const auto slice_place = [&](int slice_place_value, int turn) {
    return t.slice_move[slice_place_value * kSlicePerms][turn] / kSlicePerms;
  };
  FillDepths(t.twist_slice_depth, kSlicePlaces, 0, all.data(), kFaceTurns,
             [&](int twist, int place, int turn) {
               return t.twist_move[twist][turn] * kSlicePlaces + slice_place(place, turn);
             });
  FillDepths(t.flip_slice_depth, kSlicePlaces, 0, all.data(), kFaceTurns,
             [&](int flip, int place, int turn) {
               return t.flip_move[flip][turn] * kSlicePlaces + slice_place(place, turn);
             });
  FillDepths(t.twist_flip_depth, kFlips, 0, all.data(), kFaceTurns,
             [&](int twist, int flip, int turn) {
               return t.twist_move[twist][turn] * kFlips + t.flip_move[flip][turn];
             });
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
