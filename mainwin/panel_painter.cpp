/*
 * Loads the panel's pictures and draws its elements onto a device context. For a button, Look
 * picks the picture that fits the game's state and DrawButton stretches it into place, or copies a
 * smaller one prepared by ShrunkPressedLook. A meter is a grey track with a bar drawn over it, so
 * each redraw wipes the bar before. PaintPanel puts all of this together from back to front, while
 * the smaller methods also serve to redraw one element alone. The pictures must be loaded before
 * anything is drawn.
 */
#include "mainwin/panel_painter.h"

#include <array>

namespace quivane {

using namespace platform;

namespace {

Rect WholeOf(const Bitmap& b) {
  return {0, 0, b.Width(), b.Height()};
}

// The pointer to member lets one table serve both Load and Complete. A picture without a row here
// would be neither loaded nor missed.
struct PanelResource {
  Bitmap PanelBitmaps::*bitmap;
  std::string_view name;
  std::string_view mark;  // of the fatal message when it cannot be loaded
};

// In the order and with the marks the fatal messages have always used.
constexpr std::array<PanelResource, 9> kPanelResources{{
    {&PanelBitmaps::ResetUp, "ResetB0", "7a"},
    {&PanelBitmaps::ResetDown, "ResetB", "7b"},
    {&PanelBitmaps::ButtonUp, "Btn0", "7c"},
    {&PanelBitmaps::EmptySlot, "Func0", "7d"},
    {&PanelBitmaps::ButtonDown, "Btn", "8"},
    {&PanelBitmaps::WideButtonUp, "Btnb0", "9"},
    {&PanelBitmaps::WideButtonDown, "Btnb", "10"},
    {&PanelBitmaps::CubeBackdrop, "Bcube", "11"},
    {&PanelBitmaps::BottomBackdrop, "Bbottom", "12"},
}};

}  // namespace

// Stops at the first failure: the pictures before it stay loaded, those after it are not tried,
// and Complete then returns false.
std::optional<std::string_view> PanelBitmaps::Load() {
  for (const PanelResource& resource : kPanelResources) {
    Bitmap& bitmap = this->*resource.bitmap;
    bitmap = Bitmap::Load(resource.name);
    if (bitmap.IsNull()) return resource.mark;
  }
  return std::nullopt;
}

bool PanelBitmaps::Complete() const {
  for (const PanelResource& resource : kPanelResources)
    if ((this->*resource.bitmap).IsNull()) return false;
  return true;
}

// Moves 18-23 turn the whole cube and have the wide buttons. A filter button shows pressed
// while its colour is hidden, the switch while the filter is on.
const Bitmap& PanelPainter::Look(const GameState& game, PanelElement element, int index,
                                 bool pressed) const {
  const PanelBitmaps& b = bitmaps_;
  switch (element) {
    case PanelElement::MoveButton:
      if (index >= 18) return pressed ? b.WideButtonDown : b.WideButtonUp;
      return pressed ? b.ButtonDown : b.ButtonUp;
    case PanelElement::FunctionButton:
      // Pressed comes before empty, so an empty slot held down looks like any other button.
      if (pressed) return b.ButtonDown;
      return game.List.SlotEmpty(index) ? b.EmptySlot : b.ButtonUp;
    case PanelElement::RecordButton:
      // The pressed flag is ignored here and for the two filter elements; the state alone decides.
      return game.Recorder.Recording ? b.ButtonDown : b.ButtonUp;
    case PanelElement::FilterSwitch:
      return game.Filter.FilterOn ? b.ButtonDown : b.ButtonUp;
    case PanelElement::FilterButton:
      return game.Filter.FilterButtons[index] ? b.ButtonUp : b.ButtonDown;
    default:
      // For elements that are not a single button, such as the meters, so that a reference can
      // always be returned.
      return b.ButtonUp;
  }
}

// For the buttons whose look the game's state does not hold; the caller says whether they are
// down. The zoom buttons share the pictures of the narrow move buttons.
const Bitmap& PanelPainter::Look(PlainButton button, bool pressed) const {
  if (button == PlainButton::Reset) return pressed ? bitmaps_.ResetDown : bitmaps_.ResetUp;
  return pressed ? bitmaps_.ButtonDown : bitmaps_.ButtonUp;
}

// Only the pressed looks are drawn by a border one pixel wide, which a plain shrink may drop.
// Whether it shrinks goes by device pixels: a button smaller than its look may show it whole on a
// screen of higher density.
const Bitmap* PanelPainter::ShrunkPressedLook(const Bitmap& look, int width, int height,
                                              int ratio) const {
  // Compared by address, not by content, so the look must be the very picture Look returned; a
  // copy would count as not pressed.
  const bool pressed = &look == &bitmaps_.ButtonDown || &look == &bitmaps_.WideButtonDown ||
                       &look == &bitmaps_.ResetDown;
  // Null means a plain stretch will do. A 20 by 20 button with a 30 by 30 look of ratio 1 shrinks
  // at ratio 1, as 20 is less than 30, but not at ratio 2, where it has 40 device pixels. One side
  // too small is enough to shrink. An empty rectangle is turned away here too.
  if (!pressed || width <= 0 || height <= 0 ||
      (width * ratio >= look.Width() * look.Ratio() &&
       height * ratio >= look.Height() * look.Ratio()))
    return nullptr;
  // Size and ratio are both part of the key, so a window moved to a screen of another density gets
  // a new picture.
  for (const ShrunkLook& kept : shrunk_)
    if (kept.look == &look && kept.picture.Width() == width && kept.picture.Height() == height &&
        kept.picture.Ratio() == ratio)
      return &kept.picture;
  constexpr std::size_t kKept = 32;  // a window shows a few sizes; resizing makes new ones
  // Clearing ends the life of every picture handed out before, so a caller must use the returned
  // pointer before asking for another.
  if (shrunk_.size() >= kKept) shrunk_.clear();
  shrunk_.push_back({&look, ShrunkKeepingBlack(look, width, height, ratio)});
  return &shrunk_.back().picture;
}

void PanelPainter::DrawButton(DeviceContext& dc, const Rect& r, const Bitmap& look) const {
  if (const Bitmap* shrunk = ShrunkPressedLook(look, r.Width(), r.Height(), dc.Ratio())) {
    // The shrunk picture was made for exactly this size and ratio, so it is copied without
    // stretching, which could lose the border again.
    dc.Copy(r.left, r.top, r.Width(), r.Height(), *shrunk, 0, 0);
    return;
  }
  dc.StretchCopy(r, look, WholeOf(look));
}

// The pen draws the border, the brush the inside; right and bottom are left out.
void PanelPainter::DrawCell(DeviceContext& dc, const Rect& r, const Brush& brush) const {
  dc.SelectPen(tools_.BlackPen);
  dc.SelectBrush(brush);
  dc.Rectangle(r);
}

// The colour swatches are not drawn here, since they do not change with the filter; PaintPanel
// draws them.
void PanelPainter::DrawFilter(DeviceContext& dc, const PanelLayout& layout,
                              const GameState& game) const {
  DrawButton(dc, layout.FilterSwitch, Look(game, PanelElement::FilterSwitch, 0, false));
  for (int i = 0; i < kFaceCount; ++i)
    DrawButton(dc, layout.FilterButtons[i], Look(game, PanelElement::FilterButton, i, false));
}

void PanelPainter::DrawStickerMap(DeviceContext& dc, const PanelLayout& layout,
                                  const CubeModel& cube) const {
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) {
      // The colour is also the index into FaceBrushes, so the range check below must come before
      // the brush is taken. A skipped cell keeps what was painted there before.
      const int colour = cube.GetSticker(f, k);
      if (colour < 0 || colour >= kFaceCount) continue;  // a grid being rebuilt shows no junk
      DrawCell(dc, layout.StickerMap[f][k], tools_.FaceBrushes[colour]);
    }
}

