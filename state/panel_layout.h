#pragma once

// Where every element of the function panel lies, and the cube view's touch zones. Each is
// placed in a 640 x 480 design space stretched to the main window's client size. An element
// is drawn over its rectangle, right and bottom left out as for every area; its hit test takes
// in all four edges.

#include <array>

#include "model/cube_model.h"
#include "platform/geometry.h"
#include "state/move_list.h"

namespace quivane {

using platform::Rect;

// A hit on an element or a touch zone: its right and bottom edges count too.
inline bool HitIncludingEdges(const Rect& r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

struct PanelLayout {
  std::array<Rect, kMoveCount> MoveButtons{};
  std::array<Rect, kMoveCount> TurnZones{};  // in the cube view, which sits at the top left
  std::array<Rect, 2> ZoomButtons{};         // 0 nearer, 1 farther
  Rect ResetButton;
  std::array<Rect, kFaceCount> ColourSwatches{};
  std::array<Rect, kFaceCount> FilterButtons{};
  Rect FilterSwitch;
  std::array<std::array<Rect, kStickersPerFace>, kFaceCount> StickerMap{};
  std::array<Rect, kFunctionSlotCount> FunctionButtons{};
  Rect RecordButton;
  Rect SpeedMeter;
  Rect SolverMeter;
  Rect RecordMeter;

  // The zone under a point: the last one that contains it, so zone 5 wins where it overlaps
  // zone 0; -1 for none.
  int ZoneAt(int x, int y) const;
};

// The rectangles for a client area of cx x cy pixels.
PanelLayout ComputePanelLayout(int cx, int cy);

}  // namespace quivane
