#pragma once

// Constant tables of the cube model, all compile-time data. Conventions are in cube_model.h.

#include <array>

#include "model/cube_model.h"

namespace quivane {

struct CellCentre {
  int x;
  int y;
};

// Cell centre in x and y of in-layer index i = position % 9; z is -200, 0, +200 by layer.
constexpr std::array<CellCentre, 9> kCellCentre{{
    {0, 0},
    {200, 0},
    {200, 200},
    {0, 200},
    {-200, 200},
    {-200, 0},
    {-200, -200},
    {0, -200},
    {200, -200},
}};

constexpr int CellCentreZ(int position) {
  return (position / 9 - 1) * 200;
}

// Solved-state vertex v of body b: v0-v3 on the near side (z - 100), v4-v7 the same on the far.
constexpr std::array<int, 3> HomeVertex(int body, int vertex) {
  constexpr int kDx[4] = {100, 100, -100, -100};
  constexpr int kDy[4] = {100, -100, -100, 100};
  const CellCentre c = kCellCentre[body % 9];
  return {c.x + kDx[vertex % 4], c.y + kDy[vertex % 4],
          CellCentreZ(body) + (vertex < 4 ? -100 : 100)};
}

using HomeVertices = std::array<std::array<std::array<int, 3>, kVertexCount>, kPositionCount>;
constexpr HomeVertices MakeHomeVertexTable() {
  HomeVertices table{};
  for (int b = 0; b < kPositionCount; ++b)
    for (int v = 0; v < kVertexCount; ++v) table[b][v] = HomeVertex(b, v);
  return table;
}
constexpr HomeVertices kHomeVertexTable = MakeHomeVertexTable();

// Kind of each cubie by home index: 0 core, 1 centre, 2 corner (three faces), 3 edge (two).
constexpr std::array<int, kPositionCount> kCubieKindTable{
    1, 3, 2, 3, 2, 3, 2, 3, 2, 0, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 2, 3, 2, 3, 2, 3, 2,
};
constexpr std::array<int, 4> kColouredSlotsOfKind{0, 1, 3, 2};
constexpr int ColouredSlots(int cubie) {
  return kColouredSlotsOfKind[kCubieKindTable[cubie]];
}

// The face (and so the solved colour) of each slot; empty slots hold 0.
constexpr std::array<std::array<int, kSlotCount>, kPositionCount> kHomeFaceColourTable{{
    {0, 0, 0}, {0, 1, 0}, {0, 1, 2}, {0, 2, 0}, {0, 3, 2}, {0, 3, 0}, {0, 3, 4},
    {0, 4, 0}, {0, 1, 4}, {0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {2, 0, 0}, {2, 3, 0},
    {3, 0, 0}, {3, 4, 0}, {4, 0, 0}, {1, 4, 0}, {5, 0, 0}, {1, 5, 0}, {5, 1, 2},
    {2, 5, 0}, {5, 3, 2}, {3, 5, 0}, {5, 3, 4}, {4, 5, 0}, {5, 1, 4},
}};

// The four vertices of each face's quadrilateral, in order around it.
constexpr std::array<std::array<int, 4>, kFaceCount> kFaceQuadTable{{
    {0, 1, 2, 3},
    {0, 1, 5, 4},
    {0, 3, 7, 4},
    {3, 2, 6, 7},
    {1, 2, 6, 5},
    {4, 5, 6, 7},
}};

using FaceQuads = std::array<std::array<std::array<int, 4>, kSlotCount>, kPositionCount>;
constexpr FaceQuads MakeHomeFaceQuads() {
  FaceQuads quads{};
  for (int b = 0; b < kPositionCount; ++b)
    for (int s = 0; s < ColouredSlots(b); ++s)
      quads[b][s] = kFaceQuadTable[kHomeFaceColourTable[b][s]];
  return quads;
}
constexpr FaceQuads kHomeFaceQuads = MakeHomeFaceQuads();

// The nine positions of each layer: 0-2 along x, 3-5 along z, 6-8 along y.
constexpr std::array<std::array<int, 9>, 9> kSliceTable{{
    {4, 5, 6, 13, 14, 15, 22, 23, 24},
    {3, 0, 7, 12, 9, 16, 21, 18, 25},
    {2, 1, 8, 11, 10, 17, 20, 19, 26},
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {9, 10, 11, 12, 13, 14, 15, 16, 17},
    {18, 19, 20, 21, 22, 23, 24, 25, 26},
    {6, 7, 8, 15, 16, 17, 24, 25, 26},
    {5, 0, 1, 14, 9, 10, 23, 18, 19},
    {4, 3, 2, 13, 12, 11, 22, 21, 20},
}};

struct StickerPlace {
  int position;
  int slot;
};

// Where each sticker lies in the solved geometry: the position and the face slot of its body.
constexpr std::array<std::array<StickerPlace, kStickersPerFace>, kFaceCount> kStickerPlace{{
    {{{6, 0}, {7, 0}, {8, 0}, {5, 0}, {0, 0}, {1, 0}, {4, 0}, {3, 0}, {2, 0}}},
    {{{8, 1}, {17, 0}, {26, 1}, {1, 1}, {10, 0}, {19, 0}, {2, 1}, {11, 0}, {20, 1}}},
    {{{4, 2}, {3, 1}, {2, 2}, {13, 0}, {12, 0}, {11, 1}, {22, 2}, {21, 0}, {20, 2}}},
    {{{24, 1}, {15, 0}, {6, 1}, {23, 0}, {14, 0}, {5, 1}, {22, 1}, {13, 1}, {4, 1}}},
    {{{24, 2}, {25, 0}, {26, 2}, {15, 1}, {16, 0}, {17, 1}, {6, 2}, {7, 1}, {8, 2}}},
    {{{26, 0}, {25, 1}, {24, 0}, {19, 1}, {18, 0}, {23, 1}, {20, 0}, {21, 1}, {22, 0}}},
}};

struct StickerRef {
  int face = -1;
  int index = -1;
};

// The rebuild pairing: the sticker lying on each face slot of each body (the inverse of
// kStickerPlace). Empty slots hold face -1.
using RebuildPairing = std::array<std::array<StickerRef, kSlotCount>, kPositionCount>;
constexpr RebuildPairing MakeRebuildPairing() {
  RebuildPairing pairing;
  for (auto& body : pairing) body.fill(StickerRef{-1, -1});  // spelt out: g++ 12 misses it here
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      pairing[kStickerPlace[f][k].position][kStickerPlace[f][k].slot] = {f, k};
  return pairing;
}
constexpr RebuildPairing kRebuildPairing = MakeRebuildPairing();

}  // namespace quivane