void PanelPainter::DrawFunctionButtons(DeviceContext& dc, const PanelLayout& layout,
                                       const GameState& game) const {
  // All are drawn unpressed, so a slot still shown as held down comes up again.
  for (int i = 0; i < kFunctionSlotCount; ++i)
    DrawButton(dc, layout.FunctionButtons[i], Look(game, PanelElement::FunctionButton, i, false));
}

// The lines run along right and bottom themselves, one pixel further than DrawCell reaches. For a
// meter from 10 to 110 the outline stands at 110 and the track ends at 109, so redrawing the track
// leaves those two lines alone.
void PanelPainter::DrawOutline(DeviceContext& dc, const Rect& r) const {
  dc.SelectPen(tools_.BlackPen);
  dc.MoveTo({r.left, r.top});
  dc.LineTo({r.left, r.bottom});
  dc.LineTo({r.right, r.bottom});
  dc.LineTo({r.right, r.top});
  dc.LineTo({r.left, r.top});
}

void PanelPainter::DrawTrack(DeviceContext& dc, const Rect& r) const {
  DrawCell(dc, r, tools_.GreyBrush);
}

// `fill` is how far the bar reaches, in pixels from the left edge, truncated toward zero.
void PanelPainter::DrawFill(DeviceContext& dc, const Rect& r, double fill,
                            const Brush& brush) const {
  // The left edge is added before truncating: a fill of 37.5 from a left edge of 10 gives 47.
  const int right = static_cast<int>(fill + r.left);
  DrawCell(dc, {r.left, r.top, right, r.bottom}, brush);
}

