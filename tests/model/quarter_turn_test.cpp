#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "model/cube_model.h"
#include "tests/support/geometry_oracle.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::CheckInvariants;
using testing::PositionTurnsWith;
using testing::TurnPoint;

CubeModel Turned(CubeModel cube, int code) {
  cube.TurnAtOnce(code);
  return cube;
}

CubeModel Scrambled(unsigned seed) {
  return testing::Scrambled(seed, 40, /*wholeCube=*/true);
}

// For every code, from the solved cube and from a scrambled one: each body of the turned layers
// lands where the turn's coordinate map sends it, every other body keeps its vertices, and the
// maps and stickers then agree with where the bodies actually are.
TEST(QuarterTurn, EveryCodeMovesBodiesAndKeepsTheFormsTogether) {
  for (const CubeModel& start : {CubeModel(), Scrambled(1), Scrambled(2)}) {
    for (int code = 0; code < kMoveCount; ++code) {
      SCOPED_TRACE("code " + std::to_string(code));
      const CubeModel after = Turned(start, code);
      for (int p = 0; p < kPositionCount; ++p) {
        const int body = start.BodyAt()[p];
        const bool turns = PositionTurnsWith(code, p);
        for (int v = 0; v < kVertexCount; ++v) {
          const Vertex& before = start.CubieVertex()[body][v];
          EXPECT_EQ(after.CubieVertex()[body][v], turns ? TurnPoint(code, before) : before);
        }
      }
      EXPECT_EQ(CheckInvariants(after), "");
      EXPECT_EQ(after.BodyAt(), after.CubieAt());
      EXPECT_EQ(after.CubieAt()[kCorePosition], kCorePosition);
    }
  }
}

TEST(QuarterTurn, InversePairsAndFourTurnsRestoreTheModelExactly) {
  const CubeModel start = Scrambled(3);
  for (int code = 0; code < kMoveCount; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const int inverse = code < 18 ? (code + 9) % 18 : (code - 18 + 3) % 6 + 18;
    EXPECT_EQ(Turned(Turned(start, code), inverse), start);
    EXPECT_EQ(Turned(Turned(Turned(Turned(start, code), code), code), code), start);
  }
}

TEST(QuarterTurn, SingleLayerChangesTwelveStickersWholeCubeFourFaces) {
  for (int code = 0; code < kMoveCount; ++code) {
    const CubeModel after = Turned(CubeModel(), code);
    int changed = 0, facesChanged = 0;
    for (int f = 0; f < kFaceCount; ++f) {
      int onFace = 0;
      for (int k = 0; k < kStickersPerFace; ++k) onFace += after.Sticker()[f][k] != f;
      changed += onFace;
      facesChanged += onFace > 0;
      if (code < 18) {
        EXPECT_TRUE(onFace == 0 || onFace == 3) << "code " << code;
      }
    }
    EXPECT_EQ(changed, code < 18 ? 12 : 36) << "code " << code;
    EXPECT_EQ(facesChanged, 4) << "code " << code;
  }
}

TEST(QuarterTurn, MiddleLayerCyclesFourCentres) {
  const CubeModel after = Turned(CubeModel(), 1);
  // Slice 1 turns clockwise seen from +x: the front centre goes up, the bottom one to the front.
  EXPECT_EQ(after.Sticker()[4][4], 0);
  EXPECT_EQ(after.Sticker()[0][4], 2);
  EXPECT_EQ(after.Sticker()[2][4], 5);
  EXPECT_EQ(after.Sticker()[5][4], 4);
  EXPECT_EQ(after.CubieAt()[16], 0);
  EXPECT_EQ(after.CubieAt()[0], 12);
  EXPECT_EQ(after.CubieAt()[12], 18);
  EXPECT_EQ(after.CubieAt()[18], 16);
}

TEST(QuarterTurn, CodeOutsideTheRangeOnlySnaps) {
  for (int code : {-1, 24, 25, INT_MIN, INT_MAX}) {
    CubeModel cube = Scrambled(4);
    const CubeModel before = cube;
    cube.RotateSlice(2, 45);
    cube.RotateSlice(code, 90);  // turns nothing
    cube.CommitTurn(code);
    EXPECT_EQ(cube.BodyAt(), before.BodyAt());
    EXPECT_EQ(cube.CubieAt(), before.CubieAt());
    EXPECT_EQ(cube.Sticker(), before.Sticker());
    for (const auto& body : cube.CubieVertex())
      for (const Vertex& v : body)
        for (float c : v) EXPECT_TRUE(c == -300 || c == -100 || c == 100 || c == 300) << c;
  }
}

TEST(QuarterTurn, SnapThresholds) {
  struct Case {
    float in, out;
  };
  for (const Case& c : {Case{290.0f, 100},
                        {291.0f, 300},
                        {290.001f, 300},
                        {0.0f, -100},
                        {0.001f, 100},
                        {-290.0f, -100},
                        {-290.5f, -300},
                        {299.7f, 300},
                        {-100.4f, -100}})
    EXPECT_EQ(CubeModel::SnapCoordinate(c.in), c.out) << c.in;
}

// Turns of random codes at every animation resolution, checked every few turns: float rounding
// of many small steps must never carry a body off its cell.
TEST(QuarterTurn, LongRandomSequencesStayConsistent) {
  CubeModel cube;
  std::mt19937 random(11);
  const int kSteps[] = {1, 2, 5, 10, 15, 30, 90};
  for (int i = 1; i <= 3000; ++i) {
    const int code = static_cast<int>(random() % 24);
    const int step = kSteps[random() % 7];
    for (int angle = 0; angle < 90; angle += step) cube.RotateSlice(code, step);
    cube.CommitTurn(code);
    if (i % 50 == 0) {
      ASSERT_EQ(CheckInvariants(cube), "") << "after " << i << " turns";
      ASSERT_EQ(cube.BodyAt(), cube.CubieAt());
    }
  }
}

}  // namespace
}  // namespace quivane
