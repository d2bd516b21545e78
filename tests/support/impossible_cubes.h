#pragma once

// Sticker grids that pass the colour count but that no sequence of turns can reach, made from a
// reachable grid as a manual shuffle would make them.

#include <array>
#include <utility>

#include "model/cube_model.h"

namespace quivane::testing {

struct ImpossibleChange {
  const char* name;
  void (*change)(StickerGrid&);
};

inline constexpr std::array<ImpossibleChange, 4> kImpossibleChanges{{
    {"twisted corner",
     [](StickerGrid& g) {  // the corner at position 8: stickers 0:2, 1:0, 4:8
       const int t = g[0][2];
       g[0][2] = g[1][0];
       g[1][0] = g[4][8];
       g[4][8] = t;
     }},
    {"flipped edge", [](StickerGrid& g) { std::swap(g[0][5], g[1][3]); }},
    {"two mirror-image corners",
     [](StickerGrid& g) {  // positions 8 and 2 exchanged face for face: each comes out mirrored
       std::swap(g[0][2], g[0][8]);
       std::swap(g[1][0], g[1][6]);
       std::swap(g[4][8], g[2][2]);
     }},
    {"two corners exchanged",
     [](StickerGrid& g) {  // positions 8 and 2, each read round from its top or bottom sticker
       std::swap(g[4][8], g[2][2]);
       std::swap(g[0][2], g[1][6]);
       std::swap(g[1][0], g[0][8]);
     }},
}};

// The grid with the edge at position 1 (stickers 0:5 and 1:3) showing the colour of 0:5 twice,
// a pair no cubie has; another edge sticker of that colour takes the colour 1:3 had, so the
// counts still pass.
inline StickerGrid WithNamelessEdgeAtPosition1(StickerGrid g) {
  const int twice = g[0][5], other = g[1][3];
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 1; k < kStickersPerFace; k += 2)  // the edge stickers
      if (g[f][k] == twice && !(f == 0 && k == 5)) {
        g[f][k] = other;
        g[1][3] = twice;
        return g;
      }
  return g;
}

// The cube with the change made, set as the sticker editor sets a grid: reset, then the grid.
inline void MakeImpossible(CubeModel& cube, const ImpossibleChange& c) {
  StickerGrid grid = cube.Sticker();
  c.change(grid);
  cube.ResetCube();
  cube.SetStickers(grid);
}

}  // namespace quivane::testing
