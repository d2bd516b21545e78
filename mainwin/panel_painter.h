#pragma once

// Drawing the function panel: its two backgrounds, the picture buttons, the colour filter, the
// sticker map and the three meters. A full paint draws every element; single elements are
// redrawn on their own when their state changes, without a full paint. Which picture a button
// shows is one function of the state, used by both.

#include <optional>
#include <string_view>
#include <vector>

#include "model/cube_model.h"
#include "platform/graphics.h"
#include "state/game_state.h"
#include "state/outcome.h"
#include "state/panel_layout.h"
#include "view/drawing_tools.h"

namespace quivane {

// The nine pictures, named by role; the resources keep their own names.
struct PanelBitmaps {
  platform::Bitmap ResetUp, ResetDown;    // "ResetB0", "ResetB"
  platform::Bitmap ButtonUp, ButtonDown;  // "Btn0", "Btn": most buttons, resting and pressed
  platform::Bitmap WideButtonUp, WideButtonDown;  // "Btnb0", "Btnb": the whole-cube turns
  platform::Bitmap EmptySlot;                     // "Func0": a function button with nothing in it
  platform::Bitmap CubeBackdrop, BottomBackdrop;  // "Bcube", "Bbottom"

  // Loads all nine from the program's resources; on failure, the mark of the first that could
  // not be loaded ("7a" ... "12"), for the fatal message.
  std::optional<std::string_view> Load();
  bool Complete() const;
};

// The buttons a player presses that the game does not hear of while held.
enum class PlainButton { ZoomIn, ZoomOut, Reset };

// What a full paint shows.
struct PanelShows {
  const GameState& Game;
  const CubeModel& Cube;
  const PanelLayout& Layout;
  int PaintRate = 0;
};

class PanelPainter {
 public:
  PanelPainter(const DrawingTools& tools, const PanelBitmaps& bitmaps)
      : tools_(tools), bitmaps_(bitmaps) {}

  // The picture of a button: move, function, record, filter switch or filter button. `pressed`
  // is a move or function button held down while its turn or list plays; the full paint shows
  // none pressed.
  const platform::Bitmap& Look(const GameState& game, PanelElement element, int index,
                               bool pressed) const;
  const platform::Bitmap& Look(PlainButton button, bool pressed) const;

  // The whole panel for a client area of cx x cy.
  void PaintPanel(platform::DeviceContext& dc, int cx, int cy, const PanelShows& shows) const;

  // The whole bitmap stretched over the button's rectangle; a pressed look shrunk keeps its
  // black border.
  void DrawButton(platform::DeviceContext& dc, const Rect& r, const platform::Bitmap& look) const;
  void DrawFilter(platform::DeviceContext& dc, const PanelLayout& layout,
                  const GameState& game) const;
  void DrawStickerMap(platform::DeviceContext& dc, const PanelLayout& layout,
                      const CubeModel& cube) const;
  void DrawFunctionButtons(platform::DeviceContext& dc, const PanelLayout& layout,
                           const GameState& game) const;
  // The meters' grey track and their fill; the full paint adds an outline around each.
  void DrawSpeedMeter(platform::DeviceContext& dc, const Rect& r, int paintRate) const;
  void DrawSolverMeter(platform::DeviceContext& dc, const Rect& r, int stepNo, int stepTotal) const;
  void DrawRecordMeter(platform::DeviceContext& dc, const Rect& r, int recordCount) const;

 private:
  void DrawTrack(platform::DeviceContext& dc, const Rect& r) const;
  void DrawFill(platform::DeviceContext& dc, const Rect& r, double fill,
                const platform::Brush& brush) const;
  void DrawOutline(platform::DeviceContext& dc, const Rect& r) const;
  void DrawCell(platform::DeviceContext& dc, const Rect& r, const platform::Brush& brush) const;

  // A pressed look shrunk to a button's size at `ratio`, or nothing when it is copied as it is.
  const platform::Bitmap* ShrunkPressedLook(const platform::Bitmap& look, int width, int height,
                                            int ratio) const;

  const DrawingTools& tools_;
  const PanelBitmaps& bitmaps_;
  // Each shrunk once per size and kept, so that a press costs a copy.
  struct ShrunkLook {
    const platform::Bitmap* look;
    platform::Bitmap picture;
  };
  mutable std::vector<ShrunkLook> shrunk_;
};

}  // namespace quivane
