#pragma once

// Drawing the function panel: its two backgrounds, the picture buttons, the colour filter, the
// sticker map and the three meters. A full paint draws every element; single elements are
// redrawn on their own when their state changes, without a full paint.

#include <optional>
#include <string_view>

#include "game/game_state.h"
#include "game/panel_layout.h"
#include "model/cube_model.h"
#include "platform/graphics.h"
#include "view/drawing_tools.h"

namespace quivane {

struct PanelBitmaps {
  platform::Bitmap ResetB0, ResetB, Btn0, Func0, Btn, Btnb0, Btnb, Bcube, Bbottom;

  // Loads all nine from the program's resources; on failure, the mark of the first that could
  // not be loaded ("7a" ... "12"), for the fatal message.
  std::optional<std::string_view> Load();
  bool Complete() const;
};

// What a full paint shows of state the panel does not own.
struct PanelShows {
  const GameState& Game;
  const CubeModel& Cube;
  int PaintRate = 0;
};

class PanelPainter {
 public:
  PanelPainter(const DrawingTools& tools, const PanelBitmaps& bitmaps)
      : tools_(tools), bitmaps_(bitmaps) {}

  // The whole panel for a client area of cx x cy.
  void PaintPanel(platform::DeviceContext& dc, int cx, int cy, const PanelShows& shows) const;

  // The whole bitmap stretched over the button's rectangle.
  void DrawButton(platform::DeviceContext& dc, const PanelRect& r,
                  const platform::Bitmap& look) const;
  void DrawStickerMap(platform::DeviceContext& dc, const PanelLayout& layout,
                      const CubeModel& cube) const;
  // The meters' grey track and their fill; the full paint adds an outline around each.
  void DrawSpeedMeter(platform::DeviceContext& dc, const PanelRect& r, int paintRate) const;
  void DrawSolverMeter(platform::DeviceContext& dc, const PanelRect& r, int stepNo,
                       int stepTotal) const;
  void DrawRecordMeter(platform::DeviceContext& dc, const PanelRect& r, int recordCount) const;

 private:
  void DrawTrack(platform::DeviceContext& dc, const PanelRect& r) const;
  void DrawFill(platform::DeviceContext& dc, const PanelRect& r, double fill,
                const platform::Brush& brush) const;
  void DrawOutline(platform::DeviceContext& dc, const PanelRect& r) const;
  void DrawCell(platform::DeviceContext& dc, const PanelRect& r,
                const platform::Brush& brush) const;

  const DrawingTools& tools_;
  const PanelBitmaps& bitmaps_;
};

}  // namespace quivane
