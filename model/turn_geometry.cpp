// Turning the bodies of a layer by an angle, for the animation and the shuffle.

#include <cmath>

#include "model/cube_model.h"
#include "model/cube_tables.h"
#include "model/move_table.h"

namespace quivane {

namespace {

enum class Rotation { XCw, XCcw, ZCw, ZCcw, YCw, YCcw };

constexpr Rotation RotationOf(int move) {
  constexpr Rotation kCw[3] = {Rotation::XCw, Rotation::ZCw, Rotation::YCw};
  constexpr Rotation kCcw[3] = {Rotation::XCcw, Rotation::ZCcw, Rotation::YCcw};
  if (move < 18) return move < 9 ? kCw[move / 3] : kCcw[(move - 9) / 3];
  return move < 21 ? kCw[move - 18] : kCcw[move - 21];
}

Vertex Rotate(Rotation r, const Vertex& p, float s, float c) {
  const float x = p[0], y = p[1], z = p[2];
  switch (r) {
    case Rotation::XCw:
      return {x, s * z + c * y, c * z - s * y};
    case Rotation::XCcw:
      return {x, c * y - s * z, s * y + c * z};
    case Rotation::ZCw:
      return {s * y + c * x, c * y - s * x, z};
    case Rotation::ZCcw:
      return {c * x - s * y, s * x + c * y, z};
    case Rotation::YCw:
      return {c * x - s * z, y, s * x + c * z};
    case Rotation::YCcw:
      return {s * z + c * x, y, c * z - s * x};
  }
  return p;
}

}  // namespace

void CubeModel::RotateSlice(int move, int degrees) {
  // A zero angle must leave every coordinate bit for bit as it is; idle paints rely on that.
  if (!IsMoveCode(move) || degrees == 0) return;
  // 3.14, not pi: a quarter turn comes to 1.57 radians and the commit snaps the difference away.
  const float radians = static_cast<float>(degrees * (1.0 / 180.0) * 3.14);
  const float s = std::sin(radians);
  const float c = std::cos(radians);
  const Rotation rotation = RotationOf(move);
  const LayerRows layers = LayerRowsOf(move);
  for (int i = 0; i < layers.count; ++i) {
    for (int position : kSliceTable[SliceOfRow(layers.rows[i])]) {
      for (Vertex& vertex : CubieVertex_[BodyAt_[position]])
        vertex = Rotate(rotation, vertex, s, c);
    }
  }
}

}  // namespace quivane
