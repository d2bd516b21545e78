/*
 * Works out where bodies and stickers belong from fixed tables and formulas, apart from the
 * model's own state, so that a CubeModel can be checked against them. CheckInvariants first places
 * each body by its vertices through CellOfBody, then matches body faces to stickers by their
 * centres. TurnPoint and PositionTurnsWith say what a turn code does to a point and which
 * positions it moves.
 */
#include "tests/support/geometry_oracle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quivane::testing {

namespace {

struct Point {
  int x, y, z;
  bool operator==(const Point&) const = default;
};

// Cell centre of a position: layer p / 9 along z, then the in-layer ring around the centre.
Point CellCentre(int p) {
  // Position 13 is layer 1, ring place 4: (-200, 200, 0).
  constexpr int kX[9] = {0, 200, 200, 0, -200, -200, -200, 0, 200};
  constexpr int kY[9] = {0, 0, 200, 200, 200, 0, -200, -200, -200};
  return {kX[p % 9], kY[p % 9], (p / 9 - 1) * 200};
}

// Centre of sticker (f, k) on the surface, from which way the face's columns and rows run.
Point StickerCentre(int f, int k) {
  const int col = -200 + 200 * (k % 3), row = -200 + 200 * (k / 3);
  switch (f) {
    case 0:
      return {col, row, -300};
    case 1:
      return {300, row, col};
    case 2:
      return {col, 300, row};
    case 3:
      return {-300, row, -col};
    case 4:
      return {col, -300, -row};
    default:
      return {-col, row, 300};
  }
}

// Exact comparison is meant: a vertex a little off the grid, as in mid-turn, has to fail.
bool OnGrid(float v) {
  return v == -300.0f || v == -100.0f || v == 100.0f || v == 300.0f;
}

int SlotsOf(int body) {
  // Coloured faces of each body, by body and not by position. They add up to 54, one for each
  // sticker; body 9, the core, has none.
  constexpr int kSlots[27] = {1, 2, 3, 2, 3, 2, 3, 2, 3, 0, 1, 2, 1, 2,
                              1, 2, 1, 2, 1, 2, 3, 2, 3, 2, 3, 2, 3};
  return kSlots[body];
}

Point QuadCentre(const CubeModel& cube, int body, int slot) {
  std::array<float, 3> sum{};
  for (int v : cube.CubieFaceQuad()[body][slot])
    for (int a = 0; a < 3; ++a) sum[a] += cube.CubieVertex()[body][v][a];
  return {static_cast<int>(sum[0] / 4), static_cast<int>(sum[1] / 4), static_cast<int>(sum[2] / 4)};
}

}  // namespace

std::optional<int> CellOfBody(const CubeModel& cube, int body) {
  std::array<float, 3> lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const Vertex& v : cube.CubieVertex()[body]) {
    for (int a = 0; a < 3; ++a) {
      if (!OnGrid(v[a])) return std::nullopt;
      lo[a] = std::min(lo[a], v[a]);
      hi[a] = std::max(hi[a], v[a]);
    }
  }
  for (int a = 0; a < 3; ++a)
    if (hi[a] - lo[a] != 200.0f) return std::nullopt;
  // The box is 200 wide, so its centre lies 100 above the low corner: (-300, -100, 100) gives
  // (-200, 0, 200), position 23.
  const Point centre{static_cast<int>(lo[0]) + 100, static_cast<int>(lo[1]) + 100,
                     static_cast<int>(lo[2]) + 100};
  for (int p = 0; p < kPositionCount; ++p)
    if (CellCentre(p) == centre) return p;
  return std::nullopt;
}

// Returns the first fault in words, or an empty string when the model holds together.
std::string CheckInvariants(const CubeModel& cube) {
  for (int p = 0; p < kPositionCount; ++p) {
    const std::optional<int> cell = CellOfBody(cube, cube.BodyAt()[p]);
    if (cell != p)
      return "body " + std::to_string(cube.BodyAt()[p]) + " of BodyAt[" + std::to_string(p) +
             "] does not fill its cell";
  }
  for (int f = 0; f < kFaceCount; ++f) {
    for (int k = 0; k < kStickersPerFace; ++k) {
      int found = 0, colour = -1;
      for (int b = 0; b < kPositionCount; ++b)
        for (int s = 0; s < SlotsOf(b); ++s)
          if (QuadCentre(cube, b, s) == StickerCentre(f, k))
            ++found, colour = cube.CubieFaceColour()[b][s];
      const std::string where = "sticker " + std::to_string(f) + ":" + std::to_string(k);
      // Checked before the colour, which means something only when exactly one body face was
      // found.
      if (found != 1) return where + " has " + std::to_string(found) + " body faces on it";
      if (colour != cube.Sticker()[f][k])
        return where + " is " + std::to_string(cube.Sticker()[f][k]) + " but its body face is " +
               std::to_string(colour);
    }
  }
  return {};
}

Vertex TurnPoint(int code, const Vertex& p) {
  const float x = p[0], y = p[1], z = p[2];
  const bool whole = code >= 18;
  // Code 13 gives (13 % 9) / 3 = 1, the z axis, and is counter-clockwise as it is at least 9. Code
  // 22 is a whole turn about the same axis, also counter-clockwise.
  const int axis = whole ? (code - 18) % 3 : (code % 9) / 3;  // 0 x, 1 z, 2 y
  const bool ccw = whole ? code >= 21 : code >= 9;
  switch (axis * 2 + (ccw ? 1 : 0)) {
    case 0:
      return {x, z, -y};
    case 1:
      return {x, -z, y};
    case 2:
      return {y, -x, z};
    case 3:
      return {-y, x, z};
    case 4:
      return {-z, y, x};
    default:
      return {z, y, -x};
  }
}

bool PositionTurnsWith(int code, int position) {
  if (code >= 18) return true;
  const int slice = code % 9;
  const Point c = CellCentre(position);
  const int coordinate = slice < 3 ? c.x : slice < 6 ? c.z : c.y;
  // The slice within its axis picks the layer at -200, 0 or 200: code 13 is slice 4, so z has to
  // be (4 % 3 - 1) * 200 = 0.
  return coordinate == (slice % 3 - 1) * 200;
}

}  // namespace quivane::testing
