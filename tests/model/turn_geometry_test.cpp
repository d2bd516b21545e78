#include <gtest/gtest.h>

#include <cstring>

#include "model/cube_model.h"
#include "tests/support/geometry_oracle.h"

namespace quivane {
namespace {

bool SameBits(const Vertex& a, const Vertex& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(TurnGeometry, UntouchedBodiesKeepTheirCoordinatesBitForBit) {
  for (int code = 0; code < kMoveCount; ++code) {
    CubeModel cube;
    cube.RotateSlice(5, 33);  // start from coordinates off the grid
    const CubeModel before = cube;
    cube.RotateSlice(code, 45);
    int turned = 0;
    for (int p = 0; p < kPositionCount; ++p) {
      const int body = before.BodyAt()[p];
      const bool moved = !SameBits(cube.CubieVertex()[body][0], before.CubieVertex()[body][0]) ||
                         !SameBits(cube.CubieVertex()[body][6], before.CubieVertex()[body][6]);
      turned += moved;
      if (testing::PositionTurnsWith(code, p)) continue;
      for (int v = 0; v < kVertexCount; ++v)
        EXPECT_TRUE(SameBits(cube.CubieVertex()[body][v], before.CubieVertex()[body][v]))
            << "code " << code << " body " << body;
    }
    // Nine bodies per layer (a middle layer includes the core), all 27 for the whole cube; the
    // core's vertices sit symmetric about the axis, so at 45 degrees it still moves.
    EXPECT_EQ(turned, code >= 18 ? 27 : 9) << "code " << code;
  }
}

TEST(TurnGeometry, ZeroAngleChangesNothing) {
  CubeModel cube;
  cube.RotateSlice(7, 20);
  const CubeModel before = cube;
  for (int code = 0; code < kMoveCount; ++code) cube.RotateSlice(code, 0);
  EXPECT_EQ(std::memcmp(&cube.CubieVertex(), &before.CubieVertex(), sizeof cube.CubieVertex()), 0);
}

TEST(TurnGeometry, HalfTurnsAddUpToAQuarterTurn) {
  for (int code = 0; code < kMoveCount; ++code) {
    CubeModel halves, whole;
    halves.RotateSlice(code, 45);
    if (code == 2) {  // the corner at position 2 stands off the grid half-way
      EXPECT_FALSE(testing::CellOfBody(halves, 2).has_value());
    }
    halves.RotateSlice(code, 45);
    halves.CommitTurn(code);
    whole.RotateSlice(code, 90);
    whole.CommitTurn(code);
    EXPECT_EQ(halves, whole) << "code " << code;
  }
}

TEST(TurnGeometry, AQuarterTurnIsShortOfARightAngle) {
  CubeModel cube;
  cube.RotateSlice(2, 90);                    // 1.57 radians, not pi / 2
  const Vertex v = cube.CubieVertex()[2][0];  // (300, 300, -300) on its way to (300, -300, -300)
  EXPECT_NE(v[1], -300.0f);
  EXPECT_NEAR(v[1], -300.0f, 1.0f);
  cube.CommitTurn(2);
  EXPECT_EQ(cube.CubieVertex()[2][0], (Vertex{300, -300, -300}));
}

}  // namespace
}  // namespace quivane
