/*
 * Checks a new cube's stickers, positions and vertices, then uses a new cube as the yardstick for
 * a reset, so the second test leans on the first.
 */
#include "model/cube_model.h"

#include <gtest/gtest.h>

#include "tests/support/geometry_oracle.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::CheckInvariants;

TEST(CubeModel, StartsSolved) {
  CubeModel cube;
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) EXPECT_EQ(cube.GetSticker(f, k), f);
  for (int p = 0; p < kPositionCount; ++p) {
    EXPECT_EQ(cube.GetCubieAt(p), p);
    EXPECT_EQ(cube.BodyAt()[p], p);
  }
  // Literal coordinates catch misplaced vertices, which the index checks above would miss.
  EXPECT_EQ(cube.CubieVertex()[0][0], (Vertex{100, 100, -300}));
  EXPECT_EQ(cube.CubieVertex()[26][6], (Vertex{100, -300, 300}));
  EXPECT_EQ(CheckInvariants(cube), "");
}

TEST(CubeModel, ResetRestoresEveryForm) {
  CubeModel cube = testing::Scrambled(7, 50, /*wholeCube=*/true);
  cube.RotateSlice(4, 30);  // and stop part-way through a turn
  // Without a difference here, a reset that did nothing would pass.
  ASSERT_NE(cube, CubeModel());
  cube.ResetCube();
  EXPECT_EQ(cube, CubeModel());
}

}  // namespace
}  // namespace quivane
