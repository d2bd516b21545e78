#include "mainwin/panel_painter.h"

#include <array>
#include <utility>

namespace quivane {

using namespace platform;

namespace {

Rect ToRect(const PanelRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

Rect WholeOf(const Bitmap& b) {
  return {0, 0, b.Width(), b.Height()};
}

}  // namespace

std::optional<std::string_view> PanelBitmaps::Load() {
  // The order and marks the fatal messages have always used.
  const std::array<std::pair<Bitmap*, std::pair<std::string_view, std::string_view>>, 9> kAll{{
      {&ResetB0, {"ResetB0", "7a"}},
      {&ResetB, {"ResetB", "7b"}},
      {&Btn0, {"Btn0", "7c"}},
      {&Func0, {"Func0", "7d"}},
      {&Btn, {"Btn", "8"}},
      {&Btnb0, {"Btnb0", "9"}},
      {&Btnb, {"Btnb", "10"}},
      {&Bcube, {"Bcube", "11"}},
      {&Bbottom, {"Bbottom", "12"}},
  }};
  for (const auto& [bitmap, names] : kAll) {
    *bitmap = Bitmap::Load(names.first);
    if (bitmap->IsNull()) return names.second;
  }
  return std::nullopt;
}

bool PanelBitmaps::Complete() const {
  for (const Bitmap* b : {&ResetB0, &ResetB, &Btn0, &Func0, &Btn, &Btnb0, &Btnb, &Bcube, &Bbottom})
    if (b->IsNull()) return false;
  return true;
}

void PanelPainter::DrawButton(DeviceContext& dc, const PanelRect& r, const Bitmap& look) const {
  dc.StretchCopy(ToRect(r), look, WholeOf(look));
}

// The pen draws the border, the brush the inside; right and bottom are left out.
void PanelPainter::DrawCell(DeviceContext& dc, const PanelRect& r, const Brush& brush) const {
  dc.SelectPen(tools_.BlackPen);
  dc.SelectBrush(brush);
  dc.Rectangle(ToRect(r));
}

void PanelPainter::DrawStickerMap(DeviceContext& dc, const PanelLayout& layout,
                                  const CubeModel& cube) const {
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) {
      const int colour = cube.GetSticker(f, k);
      if (colour < 0 || colour >= kFaceCount) continue;  // a grid being rebuilt shows no junk
      DrawCell(dc, layout.StickerMap[f][k], tools_.FaceBrushes[colour]);
    }
}

void PanelPainter::DrawOutline(DeviceContext& dc, const PanelRect& r) const {
  dc.SelectPen(tools_.BlackPen);
  dc.MoveTo({r.left, r.top});
  dc.LineTo({r.left, r.bottom});
  dc.LineTo({r.right, r.bottom});
  dc.LineTo({r.right, r.top});
  dc.LineTo({r.left, r.top});
}

void PanelPainter::DrawTrack(DeviceContext& dc, const PanelRect& r) const {
  DrawCell(dc, r, tools_.GreyBrush);
}

// `fill` is how far the bar reaches, in pixels from the left edge, truncated toward zero.
void PanelPainter::DrawFill(DeviceContext& dc, const PanelRect& r, double fill,
                            const Brush& brush) const {
  const int right = static_cast<int>(fill + r.left);
  DrawCell(dc, {r.left, r.top, right, r.bottom}, brush);
}

void PanelPainter::DrawSpeedMeter(DeviceContext& dc, const PanelRect& r, int paintRate) const {
  DrawTrack(dc, r);
  DrawFill(dc, r, (r.right - r.left) * 0.01 * paintRate, tools_.GreenBrush);
}

void PanelPainter::DrawSolverMeter(DeviceContext& dc, const PanelRect& r, int stepNo,
                                   int stepTotal) const {
  DrawTrack(dc, r);
  if (stepNo != 0 && stepTotal != 0)
    DrawFill(dc, r, static_cast<double>(r.right - r.left) / stepTotal * stepNo, tools_.BlueBrush);
}

void PanelPainter::DrawRecordMeter(DeviceContext& dc, const PanelRect& r, int recordCount) const {
  DrawTrack(dc, r);
  if (recordCount != 0)
    DrawFill(dc, r, (r.right - r.left) * (1.0 / 30.0) * recordCount, tools_.BlueBrush);
}

void PanelPainter::PaintPanel(DeviceContext& dc, int cx, int cy, const PanelShows& shows) const {
  const PanelLayout& layout = shows.Game.Layout;
  const ColourFilter& filter = shows.Game.Filter;
  const int x0 = cx * 7 / 10, y0 = cy * 7 / 10;
  dc.StretchCopy({x0, 0, cx, y0}, bitmaps_.Bcube, WholeOf(bitmaps_.Bcube));
  dc.StretchCopy({0, y0, cx, cy}, bitmaps_.Bbottom, WholeOf(bitmaps_.Bbottom));
  DrawButton(dc, layout.ResetButton, bitmaps_.ResetB0);
  for (int i = 0; i < kMoveCount; ++i)
    DrawButton(dc, layout.MoveButtons[i], i < 18 ? bitmaps_.Btn0 : bitmaps_.Btnb0);
  for (int i = 0; i < kFunctionSlotCount; ++i) {
    const bool empty = shows.Game.List.MoveLists[i][0] < 0;
    DrawButton(dc, layout.FunctionButtons[i], empty ? bitmaps_.Func0 : bitmaps_.Btn0);
  }
  for (const PanelRect& zoom : layout.ZoomButtons) DrawButton(dc, zoom, bitmaps_.Btn0);
  DrawButton(dc, layout.RecordButton,
             shows.Game.Recorder.Recording == 0 ? bitmaps_.Btn0 : bitmaps_.Btn);
  for (int i = 0; i < kFaceCount; ++i) {
    DrawCell(dc, layout.ColourSwatches[i], tools_.FaceBrushes[i]);
    DrawButton(dc, layout.FilterButtons[i],
               filter.FilterButtons[i] == 0 ? bitmaps_.Btn : bitmaps_.Btn0);
  }
  DrawButton(dc, layout.FilterSwitch, filter.FilterOn == 0 ? bitmaps_.Btn0 : bitmaps_.Btn);
  DrawStickerMap(dc, layout, shows.Cube);
  DrawOutline(dc, layout.SpeedMeter);
  DrawSpeedMeter(dc, layout.SpeedMeter, shows.PaintRate);
  DrawOutline(dc, layout.SolverMeter);
  DrawSolverMeter(dc, layout.SolverMeter, shows.Game.Auto.StepNo, shows.Game.Auto.StepTotal);
  DrawOutline(dc, layout.RecordMeter);
  DrawRecordMeter(dc, layout.RecordMeter, shows.Game.Recorder.RecordCount);
}

}  // namespace quivane
