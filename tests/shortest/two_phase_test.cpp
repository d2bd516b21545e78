// The solver on its own pieces: tables against turning the pieces, solutions played back, and
// cubes that cannot be solved refused.

#include "shortest/two_phase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "shortest/symmetry.h"
#include "shortest/tables.h"

namespace quivane::shortest {
namespace {

#ifdef QUIVANE_SANITIZED_TESTS
constexpr int kRandomCubes = 6;
#else
constexpr int kRandomCubes = 300;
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
        if (c.phase2 &&
            std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) == kPhase2Turns.end())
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
  const std::vector<Case> cases = {
      {"corners x slice", t.corner_slice_depth.size(),
       [&](int i) { return t.corner_slice_depth[i]; },
       [&](int i, int m) {
         return t.corner_move[i / kSlicePerms][m] * kSlicePerms + t.slice_move[i % kSlicePerms][m];
       },
       true},
      {"edges x slice", t.edge_slice_depth.size(), [&](int i) { return t.edge_slice_depth[i]; },
       [&](int i, int m) {
         return t.ud_edge_move[i / kSlicePerms][m] * kSlicePerms + t.slice_move[i % kSlicePerms][m];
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
        if (c.phase2 &&
            std::find(kPhase2Turns.begin(), kPhase2Turns.end(), turn) == kPhase2Turns.end())
          continue;
        least = std::min(least, c.depth(c.neighbour(i, turn)));
      }
      if (i == 0) continue;
      ASSERT_NE(c.depth(i), 0) << c.name << " " << i;
      ASSERT_EQ(c.depth(i), least + 1) << c.name << " " << i;
    }
  }
}

TEST(ShortestTables, EachSymmetryTakesFaceTurnsToFaceTurns) {
  for (int s = 0; s < kSymmetries; ++s) {
    EXPECT_EQ(Multiply(Symmetries()[s], Symmetries()[InverseSymmetry(s)]), CubieCube{}) << s;
    for (int turn = 0; turn < kFaceTurns; ++turn) {
      const CubieCube image = Conjugated(Turned(CubieCube{}, TurnFromIndex(turn)), s);
      bool is_a_turn = false;
      for (int other = 0; other < kFaceTurns; ++other)
        is_a_turn = is_a_turn || image == Turned(CubieCube{}, TurnFromIndex(other));
      EXPECT_TRUE(is_a_turn) << "symmetry " << s << " turn " << turn;
    }
  }
}

// The first phase's distance, kept modulo 3 per symmetry class: zero only at the goal, one more
// than the least of its neighbours', and the same for every cube of a class.
TEST(ShortestTables, FirstPhaseDistancesAreExactAndAlikeUnderSymmetry) {
  const Tables& t = EmbeddedTables();
  std::mt19937_64 random(13);
  const auto distance = [&](const CubieCube& c) { return t.Phase1Depth(Twist(c), FlipSlice(c)); };
  for (int sample = 0; sample < 300; ++sample) {
    const CubieCube cube = RandomCube(random);
    const int d = distance(cube);
    ASSERT_GT(d, 0) << sample;
    ASSERT_LE(d, 12) << sample;
    int least = 99;
    for (int turn = 0; turn < kFaceTurns; ++turn)
      least = std::min(least, distance(Turned(cube, TurnFromIndex(turn))));
    ASSERT_EQ(d, least + 1) << sample;
    for (int s = 0; s < kSymmetries; ++s) ASSERT_EQ(distance(Conjugated(cube, s)), d) << s;
  }
  EXPECT_EQ(distance(CubieCube{}), 0);
  // In the subgroup but not solved: still no turn to make.
  EXPECT_EQ(distance(Turned(Turned(CubieCube{}, {Face::U, 1}), {Face::R, 2})), 0);
  EXPECT_EQ(distance(Turned(CubieCube{}, {Face::R, 1})), 1);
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
      {"twisted corner",
       [](CubieCube& c) { c.co[3] = static_cast<std::uint8_t>((c.co[3] + 1) % 3); },
       Problem::TwistedCorner},
      {"flipped edge", [](CubieCube& c) { c.eo[5] ^= 1; }, Problem::FlippedEdge},
      {"two edges exchanged", [](CubieCube& c) { std::swap(c.ep[2], c.ep[9]); }, Problem::Parity},
      {"two corners exchanged", [](CubieCube& c) { std::swap(c.cp[0], c.cp[6]); }, Problem::Parity},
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

// The search on a worker, so that one without end fails the test rather than hanging the run.
std::optional<Solution> WithinSeconds(int seconds, std::function<Solution()> search) {
  auto promise = std::make_shared<std::promise<Solution>>();
  std::future<Solution> result = promise->get_future();
  std::thread([promise, search] { promise->set_value(search()); }).detach();
  if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready)
    return std::nullopt;
  return result.get();
}

