/*
 * Holds the rectangles computed for the panel to known pixels at two window sizes, then probes
 * points on and just outside their edges, both through HitIncludingEdges and through ZoneAt.
 */
#include "state/panel_layout.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// At 640 x 480 every element lies at its design origin in pixels.
TEST(PanelLayout, RectanglesAtTheDesignSizeAndHalfOfIt) {
  const PanelLayout design = ComputePanelLayout(640, 480);
  EXPECT_EQ(design.MoveButtons[0], (Rect{40, 360, 61, 380}));
  EXPECT_EQ(design.FunctionButtons[0], (Rect{470, 400, 496, 415}));
  EXPECT_EQ(design.FunctionButtons[14], (Rect{590, 440, 616, 455}));
  EXPECT_EQ(design.SpeedMeter.left, 510);
  EXPECT_EQ(design.SpeedMeter.right, 616);
  EXPECT_EQ(design.TurnZones[0], (Rect{210, 60, 236, 80}));
  EXPECT_EQ(design.StickerMap[4][8], (Rect{520, 150, 532, 161}));
  EXPECT_EQ(design.ZoomButtons[1], (Rect{558, 84, 584, 108}));

  // Half the size halves the coordinates: a top of 360 becomes 180 and a bottom of 380 becomes
  // 190.
  const PanelLayout half = ComputePanelLayout(320, 240);
  EXPECT_EQ(half.MoveButtons[5], (Rect{195, 180, 205, 190}));
}

// All four edges belong to a rectangle; where zones overlap the later one wins.
TEST(PanelLayout, HitTestsIncludeEveryEdge) {
  const PanelLayout p = ComputePanelLayout(640, 480);
  struct Case {
    int x, y;
    bool inMoveButton0;
    int zone;
  };
  // Zone 0 spans 210 to 236 across and 60 to 80 down. (211, 70) lies inside it yet gives 5, the
  // later zone, while (236, 80), its far corner, still gives 0. At 237 no zone is hit, hence -1.
  for (const Case& c : {Case{40, 360, true, -1}, Case{61, 380, true, -1}, Case{62, 370, false, -1},
                        Case{50, 381, false, -1}, Case{39, 359, false, -1}, Case{215, 65, false, 0},
                        Case{211, 70, false, 5}, Case{210, 80, false, 5}, Case{236, 80, false, 0},
                        Case{237, 70, false, -1}, Case{240, 70, false, 1}, Case{0, 0, false, -1}}) {
    EXPECT_EQ(HitIncludingEdges(p.MoveButtons[0], c.x, c.y), c.inMoveButton0) << c.x << "," << c.y;
    EXPECT_EQ(p.ZoneAt(c.x, c.y), c.zone) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace quivane
