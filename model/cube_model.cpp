#include "model/cube_model.h"

#include "model/cube_tables.h"

namespace quivane {

namespace {

void PlaceBodiesHome(CubeModel& cube) {
  for (int b = 0; b < kPositionCount; ++b)
    for (int v = 0; v < kVertexCount; ++v)
      for (int axis = 0; axis < 3; ++axis)
        cube.CubieVertex[b][v][axis] = static_cast<float>(kHomeVertexTable[b][v][axis]);
  for (int p = 0; p < kPositionCount; ++p) cube.BodyAt[p] = p;
}

}  // namespace

void CubeModel::ResetCube() {
  PlaceBodiesHome(*this);
  CubieAt = BodyAt;
  for (int f = 0; f < kFaceCount; ++f) Sticker[f].fill(f);
  CubieFaceColour = kHomeFaceColourTable;
  CubieFaceQuad = kHomeFaceQuads;
}

void CubeModel::RebuildFromStickers() {
  for (int b = 0; b < kPositionCount; ++b) {
    for (int s = 0; s < kSlotCount; ++s) {
      const StickerRef ref = kRebuildPairing[b][s];
      CubieFaceColour[b][s] = ref.face < 0 ? 0 : Sticker[ref.face][ref.index];
    }
  }
  PlaceBodiesHome(*this);
  RecogniseCubies();
}

}  // namespace quivane
