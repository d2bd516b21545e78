/*
 * Puts the cube into a known state, either solved or read from a sticker grid. Both ways send
 * every body home first; the sticker path then finds which cubie sits where from the colours.
 */
#include "model/cube_model.h"

#include "model/cube_tables.h"

namespace quivane {

void CubeModel::PlaceBodiesHome() {
  for (int b = 0; b < kPositionCount; ++b)
    for (int v = 0; v < kVertexCount; ++v)
      for (int axis = 0; axis < 3; ++axis)
        CubieVertex_[b][v][axis] = static_cast<float>(kHomeVertexTable[b][v][axis]);
  for (int p = 0; p < kPositionCount; ++p) BodyAt_[p] = p;
}

void CubeModel::ResetCube() {
  PlaceBodiesHome();
  CubieAt_ = BodyAt_;
  for (int f = 0; f < kFaceCount; ++f) Sticker_[f].fill(f);
  CubieFaceColour_ = kHomeFaceColourTable;
  CubieFaceQuad_ = kHomeFaceQuads;
}

void CubeModel::SetStickers(const StickerGrid& grid) {
  Sticker_ = grid;
  RebuildFromStickers();
}

void CubeModel::RebuildFromStickers() {
  for (int b = 0; b < kPositionCount; ++b) {
    for (int s = 0; s < kSlotCount; ++s) {
      // Body 0 has one sticker, face 0 index 4; its slots 1 and 2 hold face -1 and take 0, so -1
      // is never used as an index.
      const StickerRef ref = kRebuildPairing[b][s];
      CubieFaceColour_[b][s] = ref.face < 0 ? 0 : Sticker_[ref.face][ref.index];
    }
  }
  PlaceBodiesHome();
  RecogniseCubies();
}

}  // namespace quivane
