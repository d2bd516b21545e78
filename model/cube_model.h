#pragma once

// The cube model: one 3x3x3 puzzle kept in three forms that change together.
//
// Coordinates. A right-handed frame x, y, z; the cube spans -300..+300 on each axis and each
// cubie is a 200-unit cube. The view looks along +z with +x to the right and +y downwards, so the
// player faces face 0 (at z = -300) and also sees faces 1 (+x) and 4 (top, y = -300).
//
// Faces. 0 at -z, 1 at +x, 2 at +y, 3 at -x, 4 at -y, 5 at +z. Opposite pairs are 0/5, 1/3, 2/4.
// Colour index f is the colour of face f in the solved cube. Laid flat the faces form a cross:
// 4 above 0, 3 left of 0, 1 right of 0, 5 right of 1, 2 below 0.
//
// Positions. The 27 cells are numbered 0-26: layer p / 9 along z (z = -200, 0, +200) and in-layer
// index p % 9 around the layer's centre (see kCellCentre). Position 9 is the hidden core.
//
// Cubies are named by their home position. A body is the geometry of one cubie and keeps its
// number for ever; only its coordinates move.
//
// The three forms:
//  - bodies: CubieVertex (8 float vertices each, indexed by body), and up to three coloured face
//    slots per body (CubieFaceColour, CubieFaceQuad);
//  - position maps: BodyAt[p] is the body whose geometry fills position p, CubieAt[p] the home
//    index of the cubie there. Turns keep them equal; a rebuild from stickers makes them differ;
//  - the sticker grid Sticker[f][k], k = 3 * row + column as seen from outside the face.
//
// After every commit, reset or rebuild: every coordinate is exactly -300, -100, 100 or 300, body
// BodyAt[p] fills the cell of p, and every sticker equals the colour of the body face lying on it.

#include <array>
#include <cmath>

namespace quivane {

constexpr int kPositionCount = 27;
constexpr int kVertexCount = 8;
constexpr int kSlotCount = 3;
constexpr int kFaceCount = 6;
constexpr int kStickersPerFace = 9;
constexpr int kCorePosition = 9;
constexpr int kMoveCount = 24;

// The codes a turn, a list or a file may hold: 0-23. Anything else turns nothing.
constexpr bool IsMoveCode(int code) {
  return static_cast<unsigned>(code) < static_cast<unsigned>(kMoveCount);
}

using Vertex = std::array<float, 3>;
using StickerGrid = std::array<std::array<int, kStickersPerFace>, kFaceCount>;

// True when each colour 0-5 occurs exactly nine times; values outside 0-5 are not counted.
bool CheckColourCounts(const StickerGrid& grid);

class CubeModel {
 public:
  using Vertices = std::array<std::array<Vertex, kVertexCount>, kPositionCount>;
  using FaceColours = std::array<std::array<int, kSlotCount>, kPositionCount>;
  using FaceQuads = std::array<std::array<std::array<int, 4>, kSlotCount>, kPositionCount>;
  using PositionMap = std::array<int, kPositionCount>;

  // The cube between turns: bodies on the grid, both maps and the stickers. The face quads
  // never change, so they are not kept. A few kilobytes, copied freely.
  struct Position {
    Vertices CubieVertex{};
    FaceColours CubieFaceColour{};
    PositionMap BodyAt{};
    PositionMap CubieAt{};
    StickerGrid Sticker{};
    bool operator==(const Position&) const = default;
  };

  CubeModel() { ResetCube(); }

  // Meaningful only while no layer stands part-turned.
  Position TakePosition() const {
    return {CubieVertex_, CubieFaceColour_, BodyAt_, CubieAt_, Sticker_};
  }
  void RestorePosition(const Position& position) {
    CubieVertex_ = position.CubieVertex;
    CubieFaceColour_ = position.CubieFaceColour;
    BodyAt_ = position.BodyAt;
    CubieAt_ = position.CubieAt;
    Sticker_ = position.Sticker;
  }

  void ResetCube();
  int GetCubieAt(int position) const { return CubieAt_[position]; }
  int GetSticker(int face, int index) const { return Sticker_[face][index]; }

  // Applies the discrete effect of a quarter turn (maps and stickers) and snaps every coordinate
  // back onto the grid. The turning bodies must already stand (nearly) a quarter turn further.
  void CommitTurn(int code);

  // Turns the bodies of the move's layer(s) by whole degrees, from wherever they stand now.
  void RotateSlice(int move, int degrees);

  // A whole quarter turn with no animation, as the shuffle makes them.
  void TurnAtOnce(int code) {
    RotateSlice(code, 90);
    CommitTurn(code);
  }

  // Writes all 54 stickers and brings bodies and maps into line with them. It does not reset
  // first: a position whose colours name no cubie keeps the CubieAt it had.
  void SetStickers(const StickerGrid& grid);

  // Thresholds 0 and +-290 rather than the midpoints: a turn covers slightly less than 90
  // degrees (3.14 for pi) and gathers float rounding, so values are near but not on the grid.
  // Branch-free, since the signs of 648 coordinates defeat branch prediction.
  static float SnapCoordinate(float value) {
    const float magnitude = std::fabs(value) > 290.0f ? 300.0f : 100.0f;
    return value > 0.0f ? magnitude : -magnitude;
  }

  const Vertices& CubieVertex() const { return CubieVertex_; }
  const FaceColours& CubieFaceColour() const { return CubieFaceColour_; }
  const FaceQuads& CubieFaceQuad() const { return CubieFaceQuad_; }
  const PositionMap& BodyAt() const { return BodyAt_; }
  const PositionMap& CubieAt() const { return CubieAt_; }
  const StickerGrid& Sticker() const { return Sticker_; }

  bool operator==(const CubeModel&) const = default;

 private:
  void PlaceBodiesHome();
  void RebuildFromStickers();
  void RecogniseCubies();
  void CyclePositions(const std::array<int, 4>& first, const std::array<int, 4>& second);
  void CycleStickers(int layer);
  void RotateFaceCcw(int face);
  void RotateFaceCw(int face);
  void CommitLayer(int layer);

  Vertices CubieVertex_{};
  FaceColours CubieFaceColour_{};
  FaceQuads CubieFaceQuad_{};
  PositionMap BodyAt_{};
  PositionMap CubieAt_{};
  StickerGrid Sticker_{};
};

}  // namespace quivane
