#pragma once

// Where every element of the function panel lies, and the cube view's touch zones. Each is
// placed in a 640 x 480 design space stretched to the main window's client size; hit tests
// include all four edges.

#include <array>

#include "game/move_list.h"
#include "model/cube_model.h"

namespace quivane {

struct PanelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  bool operator==(const PanelRect&) const = default;
};

struct PanelLayout {
  std::array<PanelRect, kMoveCount> MoveButtons{};
  std::array<PanelRect, kMoveCount> TurnZones{};  // in the cube view, which sits at the top left
  std::array<PanelRect, 2> ZoomButtons{};         // 0 nearer, 1 farther
  PanelRect ResetButton;
  std::array<PanelRect, kFaceCount> ColourSwatches{};
  std::array<PanelRect, kFaceCount> FilterButtons{};
  PanelRect FilterSwitch;
  std::array<std::array<PanelRect, kStickersPerFace>, kFaceCount> StickerMap{};
  std::array<PanelRect, kFunctionSlotCount> FunctionButtons{};
  PanelRect RecordButton;
  PanelRect SpeedMeter;
  PanelRect SolverMeter;
  PanelRect RecordMeter;

  // The zone under a point: the last one that contains it, so zone 5 wins where it overlaps
  // zone 0; -1 for none.
  int ZoneAt(int x, int y) const;
};

// The rectangles for a client area of cx x cy pixels.
PanelLayout ComputePanelLayout(int cx, int cy);

}  // namespace quivane
