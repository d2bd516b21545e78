#include <gtest/gtest.h>

#include <random>

#include "model/cube_model.h"
#include "model/cube_tables.h"
#include "tests/support/geometry_oracle.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

StickerGrid SolvedGrid() {
  return CubeModel().Sticker();
}

void Identity(std::array<int, kPositionCount>& map) {
  for (int p = 0; p < kPositionCount; ++p) map[p] = p;
}

TEST(StickerRebuild, SolvedGridGivesTheSolvedModel) {
  CubeModel cube;
  cube.SetStickers(SolvedGrid());
  EXPECT_EQ(cube, CubeModel());
  EXPECT_EQ(cube.CubieFaceColour(), kHomeFaceColourTable);
}

// After turns, the rebuild finds the same cubies where the turns put them, and puts every body
// back at home painted with the stickers that now lie on it.
TEST(StickerRebuild, AfterTurnsKeepsCubieAtAndResetsTheGeometry) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    CubeModel cube = testing::Scrambled(seed);
    const auto cubieAt = cube.CubieAt();
    cube.SetStickers(cube.Sticker());
    EXPECT_EQ(cube.CubieAt(), cubieAt);
    std::array<int, kPositionCount> identity{};
    Identity(identity);
    EXPECT_EQ(cube.BodyAt(), identity);
    EXPECT_EQ(cube.CubieVertex(), CubeModel().CubieVertex());
    EXPECT_EQ(testing::CheckInvariants(cube), "");
  }
}

TEST(StickerRebuild, UnrecognisedColourSetKeepsItsOldEntry) {
  StickerGrid grid = SolvedGrid();
  grid[0][5] = 1;  // the edge at position 1 becomes (1, 1), position 17's becomes (4, 0)
  grid[1][1] = 0;
  ASSERT_TRUE(CheckColourCounts(grid));
  CubeModel cube;
  cube.ResetCube();
  cube.SetStickers(grid);
  EXPECT_EQ(cube.CubieAt()[1], 1);
  EXPECT_EQ(cube.CubieAt()[17], 7);
  EXPECT_EQ(std::count(cube.CubieAt().begin(), cube.CubieAt().end(), 7), 2);
  EXPECT_EQ(std::count(cube.CubieAt().begin(), cube.CubieAt().end(), 17), 0);
  EXPECT_EQ(testing::CheckInvariants(cube), "");  // drawn exactly as the stickers say
}

TEST(StickerRebuild, AfterALoadUnrecognisedPositionsKeepThePreviousState) {
  CubeModel cube = testing::Scrambled(5);
  const int before = cube.CubieAt()[1];
  StickerGrid grid = SolvedGrid();
  grid[0][5] = 1;
  grid[1][1] = 0;
  cube.SetStickers(grid);  // a pattern load writes without a reset
  EXPECT_EQ(cube.CubieAt()[1], before);
}

TEST(StickerRebuild, ExchangedEdgeStickersAreTheSameCubie) {
  CubeModel cube = testing::Scrambled(6);
  const auto cubieAt = cube.CubieAt();
  StickerGrid grid = cube.Sticker();
  std::swap(grid[0][5], grid[1][3]);  // the two stickers of the edge at 1
  ASSERT_TRUE(CheckColourCounts(grid));
  cube.SetStickers(grid);
  EXPECT_EQ(cube.CubieAt(), cubieAt);
}

TEST(StickerRebuild, ColourCounts) {
  struct Case {
    const char* name;
    void (*change)(StickerGrid&);
    bool passes;
  };
  const Case cases[] = {
      {"solved", [](StickerGrid&) {}, true},
      {"two stickers exchanged", [](StickerGrid& g) { std::swap(g[0][0], g[5][8]); }, true},
      {"ten of 2, eight of 3", [](StickerGrid& g) { g[3][0] = 2; }, false},
      {"a value 6", [](StickerGrid& g) { g[0][0] = 6; }, false},
      {"a negative value", [](StickerGrid& g) { g[4][4] = -1; }, false},
      {"all one colour",
       [](StickerGrid& g) {
         for (auto& f : g) f.fill(0);
       },
       false},
  };
  for (const Case& c : cases) {
    StickerGrid grid = SolvedGrid();
    c.change(grid);
    EXPECT_EQ(CheckColourCounts(grid), c.passes) << c.name;
  }
}

}  // namespace
}  // namespace quivane