#ifdef QUIVANE_SANITIZED_TESTS
constexpr std::int64_t kTestBudget = 2'000'000, kTestAnyCubeBudget = 2'000'000;
constexpr int kSearchSeconds = 120;
#else
constexpr std::int64_t kTestBudget = kNodeBudget, kTestAnyCubeBudget = kAnyCubeNodeBudget;
constexpr int kSearchSeconds = 30;
#endif

// Cubes the check refuses, given to the search behind it: each comes back refused within its
// budget, never as turns and never after a search without end.
TEST(ShortestSolve, TheSearchAloneRefusesACubeNoTurnsSolveWithinItsBudget) {
  std::mt19937_64 random(17);
  const CubieCube base = RandomCube(random);
  struct Case {
    const char* name;
    std::function<void(CubieCube&)> spoil;
  };
  const std::vector<Case> cases = {
      {"two corners exchanged", [](CubieCube& c) { std::swap(c.cp[0], c.cp[6]); }},
      {"two edges exchanged", [](CubieCube& c) { std::swap(c.ep[2], c.ep[9]); }},
      // The last corner's twist and the last edge's flip are in no coordinate: the turns found
      // for the rest leave them wrong.
      {"last corner twisted", [](CubieCube& c) { c.co[7] = (c.co[7] + 1) % 3; }},
      {"last edge flipped", [](CubieCube& c) { c.eo[11] ^= 1; }},
      {"first corner twisted", [](CubieCube& c) { c.co[0] = (c.co[0] + 2) % 3; }},
  };
  for (const Case& c : cases) {
    CubieCube cube = base;
    c.spoil(cube);
    ASSERT_NE(Check(cube), Problem::None) << c.name;
    const std::optional<Solution> solution = WithinSeconds(kSearchSeconds, [cube] {
      return SolveUnchecked(cube, kMostTurns, kTestBudget, kTestAnyCubeBudget);
    });
    ASSERT_TRUE(solution.has_value()) << c.name << ": no answer in " << kSearchSeconds << " s";
    EXPECT_FALSE(solution->found) << c.name;
    EXPECT_TRUE(solution->searchFailed) << c.name;
    EXPECT_TRUE(solution->turns.empty()) << c.name;
    // Past its budget a search only unwinds: a few hundred nodes more, counted but not searched.
    EXPECT_LE(solution->nodes, kTestBudget + kTestAnyCubeBudget + 2'000) << c.name;
  }
}

// Past the budget of the 20-turn search a solvable cube still gets a solution, a longer one;
// the superflip is such a cube.
TEST(ShortestSolve, ACubeTooHardForTheBudgetGetsALongerSolutionNotARefusal) {
  CubieCube superflip;
  superflip.eo.fill(1);
  std::mt19937_64 random(23);
  struct Case {
    const char* name;
    CubieCube cube;
    std::int64_t budget;
  };
  const std::vector<Case> cases = {
      {"superflip", superflip, kTestBudget},
      {"random cube, a budget of one node", RandomCube(random), 1},
      {"another, a budget of a thousand", RandomCube(random), 1000},
  };
  for (const Case& c : cases) {
    const std::optional<Solution> solution = WithinSeconds(kSearchSeconds, [&c] {
      return SolveUnchecked(c.cube, kMostTurns, c.budget, kTestAnyCubeBudget);
    });
    ASSERT_TRUE(solution.has_value()) << c.name;
    ASSERT_TRUE(solution->found) << c.name;
    EXPECT_FALSE(solution->searchFailed) << c.name;
    EXPECT_LE(solution->turns.size(), static_cast<std::size_t>(kAnyCubeTurns)) << c.name;
    EXPECT_EQ(Played(c.cube, solution->turns), CubieCube{}) << c.name;
  }
}

TEST(ShortestSolve, RandomCubesObeyTheSumAndParityRules) {
  std::mt19937_64 random(9);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Check(RandomCube(random)), Problem::None) << i;
}

}  // namespace
}  // namespace quivane::shortest
