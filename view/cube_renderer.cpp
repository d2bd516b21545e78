#include "view/cube_renderer.h"

#include <climits>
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
void CubeRenderer::SortFaces(const CubeModel& cube, const ViewParameters& view,
                             const DrawingTools& tools) {
  int n = 0;
  for (int p = 0; p < kPositionCount; ++p) {
    const int b = cube.BodyAt()[p];
    for (int s = 0; s < ColouredSlots(b); ++s) {
      Face& face = laid_.faces[n];
      float sum = 0.0f;
      const auto& quad = cube.CubieFaceQuad()[b][s];
      for (int v : quad) sum += ViewDepth_[b][v];
      face.depth = static_cast<int>(sum);
      face.body = b;
      face.slot = s;
      const int colour = cube.CubieFaceColour()[b][s];
      face.shown = view.ColourShown[colour];
      face.fill = tools.FaceBrushes[colour].colour;
      for (int i = 0; i < 4; ++i) {
        face.polygon[i] = ScreenPoint_[b][quad[i]];
        face.cornerDepths[i] = ViewDepth_[b][quad[i]];
      }
      laid_.order[n] = n;
      ++n;
    }
  }
  auto& order = laid_.order;
  for (int pass = 0; pass < 53; ++pass)
    for (int i = 0; i < 53; ++i)
      if (laid_.faces[order[i]].depth < laid_.faces[order[i + 1]].depth)
        std::swap(order[i], order[i + 1]);
}

// Outlines take the pixels at their ends too; one more on each side is room to spare.
platform::Rect CubeRenderer::Reach(const Face& face) {
  platform::Rect reach;
  for (const platform::Point& p : face.polygon)
    reach = platform::Union(reach, {p.x - 1, p.y - 1, p.x + 2, p.y + 2});
  return reach;
}

std::optional<platform::Rect> CubeRenderer::Lay(const CubeModel& cube, const ViewParameters& view,
                                                const DrawingTools& tools) {
  Project(cube, view);
  SortFaces(cube, view, tools);
  bool anyHidden = false;
  for (bool shown : view.ColourShown) anyHidden = anyHidden || !shown;
  afterPen_ = tools.BlackPen;
  laid_.pen = anyHidden && view.ShowBackground == 1 ? tools.WhitePen : tools.BlackPen;
  if (!drawnBefore_ || laid_.pen.colour != drawn_.pen.colour) return std::nullopt;
  // A face that did not change keeps its pixels and its place among the others, so outside
  // what the changed ones reach, now or before, the picture is the last one.
  platform::Rect changed;
  for (std::size_t i = 0; i < laid_.faces.size(); ++i)
    if (laid_.faces[i] != drawn_.faces[i])
      changed =
          platform::Union(changed, platform::Union(Reach(laid_.faces[i]), Reach(drawn_.faces[i])));
  return changed;
}

platform::Rect CubeRenderer::DrawLaid(platform::DeviceContext& dc, const platform::Rect& within) {
  dc.SelectPen(laid_.pen);
  platform::Rect drawn;
  for (int index : laid_.order) {
    const Face& face = laid_.faces[index];
    const platform::Rect reach = Reach(face);
    drawn = platform::Union(drawn, reach);
    if (platform::Intersection(reach, within).IsEmpty()) continue;
    if (face.shown) dc.FillPolygon(face.polygon, platform::Brush{face.fill});
    dc.MoveTo(face.polygon[0]);
    for (int i = 1; i <= 4; ++i) dc.LineTo(face.polygon[i % 4]);
  }
  dc.SelectPen(afterPen_);
  drawn_ = laid_;
  drawnBefore_ = true;
  return drawn;
}

platform::Rect CubeRenderer::MarkStill() {
  stillCount_ = 0;
  platform::Rect reach;
  for (std::size_t i = 0; i < laid_.faces.size(); ++i) {
    isStill_[i] = drawnBefore_ && laid_.faces[i] == drawn_.faces[i];
    still_[i] = laid_.faces[i];
    stillCount_ += isStill_[i];
    if (isStill_[i]) reach = platform::Union(reach, Reach(laid_.faces[i]));
  }
  stillPen_ = laid_.pen;
  return reach;
}

void CubeRenderer::DrawStill(platform::DeviceContext& dc) {
  dc.SelectPen(stillPen_);
  for (int index : laid_.order) {
    if (!isStill_[index]) continue;
    const Face& face = still_[index];
    if (face.shown) dc.FillPolygon(face.polygon, platform::Brush{face.fill});
    dc.MoveTo(face.polygon[0]);
    for (int i = 1; i <= 4; ++i) dc.LineTo(face.polygon[i % 4]);
  }
  dc.SelectPen(afterPen_);
}

CubeRenderer::Still CubeRenderer::StillFaces() {
  if (stillCount_ == 0 || laid_.pen.colour != stillPen_.colour) return Still::Moved;
  for (std::size_t i = 0; i < laid_.faces.size(); ++i)
    if (isStill_[i] && laid_.faces[i] != still_[i]) return Still::Moved;
  // The picture is the kept one, then the moving faces, then again the still faces that must
  // lie over them ("over"). That is the laid order with faces exchanged that cannot overlap:
  // a still face over none of the moving ones it overlaps, no moving one over a still face over
  // it, and no still face over another one drawn after it that it overlaps.
  std::array<platform::Rect, 54> reach{};
  for (std::size_t i = 0; i < reach.size(); ++i) reach[i] = Reach(laid_.faces[i]);
  const auto meet = [&](int a, int b) {
    return !platform::Intersection(reach[a], reach[b]).IsEmpty();
  };
  over_.fill(false);
  const auto& order = laid_.order;
  for (int at = 0; at < 54; ++at) {
    const int s = order[at];
    if (!isStill_[s]) continue;
    for (int before = 0; before < at && !over_[s]; ++before) {
      const int b = order[before];
      if ((!isStill_[b] || over_[b]) && meet(s, b)) over_[s] = true;
    }
    if (!over_[s]) continue;
    for (int after = at + 1; after < 54; ++after)
      if (!isStill_[order[after]] && meet(s, order[after])) return Still::Crossed;
  }
  return Still::Apart;
}

platform::Rect CubeRenderer::DrawMoving(platform::DeviceContext& dc) {
  dc.SelectPen(laid_.pen);
  platform::Rect drawn;
  for (int index : laid_.order) {
    const Face& face = laid_.faces[index];
    drawn = platform::Union(drawn, Reach(face));
    if (isStill_[index] && !over_[index]) continue;
    if (face.shown) dc.FillPolygon(face.polygon, platform::Brush{face.fill});
    dc.MoveTo(face.polygon[0]);
    for (int i = 1; i <= 4; ++i) dc.LineTo(face.polygon[i % 4]);
  }
  dc.SelectPen(afterPen_);
  drawn_ = laid_;
  drawnBefore_ = true;
  return drawn;
}

platform::Rect CubeRenderer::DrawCube(platform::DeviceContext& dc, const CubeModel& cube,
                                      const ViewParameters& view, const DrawingTools& tools) {
  Lay(cube, view, tools);
  return DrawLaid(dc, {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2});
}

}  // namespace quivane
