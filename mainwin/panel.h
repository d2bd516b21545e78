#pragma once

// The function panel on the main window: its full paint, the clicks that become the game's
// requests, and the single elements redrawn at once from what a request changed.

#include <optional>
#include <string_view>

#include "game/game.h"
#include "mainwin/panel_painter.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "state/panel_layout.h"
#include "view/cube_view.h"
#include "view/drawing_tools.h"

namespace quivane {

class Panel {
 public:
  Panel(platform::Window& mainWindow, Game& game, const PanelLayout& layout,
        const Settings& options, const DrawingTools& tools, CubeView& view);

  // The nine pictures; on failure the mark of the first missing one, for the fatal message.
  std::optional<std::string_view> LoadBitmaps() { return bitmaps_.Load(); }

  void Paint(platform::DeviceContext& dc, int cx, int cy);
  // Every element hit acts, in the panel's order; in a window small enough for rectangles to
  // meet, one press may act on several.
  void MouseDown(int x, int y);
  // Any release over the main window lets go of the zoom and reset buttons, pressed or not.
  void MouseUp();
  // The cube view finished a paint: the speed meter follows its rate, and is left alone when
  // it shows that rate already.
  void OnPainted();
  // The element's tip under a point, from what the panel shows now.
  std::optional<platform::ToolTip> TipAt(platform::Point at) const;

  // What a request changed: its panel elements redrawn at once, in order, the zoom timer and
  // the cube view told.
  void Show(const Outcome& outcome);

 private:
  // Draws straight onto the window and shows the part drawn, or all of it without `area`;
  // false when there is no window to draw on yet.
  template <typename Draw>
  bool DrawNow(Draw&& draw, const Rect* area = nullptr);
  void Button(const Rect& r, const platform::Bitmap& look);
  void ShowElement(const ElementChange& change);
  void PressZoomButton(int button);

  // The record and function buttons.
  void PressRecordButton();
  void PressFunctionButton(int slot);
  void RegisterRecording(int slot);

  platform::Window& main_;
  Game& game_;
  const PanelLayout& layout_;
  const Settings& options_;
  CubeView& view_;
  PanelBitmaps bitmaps_;
  PanelPainter painter_;
  int shownPaintRate_ = -1;  // what the speed meter shows, -1 when not known
};

}  // namespace quivane
