/*
 * Turns mouse presses on the panel into the game's requests and draws what they changed. MouseDown
 * finds the elements under the point, applies a request for each, and hands the outcome to Show,
 * which redraws the changed elements through ShowElement and DrawNow and then tells the cube view.
 * Paint draws the whole panel instead, from the same state and layout. The two share
 * shownPaintRate_, by which OnPainted knows whether the speed meter is already up to date. The
 * pictures must be loaded first: without them DrawNow draws nothing and Paint reports a fatal
 * error.
 */
#include "mainwin/panel.h"

#include <algorithm>

#include "mainwin/cube_commands.h"
#include "mainwin/panel_tips.h"
#include "platform/application.h"

namespace quivane {

using namespace platform;

namespace {

Rect StickerMapBounds(const PanelLayout& layout) {
  // Starts from a real cell, not from an empty rectangle at the origin, so the union holds nothing
  // but the map.
  Rect bounds = layout.StickerMap[0][0];
  for (const auto& face : layout.StickerMap)
    for (const Rect& cell : face) bounds = Union(bounds, cell);
  return bounds;
}

}  // namespace

// The layout and options are held by reference, so a layout recomputed for a new window size is
// used by the next hit test or draw without telling the panel.
Panel::Panel(Window& mainWindow, Game& game, const PanelLayout& layout, const Settings& options,
             const DrawingTools& tools, CubeView& view)
    : main_(mainWindow),
      game_(game),
      layout_(layout),
      options_(options),
      view_(view),
      painter_(tools, bitmaps_) {}

// Single elements are drawn straight onto the window and shown, without a full paint.
template <typename Draw>
bool Panel::DrawNow(Draw&& draw, const Rect* area) {
  // False also while a picture is missing, so a request applied that early changes the game but
  // draws nothing.
  if (!main_.IsCreated() || !bitmaps_.Complete()) return false;
  main_.DrawNow(area ? *area : main_.ClientRect(), draw);
  return true;
}

void Panel::Button(const Rect& r, const Bitmap& look) {
  DrawNow([&](DeviceContext& dc) { painter_.DrawButton(dc, r, look); }, &r);
}

void Panel::Paint(DeviceContext& dc, int cx, int cy) {
  // A full paint cannot skip the pictures as DrawNow does, since the backdrops themselves are
  // among them.
  if (!bitmaps_.Complete()) main_.App().Fatal("6", &main_);
  painter_.PaintPanel(dc, cx, cy, {game_.State(), game_.Cube(), layout_, view_.PaintRate});
  shownPaintRate_ = -1;  // a paint may have been kept to part of the window
}

// Asks with the same state, layout and paint rate that a paint would use, so the tip agrees with
// what is on screen.
std::optional<ToolTip> Panel::TipAt(Point at) const {
  const std::optional<PanelTip> tip = PanelTipAt({game_.State(), layout_, view_.PaintRate}, at);
  if (!tip) return std::nullopt;
  return ToolTip{tip->text, tip->area};
}

void Panel::OnPainted() {
  const int rate = view_.PaintRate;
  // Paint sets the shown rate to -1, so the first notice after it draws the meter even if the rate
  // has not changed.
  if (rate == shownPaintRate_) return;
  const bool drawn =
      DrawNow([&](DeviceContext& dc) { painter_.DrawSpeedMeter(dc, layout_.SpeedMeter, rate); },
              &layout_.SpeedMeter);
  // Kept only when the meter was really drawn; otherwise the next notice tries again.
  if (drawn) shownPaintRate_ = rate;
}

// Expects the outcome of a request already applied, since the elements are drawn from the game's
// present state. The view hears of the solve with every outcome, even one that changes no element.
void Panel::Show(const Outcome& outcome) {
  for (const ElementChange& change : outcome) ShowElement(change);
  if (outcome.zoomChanged) view_.ZoomButtonsChanged();
  view_.FollowSolve(outcome);
  if (outcome.viewChanged) view_.Invalidate(false);
}

void Panel::ShowElement(const ElementChange& change) {
  const GameState& game = game_.State();
  // Called only in the cases for single buttons, where the index is a move, a slot or a colour.
  // The pressed flag counts for move and function buttons alone; the record and filter looks come
  // from the state.
  const auto look = [&]() -> const Bitmap& {
    return painter_.Look(game, change.element, change.index, change.pressed);
  };
  switch (change.element) {
    case PanelElement::MoveButton:
      Button(layout_.MoveButtons[change.index], look());
      break;
    case PanelElement::FunctionButton:
      Button(layout_.FunctionButtons[change.index], look());
      break;
    case PanelElement::RecordButton:
      Button(layout_.RecordButton, look());
      break;
    case PanelElement::FilterSwitch:
      Button(layout_.FilterSwitch, look());
      break;
    case PanelElement::FilterButton:
      Button(layout_.FilterButtons[change.index], look());
      break;
    case PanelElement::AllFunctionButtons:
      DrawNow([&](DeviceContext& dc) { painter_.DrawFunctionButtons(dc, layout_, game); });
      break;
    case PanelElement::RecordMeter:
      DrawNow(
          [&](DeviceContext& dc) {
            painter_.DrawRecordMeter(dc, layout_.RecordMeter, game.Recorder.RecordCount);
          },
          &layout_.RecordMeter);
      break;
    case PanelElement::SolverMeter:
      DrawNow(
          [&](DeviceContext& dc) {
            painter_.DrawSolverMeter(dc, layout_.SolverMeter, game.Auto.StepNo,
                                     game.Auto.StepTotal);
          },
          &layout_.SolverMeter);
      break;
    case PanelElement::StickerMap: {
      // One area round all the faces, so the whole map is shown in one go.
      const Rect map = StickerMapBounds(layout_);
      DrawNow([&](DeviceContext& dc) { painter_.DrawStickerMap(dc, layout_, game_.Cube()); }, &map);
      break;
    }
    case PanelElement::FilterAndStickerMap:
      // Without an area the whole client rectangle is shown, which covers both parts in one step.
      DrawNow([&](DeviceContext& dc) {
        painter_.DrawFilter(dc, layout_, game);
        painter_.DrawStickerMap(dc, layout_, game_.Cube());
      });
      break;
    // The meters are cleared, the speed meter too, and the buttons show the state reset.
    case PanelElement::ResetElements:
      DrawNow([&](DeviceContext& dc) {
        painter_.DrawFilter(dc, layout_, game);
        painter_.DrawStickerMap(dc, layout_, game_.Cube());
        // Zeros are passed instead of the state's values, so just the empty track is left.
        painter_.DrawSolverMeter(dc, layout_.SolverMeter, 0, 0);
        painter_.DrawSpeedMeter(dc, layout_.SpeedMeter, 0);
        // Set inside the drawing, so it stays as it was when DrawNow returns early. A later rate
        // of 0 then needs no redraw, and another rate gets one.
        shownPaintRate_ = 0;
        painter_.DrawRecordMeter(dc, layout_.RecordMeter, 0);
        painter_.DrawButton(dc, layout_.RecordButton,
                            painter_.Look(game, PanelElement::RecordButton, 0, false));
        painter_.DrawFunctionButtons(dc, layout_, game);
      });
      break;
    case PanelElement::WholePanel:
      // The one case that leaves the drawing to a later Paint.
      main_.Invalidate(false);
      break;
  }
}

void Panel::PressZoomButton(int button) {
  Show(game_.Apply(request::HoldZoom{button}));
  // Button 0 zooms in and 1 zooms out. The pressed look is drawn after the request's own changes
  // and stays until MouseUp.
  Button(layout_.ZoomButtons[button],
         painter_.Look(button == 0 ? PlainButton::ZoomIn : PlainButton::ZoomOut, true));
}

void Panel::MouseDown(int x, int y) {
  const auto hit = [x, y](const Rect& r) { return HitIncludingEdges(r, x, y); };
  if (hit(layout_.ResetButton)) {
    // A refusal ends the whole press, so no other element under the point acts either.
    if (!ConfirmReset(main_, options_, view_)) return;
    // ResetElements does not draw this button, so the pressed look outlasts it, until MouseUp.
    if (options_.ConfirmDialogs == 0)
      Button(layout_.ResetButton, painter_.Look(PlainButton::Reset, true));
    Show(game_.Apply(request::Reset{}));
  }
  for (int button = 0; button < 2; ++button)
    if (hit(layout_.ZoomButtons[button])) PressZoomButton(button);
  if (hit(layout_.FilterSwitch)) Show(game_.Apply(request::ToggleFilter{}));
  for (int i = 0; i < kFaceCount; ++i) {
    if (!hit(layout_.FilterButtons[i])) continue;
    Show(game_.Apply(request::ToggleFilterColour{i}));
    break;
  }
  if (hit(layout_.RecordButton)) PressRecordButton();
  // Where move buttons overlap, the last one hit wins: with 3 and 4 both under the point, move 4
  // is turned. The filter buttons above take the first instead.
  int move = -1;
  for (int i = 0; i < kMoveCount; ++i)
    if (hit(layout_.MoveButtons[i])) move = i;
  if (move >= 0) {
    Show(game_.Apply(request::PlayerTurn{move, TurnSource::MoveButton}));
    // A move button hides a function button under the same point.
    return;
  }
  int slot = -1;
  for (int i = 0; i < kFunctionSlotCount; ++i)
    if (hit(layout_.FunctionButtons[i])) slot = i;
  if (slot >= 0) PressFunctionButton(slot);
}

void Panel::MouseUp() {
  Show(game_.Apply(request::ReleaseZoom{}));
  // ShowElement has no case for these three buttons, so no outcome would bring them up again.
  DrawNow([&](DeviceContext& dc) {
    painter_.DrawButton(dc, layout_.ZoomButtons[0], painter_.Look(PlainButton::ZoomIn, false));
    painter_.DrawButton(dc, layout_.ZoomButtons[1], painter_.Look(PlainButton::ZoomOut, false));
    painter_.DrawButton(dc, layout_.ResetButton, painter_.Look(PlainButton::Reset, false));
  });
}

}  // namespace quivane
