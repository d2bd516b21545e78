#include "view/cube_renderer.h"

#include <cmath>

#include "model/cube_tables.h"

namespace quivane {

namespace {

struct SinCos {
  float s;
  float c;
};

// Whole degrees to radians with 3.14, as every rotation of the program does.
SinCos Angle(int degrees) {
  const float radians = static_cast<float>(degrees * (1.0 / 180.0) * 3.14);
  return {std::sin(radians), std::cos(radians)};
}

}  // namespace

void CubeRenderer::Project(const CubeModel& cube, const ViewParameters& view) {
  const SinCos spin = Angle(view.SpinAngle);
  const SinCos tilt = Angle(view.TiltAngle);
  const float distance = static_cast<float>(view.ViewDistance);
  const float scaleX = static_cast<float>(view.ScaleX);
  const float scaleY = static_cast<float>(view.ScaleY);
  for (int b = 0; b < kPositionCount; ++b) {
    for (int v = 0; v < kVertexCount; ++v) {
      const auto [x, y, z] = cube.CubieVertex()[b][v];
      const float x1 = spin.s * z + spin.c * x;
      const float y1 = y;
      const float z1 = spin.c * z - spin.s * x;
      const float y2 = tilt.s * z1 + tilt.c * y1;
      const float z2 = tilt.c * z1 - tilt.s * y1;
      ViewDepth_[b][v] = z2;
      ScreenPoint_[b][v] = {static_cast<int>(scaleX * x1 / (distance + z2)) + view.CentreX,
                            static_cast<int>(scaleY * y2 / (distance + z2)) + view.CentreY};
    }
  }
}

// Faces in position order, then 53 passes of adjacent exchanges into descending depth: equal
// keys keep the order of the position loop.
void CubeRenderer::SortFaces(const CubeModel& cube) {
  int n = 0;
  for (int p = 0; p < kPositionCount; ++p) {
    const int b = cube.BodyAt()[p];
    for (int s = 0; s < ColouredSlots(b); ++s) {
      float sum = 0.0f;
      for (int v : cube.CubieFaceQuad()[b][s]) sum += ViewDepth_[b][v];
      FaceList_[n++] = {static_cast<int>(sum), b, s};
    }
  }
  for (int pass = 0; pass < 53; ++pass)
    for (int i = 0; i < 53; ++i)
      if (FaceList_[i].depth < FaceList_[i + 1].depth) std::swap(FaceList_[i], FaceList_[i + 1]);
}

platform::Rect CubeRenderer::DrawCube(platform::DeviceContext& dc, const CubeModel& cube,
                                      const ViewParameters& view, const DrawingTools& tools) {
  Project(cube, view);
  SortFaces(cube);

  bool anyHidden = false;
  for (bool shown : view.ColourShown) anyHidden = anyHidden || !shown;
  dc.SelectPen(anyHidden && view.ShowBackground == 1 ? tools.WhitePen : tools.BlackPen);

  platform::Rect drawn;
  for (const FaceEntry& face : FaceList_) {
    const int colour = cube.CubieFaceColour()[face.body][face.slot];
    const auto& quad = cube.CubieFaceQuad()[face.body][face.slot];
    const auto& points = ScreenPoint_[face.body];
    const std::array<platform::Point, 4> polygon{points[quad[0]], points[quad[1]], points[quad[2]],
                                                 points[quad[3]]};
    // Outlines take the pixels at their ends too; one more on each side is room to spare.
    for (const platform::Point& p : polygon)
      drawn = platform::Union(drawn, {p.x - 1, p.y - 1, p.x + 2, p.y + 2});
    if (view.ColourShown[colour]) dc.FillPolygon(polygon, tools.FaceBrushes[colour]);
    dc.MoveTo(polygon[0]);
    for (int i = 1; i <= 4; ++i) dc.LineTo(polygon[i % 4]);
  }
  dc.SelectPen(tools.BlackPen);
  return drawn;
}

}  // namespace quivane
