// The solver on its own pieces: tables against turning the pieces, solutions played back, and
// cubes that cannot be solved refused.

#include "shortest/two_phase.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "shortest/tables.h"

namespace quivane::shortest {
namespace {

#ifdef QUIVANE_SANITIZED_TESTS
constexpr int kRandomCubes = 6;
#else
constexpr int kRandomCubes = 150;
#endif

// A cube within the second phase's subgroup: oriented, slice edges in the slice.
CubieCube RandomPhase2Cube(std::mt19937_64& random) {
  CubieCube cube = RandomCube(random);
  cube.co.fill(0);
  cube.eo.fill(0);
  std::array<std::uint8_t, 8> ud{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<std::uint8_t, 4> slice{8, 9, 10, 11};
  std::shuffle(ud.begin(), ud.end(), random);
  std::shuffle(slice.begin(), slice.end(), random);
  std::copy(ud.begin(), ud.end(), cube.ep.begin());
  std::copy(slice.begin(), slice.end(), cube.ep.begin() + 8);
  if (Check(cube) == Problem::Parity) std::swap(cube.ep[0], cube.ep[1]);
  return cube;
}

TEST(ShortestTables, EveryMoveTableAgreesWithTurningThePieces) {
  const Tables& t = EmbeddedTables();
  std::mt19937_64 random(7);
  struct Case {
    const char* name;
    std::function<int(const CubieCube&)> coordinate;
    std::function<int(int, int)> table;
    bool phase2;
  };
  const std::vector<Case> cases = {
      {"twist", Twist, [&](int c, int m) { return t.twist_move[c][m]; }, false},
      {"flip", Flip, [&](int c, int m) { return t.flip_move[c][m]; }, false},
      {"slice", SliceSorted, [&](int c, int m) { return t.slice_move[c][m]; }, false},
      {"corners", CornerPerm, [&](int c, int m) { return t.corner_move[c][m]; }, false},
      {"ud edges", UdEdgePerm, [&](int c, int m) { return t.ud_edge_move[c][m]; }, true},
  };
  for (const Case& c : cases) {
    for (int sample = 0; sample < 200; ++sample) {
      const CubieCube cube = c.phase2 ? RandomPhase2Cube(random) : RandomCube(random);
      for (int turn = 0; turn < kFaceTurns; ++turn) {
        if (c.phase2 && std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) ==
                            kPhase2Turns.end())
          continue;
        ASSERT_EQ(c.table(c.coordinate(cube), turn),
                  c.coordinate(Turned(cube, TurnFromIndex(turn))))
            << c.name << " turn " << turn;
      }
    }
  }
}

// Each depth is one more than its least neighbour's, and zero only where solved: a table that
// overstates a bound would lose solutions, one that understates it only time.
TEST(ShortestTables, PruningDepthsAreExactDistancesOverTheirPairs) {
  const Tables& t = EmbeddedTables();
  std::mt19937_64 random(11);
  struct Case {
    const char* name;
    std::size_t size;
    std::function<int(int)> depth;
    std::function<int(int, int)> neighbour;
    bool phase2;
  };
  const auto place = [&](int p, int m) { return t.slice_move[p * kSlicePerms][m] / kSlicePerms; };
  const std::vector<Case> cases = {
      {"twist x slice", t.twist_slice_depth.size(), [&](int i) { return t.twist_slice_depth[i]; },
       [&](int i, int m) {
         return t.twist_move[i / kSlicePlaces][m] * kSlicePlaces + place(i % kSlicePlaces, m);
       },
       false},
      {"flip x slice", t.flip_slice_depth.size(), [&](int i) { return t.flip_slice_depth[i]; },
       [&](int i, int m) {
         return t.flip_move[i / kSlicePlaces][m] * kSlicePlaces + place(i % kSlicePlaces, m);
       },
       false},
      {"twist x flip", t.twist_flip_depth.size(), [&](int i) { return t.twist_flip_depth[i]; },
       [&](int i, int m) { return t.twist_move[i / kFlips][m] * kFlips + t.flip_move[i % kFlips][m]; },
       false},
      {"corners x slice", t.corner_slice_depth.size(),
       [&](int i) { return t.corner_slice_depth[i]; },
       [&](int i, int m) {
         return t.corner_move[i / kSlicePerms][m] * kSlicePerms +
                t.slice_move[i % kSlicePerms][m];
       },
       true},
      {"edges x slice", t.edge_slice_depth.size(), [&](int i) { return t.edge_slice_depth[i]; },
       [&](int i, int m) {
         return t.ud_edge_move[i / kSlicePerms][m] * kSlicePerms +
                t.slice_move[i % kSlicePerms][m];
       },
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.depth(0), 0) << c.name;
    std::uniform_int_distribution<int> index(0, static_cast<int>(c.size) - 1);
    for (int sample = 0; sample < 2000; ++sample) {
      const int i = sample == 0 ? 0 : index(random);
      int least = 255;
      for (int turn = 0; turn < kFaceTurns; ++turn) {
        if (c.phase2 && std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) ==
                            kPhase2Turns.end())
          continue;
        least = std::min(least, c.depth(c.neighbour(i, turn)));
      }
      if (i == 0) continue;
      ASSERT_NE(c.depth(i), 0) << c.name << " " << i;
      ASSERT_EQ(c.depth(i), least + 1) << c.name << " " << i;
    }
  }
}

TEST(ShortestSolve, RandomCubesSolveInTwentyTurnsOrFewer) {
  std::mt19937_64 random(2026);
  for (int i = 0; i < kRandomCubes; ++i) {
    const CubieCube cube = RandomCube(random);
    ASSERT_EQ(Check(cube), Problem::None);
    const Solution solution = Solve(cube);
    ASSERT_TRUE(solution.found) << i;
    EXPECT_LE(solution.turns.size(), 20u) << i;
    EXPECT_EQ(Played(cube, solution.turns), CubieCube{}) << i;
  }
}

TEST(ShortestSolve, TheSolvedCubeNeedsNoTurnAndShortScramblesAreUndoneAsShort) {
  const Solution solved = Solve(CubieCube{});
  EXPECT_TRUE(solved.found);
  EXPECT_TRUE(solved.turns.empty());
  // A scramble of n turns has a solution of at most n; the search finds one no longer.
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> turn(0, kFaceTurns - 1);
  for (int length = 1; length <= 6; ++length) {
    std::vector<FaceTurn> scramble;
    for (int i = 0; i < length; ++i) scramble.push_back(TurnFromIndex(turn(random)));
    const CubieCube cube = Played(CubieCube{}, scramble);
    const Solution solution = Solve(cube, length);
    ASSERT_TRUE(solution.found) << length;
    EXPECT_EQ(Played(cube, solution.turns), CubieCube{}) << length;
  }
}

TEST(ShortestSolve, ACubeThatCannotBeSolvedIsRefusedAndNamed) {
  std::mt19937_64 random(3);
  const CubieCube base = RandomCube(random);
  struct Case {
    const char* name;
    std::function<void(CubieCube&)> spoil;
    Problem expected;
  };
  const std::vector<Case> cases = {
      {"twisted corner", [](CubieCube& c) { c.co[3] = static_cast<std::uint8_t>((c.co[3] + 1) % 3); },
       Problem::TwistedCorner},
      {"flipped edge", [](CubieCube& c) { c.eo[5] ^= 1; }, Problem::FlippedEdge},
      {"two edges exchanged", [](CubieCube& c) { std::swap(c.ep[2], c.ep[9]); }, Problem::Parity},
      {"two corners exchanged", [](CubieCube& c) { std::swap(c.cp[0], c.cp[6]); },
       Problem::Parity},
      {"a corner twice", [](CubieCube& c) { c.cp[1] = c.cp[2]; }, Problem::BadPieces},
      {"an edge twice", [](CubieCube& c) { c.ep[0] = c.ep[11]; }, Problem::BadPieces},
  };
  for (const Case& c : cases) {
    CubieCube cube = base;
    c.spoil(cube);
    const Solution solution = Solve(cube);
    EXPECT_EQ(solution.problem, c.expected) << c.name;
    EXPECT_FALSE(solution.found) << c.name;
    EXPECT_TRUE(solution.turns.empty()) << c.name;
  }
}

TEST(ShortestSolve, RandomCubesObeyTheSumAndParityRules) {
  std::mt19937_64 random(9);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Check(RandomCube(random)), Problem::None) << i;
}

}  // namespace
}  // namespace quivane::shortest
