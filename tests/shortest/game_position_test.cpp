// The solver on the game's cube: its stickers read as pieces in any orientation, and the move
// codes that come back played on the model.

#include "shortest/game_position.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>

#include "tests/support/impossible_cubes.h"

namespace quivane::shortest {
namespace {

#ifdef QUIVANE_SANITIZED_TESTS
constexpr int kScrambles = 4;
#else
constexpr int kScrambles = 100;
#endif

CubeModel Scrambled(std::mt19937_64& random, int first_code, int last_code, int turns) {
  CubeModel model;
  std::uniform_int_distribution<int> code(first_code, last_code);
  for (int i = 0; i < turns; ++i) model.TurnAtOnce(code(random));
  return model;
}

void Play(CubeModel& model, const std::vector<int>& codes) {
  for (int code : codes) model.TurnAtOnce(code);
}

// The model after face turns reads back as the pieces after the same turns: this pins every
// facelet of the reading and every code of the turns.
TEST(ShortestGame, TheModelReadsAsThePiecesAfterTheSameFaceTurns) {
  std::mt19937_64 random(4);
  std::uniform_int_distribution<int> turn(0, kFaceTurns - 1);
  for (int i = 0; i < 200; ++i) {
    std::vector<FaceTurn> turns;
    for (int k = 0; k < 1 + i % 25; ++k) turns.push_back(TurnFromIndex(turn(random)));
    CubeModel model;
    Play(model, MoveCodes(turns));
    const GamePosition position = FromStickers(model.Sticker());
    ASSERT_EQ(position.problem, Problem::None) << i;
    ASSERT_EQ(position.cube, Played(CubieCube{}, turns)) << i;
  }
}

// Uniformly random cubes painted onto the game's cube, solved there.
TEST(ShortestGame, RandomCubesPaintedOnTheModelSolveOnIt) {
  std::mt19937_64 random(12);
  for (int i = 0; i < kScrambles; ++i) {
    const CubieCube cube = RandomCube(random);
    const StickerGrid grid = ToStickers(cube);
    ASSERT_EQ(FromStickers(grid).cube, cube) << i;
    CubeModel model;
    model.SetStickers(grid);
    const GameSolution solution = SolveStickers(model.Sticker());
    ASSERT_EQ(solution.problem, Problem::None) << i;
    ASSERT_TRUE(solution.found) << i;
    EXPECT_LE(solution.turns.size(), 20u) << i;
    Play(model, solution.codes);
    EXPECT_TRUE(IsSolvedGrid(model.Sticker())) << i;
  }
}

TEST(ShortestGame, HalfTurnsAreTwoQuarterTurnsOfOuterLayers) {
  const std::vector<int> codes = MoveCodes(
      {{Face::U, 2}, {Face::R, 1}, {Face::F, 3}, {Face::D, 2}, {Face::L, 3}, {Face::B, 1}});
  ASSERT_EQ(codes.size(), 8u);
  EXPECT_EQ(codes[0], codes[1]);
  EXPECT_EQ(codes[4], codes[5]);
  for (int code : codes) {
    // Outer layers are slices 0, 2, 3, 5, 6 and 8 of the 18 single-layer codes.
    EXPECT_LT(code, 18);
    EXPECT_NE(code % 9 % 3, 1) << code;
  }
}

TEST(ShortestGame, PositionsFromEveryKindOfMoveCodeSolveOnTheModel) {
  std::mt19937_64 random(20);
  struct Case {
    const char* name;
    int first_code, last_code;
  };
  // Middle slices and whole-cube turns leave the centres elsewhere; the centres name the faces.
  const std::vector<Case> cases = {
      {"outer and middle layers", 0, 17},
      {"every code", 0, 23},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < kScrambles; ++i) {
      CubeModel model = Scrambled(random, c.first_code, c.last_code, 40);
      const GameSolution solution = SolveStickers(model.Sticker());
      ASSERT_EQ(solution.problem, Problem::None) << c.name << " " << i;
      ASSERT_TRUE(solution.found) << c.name << " " << i;
      EXPECT_LE(solution.turns.size(), 20u) << c.name << " " << i;
      Play(model, solution.codes);
      EXPECT_TRUE(IsSolvedGrid(model.Sticker())) << c.name << " " << i;
    }
  }
}

TEST(ShortestGame, TheSolvedCubeInAnyOrientationNeedsNoTurn) {
  for (int code = 18; code < 24; ++code) {
    CubeModel model;
    model.TurnAtOnce(code);
    model.TurnAtOnce(18 + (code + 1) % 6);
    const GameSolution solution = SolveStickers(model.Sticker());
    EXPECT_EQ(solution.problem, Problem::None) << code;
    EXPECT_TRUE(solution.found) << code;
    EXPECT_TRUE(solution.faults.empty()) << code;
    EXPECT_TRUE(solution.codes.empty()) << code;
  }
}

// Faces and indices of the stickers of one corner and one edge (corner at position 2, edge at
// position 1 of the model).
constexpr std::array<std::pair<int, int>, 3> kCorner = {{{0, 8}, {1, 6}, {2, 2}}};
constexpr std::array<std::pair<int, int>, 2> kEdge = {{{0, 5}, {1, 3}}};

// The fault kinds and the stickers to mark, in order.
std::vector<std::pair<GridFaultKind, std::vector<GridCell>>> Named(
    const std::vector<GridFault>& faults) {
  std::vector<std::pair<GridFaultKind, std::vector<GridCell>>> named;
  for (const GridFault& f : faults) named.emplace_back(f.kind, f.marked);
  return named;
}

// Refused with the grid check's own faults, and the solver's name for the first that matters.
TEST(ShortestGame, ImpossibleGridsAreNamedNotSolved) {
  std::mt19937_64 random(8);
  const CubeModel scrambled = Scrambled(random, 0, 23, 30);
  struct Case {
    std::string name;
    std::function<void(StickerGrid&)> spoil;
    Problem expected;
  };
  const auto at = [](StickerGrid& g, std::pair<int, int> s) -> int& {
    return g[s.first][s.second];
  };
  std::vector<Case> cases = {
      {"twisted corner",
       [&](StickerGrid& g) {
         const int first = at(g, kCorner[0]);
         at(g, kCorner[0]) = at(g, kCorner[1]);
         at(g, kCorner[1]) = at(g, kCorner[2]);
         at(g, kCorner[2]) = first;
       },
       Problem::TwistedCorner},
      {"flipped edge", [&](StickerGrid& g) { std::swap(at(g, kEdge[0]), at(g, kEdge[1])); },
       Problem::FlippedEdge},
      {"two edges exchanged",
       [&](StickerGrid& g) {
         // Edges at positions 1 and 7 of the model: stickers (0,5)/(1,3) and (0,1)/(4,7).
         std::swap(g[0][5], g[0][1]);
         std::swap(g[1][3], g[4][7]);
       },
       Problem::Parity},
      {"flipped edge and two edges exchanged",
       [&](StickerGrid& g) {
         std::swap(g[0][5], g[0][1]);
         std::swap(g[1][3], g[4][7]);
         std::swap(at(g, kEdge[0]), at(g, kEdge[1]));
       },
       Problem::FlippedEdge},
      {"an edge of one colour twice", [&](StickerGrid& g) { at(g, kEdge[1]) = at(g, kEdge[0]); },
       Problem::BadPieces},
      {"two centres alike", [](StickerGrid& g) { g[5][4] = g[0][4]; }, Problem::BadPieces},
      {"centres mirrored", [](StickerGrid& g) { std::swap(g[0][4], g[5][4]); }, Problem::BadPieces},
      {"an edge of one colour twice, the counts kept",
       [](StickerGrid& g) { g = testing::WithNamelessEdgeAtPosition1(g); }, Problem::BadPieces},
      {"a corner twice",
       [](StickerGrid& g) {  // position 8's colours painted over position 2's, in turn
         g[2][2] = g[4][8];
         g[1][6] = g[0][2];
         g[0][8] = g[1][0];
       },
       Problem::BadPieces},
  };
  const std::map<std::string, Problem> shared = {
      {"twisted corner", Problem::TwistedCorner},
      {"flipped edge", Problem::FlippedEdge},
      {"two mirror-image corners", Problem::BadPieces},
      {"two corners exchanged", Problem::Parity},
  };
  for (const testing::ImpossibleChange& c : testing::kImpossibleChanges) {
    ASSERT_TRUE(shared.contains(c.name)) << c.name;
    cases.push_back({std::string("shared: ") + c.name, c.change, shared.at(c.name)});
  }
  for (const Case& c : cases) {
    StickerGrid grid = scrambled.Sticker();
    c.spoil(grid);
    const GameSolution solution = SolveStickers(grid);
    EXPECT_EQ(solution.problem, c.expected) << c.name;
    const GridCheck check = CheckGrid(grid);
    ASSERT_FALSE(check.Possible()) << c.name;
    EXPECT_EQ(Named(solution.faults), Named(check.faults)) << c.name;
    EXPECT_FALSE(solution.found) << c.name;
    EXPECT_TRUE(solution.codes.empty()) << c.name;
  }
}

}  // namespace
}  // namespace quivane::shortest
