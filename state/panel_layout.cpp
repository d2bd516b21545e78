/*
 * Turns fixed origins in a 640 x 480 design into pixel rectangles for one client size, and finds
 * the touch zone under a point. ComputePanelLayout makes one Stretch for that size and passes
 * every origin through it, so the layout holds nothing from an earlier size and must be computed
 * again when the client area changes.
 */
#include "state/panel_layout.h"

namespace quivane {

namespace {

struct DesignPoint {
  int x;
  int y;
};

// clang-format off
constexpr std::array<DesignPoint, kMoveCount> kMoveButtonOrigins{{
    {40, 360}, {65, 375}, {90, 390}, {340, 390}, {365, 375}, {390, 360},
    {235, 385}, {235, 410}, {235, 435}, {30, 390}, {55, 405}, {80, 420},
    {355, 420}, {380, 405}, {405, 390}, {200, 385}, {200, 410}, {200, 435},
    {90, 350}, {330, 350}, {265, 410}, {55, 450}, {380, 450}, {165, 410},
}};
// Indexed by move like kMoveButtonOrigins, so the order of both tables decides which move a press
// or a touch stands for.
constexpr std::array<DesignPoint, kMoveCount> kTurnZoneOrigins{{
    {210, 60}, {240, 70}, {270, 80}, {134, 104}, {160, 83}, {185, 60},
    {282, 109}, {282, 140}, {282, 169}, {130, 200}, {160, 210}, {190, 220},
    {220, 220}, {250, 210}, {280, 200}, {122, 112}, {124, 145}, {124, 174},
    {220, 100}, {180, 100}, {220, 150}, {180, 190}, {220, 190}, {180, 150},
}};
// clang-format on

// The cross of the sticker grid: face 4 above 0, 3 left of it, 1 and 5 right, 2 below.
constexpr std::array<DesignPoint, kFaceCount> kStickerMapFaceOrigins{{
    {500, 160},
    {530, 160},
    {500, 190},
    {470, 160},
    {500, 130},
    {560, 160},
}};

// An element at design origin (x, y) whose size is the client size divided by (a, b).
class Stretch {
 public:
  Stretch(int cx, int cy) : cx_(cx), cy_(cy) {}
  // Multiplies before dividing, since origin.x / 640 alone would be 0. The size comes from the
  // client size, not from the design: at 640 x 480, origin (40, 360) with divisors 30 and 24 gives
  // {40, 360, 61, 380}.
  Rect operator()(DesignPoint origin, int a, int b) const {
    const int left = origin.x * cx_ / 640;
    const int top = origin.y * cy_ / 480;
    return {left, top, left + cx_ / a, top + cy_ / b};
  }

 private:
  int cx_;
  int cy_;
};

}  // namespace

int PanelLayout::ZoneAt(int x, int y) const {
  int found = -1;
  // Goes on after a hit so that the highest index wins: at 640 x 480, (210, 70) lies in zones 0
  // and 5 and yields 5.
  for (int zone = 0; zone < kMoveCount; ++zone)
    if (HitIncludingEdges(TurnZones[zone], x, y)) found = zone;
  return found;
}

PanelLayout ComputePanelLayout(int cx, int cy) {
  const Stretch at(cx, cy);
  PanelLayout p;
  for (int i = 0; i < kMoveCount; ++i) {
    p.MoveButtons[i] = at(kMoveButtonOrigins[i], 30, 24);
    p.TurnZones[i] = at(kTurnZoneOrigins[i], 24, 24);
  }
  p.ZoomButtons = {at({480, 84}, 24, 20), at({558, 84}, 24, 20)};
  p.ResetButton = at({470, 300}, 20, 24);
  for (int i = 0; i < kFaceCount; ++i) {
    p.ColourSwatches[i] = at({500 + 20 * i, 20}, 40, 30);
    p.FilterButtons[i] = at({500 + 20 * i, 40}, 40, 30);
  }
  p.FilterSwitch = at({470, 40}, 40, 30);
  for (int f = 0; f < kFaceCount; ++f) {
    const DesignPoint face = kStickerMapFaceOrigins[f];
    // Row by row, three to a row: sticker 5 lies 20 right of and 10 below its face's origin.
    for (int k = 0; k < kStickersPerFace; ++k)
      p.StickerMap[f][k] = at({face.x + 10 * (k % 3), face.y + 10 * (k / 3)}, 52, 42);
  }
  // Three rows of five: slot 7 has its origin at (530, 420).
  for (int i = 0; i < kFunctionSlotCount; ++i)
    p.FunctionButtons[i] = at({470 + 30 * (i % 5), 400 + 20 * (i / 5)}, 24, 32);
  p.RecordButton = at({470, 365}, 20, 20);
  p.SpeedMeter = at({510, 260}, 6, 30);
  p.SolverMeter = at({510, 301}, 6, 28);
  p.RecordMeter = at({510, 368}, 6, 28);
  return p;
}

}  // namespace quivane
