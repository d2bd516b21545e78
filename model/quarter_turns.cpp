// Committing a quarter turn: the only place that permutes the maps and the stickers.

#include "model/cube_model.h"
#include "model/move_table.h"

namespace quivane {

void CubeModel::CyclePositions(const std::array<int, 4>& first, const std::array<int, 4>& second) {
  for (auto* map : {&BodyAt_, &CubieAt_}) {
    for (const auto& c : {first, second}) {
      auto& m = *map;
      const int t = m[c[0]];
      m[c[0]] = m[c[1]];
      m[c[1]] = m[c[2]];
      m[c[2]] = m[c[3]];
      m[c[3]] = t;
    }
  }
}

void CubeModel::CycleStickers(int layer) {
  const auto& runs = kMoveTable[layer].stickerCycle;
  for (int i = 0; i < 3; ++i) {
    int& a = Sticker_[runs[0].face][runs[0].index[i]];
    int& b = Sticker_[runs[1].face][runs[1].index[i]];
    int& c = Sticker_[runs[2].face][runs[2].index[i]];
    int& d = Sticker_[runs[3].face][runs[3].index[i]];
    const int t = a;
    a = b;
    b = c;
    c = d;
    d = t;
  }
}

// Seen from outside the face: s0 <- s2 <- s8 <- s6 <- old s0, s1 <- s5 <- s7 <- s3 <- old s1.
void CubeModel::RotateFaceCcw(int face) {
  auto& s = Sticker_[face];
  int t = s[0];
  s[0] = s[2];
  s[2] = s[8];
  s[8] = s[6];
  s[6] = t;
  t = s[1];
  s[1] = s[5];
  s[5] = s[7];
  s[7] = s[3];
  s[3] = t;
}

// s0 <- s6 <- s8 <- s2 <- old s0, s1 <- s3 <- s7 <- s5 <- old s1.
void CubeModel::RotateFaceCw(int face) {
  auto& s = Sticker_[face];
  int t = s[0];
  s[0] = s[6];
  s[6] = s[8];
  s[8] = s[2];
  s[2] = t;
  t = s[1];
  s[1] = s[3];
  s[3] = s[7];
  s[7] = s[5];
  s[5] = t;
}

void CubeModel::CommitLayer(int layer) {
  CycleStickers(layer);
  switch (kMoveTable[layer].gridTurn) {
    case GridTurn::Ccw:
      RotateFaceCcw(kMoveTable[layer].gridFace);
      break;
    case GridTurn::Cw:
      RotateFaceCw(kMoveTable[layer].gridFace);
      break;
    case GridTurn::None:
      break;
  }
}

void CubeModel::CommitTurn(int code) {
  if (IsMoveCode(code)) {
    const LayerRows layers = LayerRowsOf(code);
    for (int i = 0; i < layers.count; ++i) {
      const auto& cycles = kMoveTable[layers.rows[i]].positionCycles;
      CyclePositions(cycles[0], cycles[1]);
    }
    for (int i = 0; i < layers.count; ++i) CommitLayer(layers.rows[i]);
  }
  for (auto& body : CubieVertex_) {
    for (Vertex& v : body) {  // spelt out per coordinate: the compiler vectorises this form
      v[0] = SnapCoordinate(v[0]);
      v[1] = SnapCoordinate(v[1]);
      v[2] = SnapCoordinate(v[2]);
    }
  }
}

}  // namespace quivane