void PanelPainter::DrawSpeedMeter(DeviceContext& dc, const Rect& r, int paintRate) const {
  DrawTrack(dc, r);
  // The rate is taken as a percentage of the width: on a meter 200 wide, a rate of 45 fills 90
  // pixels.
  DrawFill(dc, r, (r.right - r.left) * 0.01 * paintRate, tools_.GreenBrush);
}

void PanelPainter::DrawSolverMeter(DeviceContext& dc, const Rect& r, int stepNo,
                                   int stepTotal) const {
  DrawTrack(dc, r);
  // Without a total there is nothing to divide by, and at step 0 the track stays empty. On a meter
  // 200 wide, step 10 of 50 fills 40 pixels.
  if (stepNo != 0 && stepTotal != 0)
    DrawFill(dc, r, static_cast<double>(r.right - r.left) / stepTotal * stepNo, tools_.BlueBrush);
}

void PanelPainter::DrawRecordMeter(DeviceContext& dc, const Rect& r, int recordCount) const {
  DrawTrack(dc, r);
  if (recordCount != 0)
    DrawFill(dc, r, (r.right - r.left) * (1.0 / 30.0) * recordCount, tools_.BlueBrush);
}

void PanelPainter::PaintPanel(DeviceContext& dc, int cx, int cy, const PanelShows& shows) const {
  const PanelLayout& layout = shows.Layout;
  const GameState& game = shows.Game;
  // Multiplied before dividing, to lose less: a width of 805 gives 563, where dividing first would
  // give 560.
  const int x0 = cx * 7 / 10, y0 = cy * 7 / 10;
  // The backdrops come first, as they would cover the elements. Together they leave out the top
  // left part, where the cube view lies.
  dc.StretchCopy({x0, 0, cx, y0}, bitmaps_.CubeBackdrop, WholeOf(bitmaps_.CubeBackdrop));
  dc.StretchCopy({0, y0, cx, cy}, bitmaps_.BottomBackdrop, WholeOf(bitmaps_.BottomBackdrop));
  DrawButton(dc, layout.ResetButton, Look(PlainButton::Reset, false));
  for (int i = 0; i < kMoveCount; ++i)
    DrawButton(dc, layout.MoveButtons[i], Look(game, PanelElement::MoveButton, i, false));
  DrawFunctionButtons(dc, layout, game);
  DrawButton(dc, layout.ZoomButtons[0], Look(PlainButton::ZoomIn, false));
  DrawButton(dc, layout.ZoomButtons[1], Look(PlainButton::ZoomOut, false));
  DrawButton(dc, layout.RecordButton, Look(game, PanelElement::RecordButton, 0, false));
  for (int i = 0; i < kFaceCount; ++i) {
    DrawCell(dc, layout.ColourSwatches[i], tools_.FaceBrushes[i]);
    DrawButton(dc, layout.FilterButtons[i], Look(game, PanelElement::FilterButton, i, false));
  }
  DrawButton(dc, layout.FilterSwitch, Look(game, PanelElement::FilterSwitch, 0, false));
  DrawStickerMap(dc, layout, shows.Cube);
  // Each outline is drawn before its track, whose own border then covers the left and top lines.
  // Single meters are redrawn without it, so a full paint is what puts it there.
  DrawOutline(dc, layout.SpeedMeter);
  DrawSpeedMeter(dc, layout.SpeedMeter, shows.PaintRate);
  DrawOutline(dc, layout.SolverMeter);
  DrawSolverMeter(dc, layout.SolverMeter, game.Auto.StepNo, game.Auto.StepTotal);
  DrawOutline(dc, layout.RecordMeter);
  DrawRecordMeter(dc, layout.RecordMeter, game.Recorder.RecordCount);
}

}  // namespace quivane
