#pragma once

// What each quarter turn does to the position maps and the sticker grid.
//
// Move codes: 0-8 turn slice = code clockwise seen from the positive end of its axis (outside
// face 1 for x, face 5 for z, face 2 for y); 9-17 the same slices counter-clockwise; 18, 19, 20
// turn the whole cube clockwise about x, z, y and 21, 22, 23 counter-clockwise.
//
// A cycle (a b c d) means a receives the entry of b, b of c, c of d and d the old entry of a.

#include <array>

namespace quivane {

enum class GridTurn { None, Ccw, Cw };

struct StickerRun {
  int face;
  std::array<int, 3> index;
};

struct LayerTurn {
  std::array<std::array<int, 4>, 2> positionCycles;
  std::array<StickerRun, 4> stickerCycle;  // run 0 receives run 1, 1 receives 2, ..., 3 the old 0
  GridTurn gridTurn;
  int gridFace;  // the outer face turning with the layer, -1 for a middle layer
};

// clang-format off
constexpr std::array<LayerTurn, 18> kMoveTable{{
    {{{{6, 4, 22, 24}, {5, 13, 23, 15}}}, {{{4, {0, 3, 6}}, {0, {0, 3, 6}}, {2, {0, 3, 6}}, {5, {8, 5, 2}}}}, GridTurn::Ccw, 3},  // 0
    {{{{7, 3, 21, 25}, {0, 12, 18, 16}}}, {{{4, {1, 4, 7}}, {0, {1, 4, 7}}, {2, {1, 4, 7}}, {5, {7, 4, 1}}}}, GridTurn::None, -1},  // 1
    {{{{8, 2, 20, 26}, {1, 11, 19, 17}}}, {{{4, {2, 5, 8}}, {0, {2, 5, 8}}, {2, {2, 5, 8}}, {5, {6, 3, 0}}}}, GridTurn::Cw, 1},  // 2
    {{{{8, 2, 4, 6}, {1, 3, 5, 7}}}, {{{4, {6, 7, 8}}, {1, {0, 3, 6}}, {2, {2, 1, 0}}, {3, {8, 5, 2}}}}, GridTurn::Ccw, 0},  // 3
    {{{{17, 11, 13, 15}, {10, 12, 14, 16}}}, {{{4, {3, 4, 5}}, {1, {1, 4, 7}}, {2, {5, 4, 3}}, {3, {7, 4, 1}}}}, GridTurn::None, -1},  // 4
    {{{{26, 20, 22, 24}, {19, 21, 23, 25}}}, {{{4, {0, 1, 2}}, {1, {2, 5, 8}}, {2, {8, 7, 6}}, {3, {6, 3, 0}}}}, GridTurn::Cw, 5},  // 5
    {{{{8, 6, 24, 26}, {7, 15, 25, 17}}}, {{{5, {2, 1, 0}}, {1, {2, 1, 0}}, {0, {2, 1, 0}}, {3, {2, 1, 0}}}}, GridTurn::Ccw, 4},  // 6
    {{{{1, 5, 23, 19}, {0, 14, 18, 10}}}, {{{5, {5, 4, 3}}, {1, {5, 4, 3}}, {0, {5, 4, 3}}, {3, {5, 4, 3}}}}, GridTurn::None, -1},  // 7
    {{{{2, 4, 22, 20}, {3, 13, 21, 11}}}, {{{5, {8, 7, 6}}, {1, {8, 7, 6}}, {0, {8, 7, 6}}, {3, {8, 7, 6}}}}, GridTurn::Cw, 2},  // 8
    {{{{6, 24, 22, 4}, {5, 15, 23, 13}}}, {{{5, {2, 5, 8}}, {2, {6, 3, 0}}, {0, {6, 3, 0}}, {4, {6, 3, 0}}}}, GridTurn::Cw, 3},  // 9
    {{{{7, 25, 21, 3}, {0, 16, 18, 12}}}, {{{5, {1, 4, 7}}, {2, {7, 4, 1}}, {0, {7, 4, 1}}, {4, {7, 4, 1}}}}, GridTurn::None, -1},  // 10
    {{{{8, 26, 20, 2}, {1, 17, 19, 11}}}, {{{5, {0, 3, 6}}, {2, {8, 5, 2}}, {0, {8, 5, 2}}, {4, {8, 5, 2}}}}, GridTurn::Ccw, 1},  // 11
    {{{{8, 6, 4, 2}, {1, 7, 5, 3}}}, {{{3, {2, 5, 8}}, {2, {0, 1, 2}}, {1, {6, 3, 0}}, {4, {8, 7, 6}}}}, GridTurn::Cw, 0},  // 12
    {{{{17, 15, 13, 11}, {10, 16, 14, 12}}}, {{{3, {1, 4, 7}}, {2, {3, 4, 5}}, {1, {7, 4, 1}}, {4, {5, 4, 3}}}}, GridTurn::None, -1},  // 13
    {{{{26, 24, 22, 20}, {19, 25, 23, 21}}}, {{{3, {0, 3, 6}}, {2, {6, 7, 8}}, {1, {8, 5, 2}}, {4, {2, 1, 0}}}}, GridTurn::Ccw, 5},  // 14
    {{{{8, 26, 24, 6}, {7, 17, 25, 15}}}, {{{3, {0, 1, 2}}, {0, {0, 1, 2}}, {1, {0, 1, 2}}, {5, {0, 1, 2}}}}, GridTurn::Cw, 4},  // 15
    {{{{1, 19, 23, 5}, {0, 10, 18, 14}}}, {{{3, {3, 4, 5}}, {0, {3, 4, 5}}, {1, {3, 4, 5}}, {5, {3, 4, 5}}}}, GridTurn::None, -1},  // 16
    {{{{2, 20, 22, 4}, {3, 11, 21, 13}}}, {{{3, {6, 7, 8}}, {0, {6, 7, 8}}, {1, {6, 7, 8}}, {5, {6, 7, 8}}}}, GridTurn::Ccw, 2},  // 17
}};
// clang-format on

// The single-layer rows that make up a move: the code itself for 0-17; for a whole-cube code the
// three rows of its axis and direction (18 = 0, 1, 2; 21 = 9, 10, 11; ...).
struct LayerRows {
  std::array<int, 3> rows;
  int count;
};
constexpr LayerRows LayerRowsOf(int code) {
  if (code < 18) return {{code, 0, 0}, 1};
  const int base = (code - 18) % 3 * 3 + (code >= 21 ? 9 : 0);
  return {{base, base + 1, base + 2}, 3};
}

// The slices a move turns (row mod 9).
constexpr int SliceOfRow(int row) {
  return row % 9;
}

}  // namespace quivane
