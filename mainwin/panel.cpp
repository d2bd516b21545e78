#include "mainwin/panel.h"

#include <algorithm>

#include "mainwin/view_pause.h"
#include "platform/application.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kResetQuestion = "本当にリセットしますか。";

PanelRect StickerMapBounds(const PanelLayout& layout) {
  PanelRect bounds = layout.StickerMap[0][0];
  for (const auto& face : layout.StickerMap)
    for (const PanelRect& cell : face) {
      bounds.left = std::min(bounds.left, cell.left);
      bounds.top = std::min(bounds.top, cell.top);
      bounds.right = std::max(bounds.right, cell.right);
      bounds.bottom = std::max(bounds.bottom, cell.bottom);
    }
  return bounds;
}

}  // namespace

Panel::Panel(Window& mainWindow, GameState& game, const Settings& options,
             const DrawingTools& tools, CubeView& view, PlayerHost& host)
    : main_(mainWindow), game_(game), options_(options), tools_(tools), view_(view), host_(host) {}

// Single elements are drawn straight onto the window and shown, without a full paint.
template <typename Draw>
void Panel::DrawNow(Draw&& draw, const PanelRect* area) {
  if (!main_.IsCreated() || !bitmaps_.Complete()) return;
  // The hit rectangle includes its right and bottom edges; the drawing never goes past them.
  main_.DrawNow(
      area ? Rect{area->left, area->top, area->right + 1, area->bottom + 1} : main_.ClientRect(),
      draw);
}

void Panel::Button(const PanelRect& r, const Bitmap& look) {
  DrawNow([&](DeviceContext& dc) { painter_.DrawButton(dc, r, look); }, &r);
}

void Panel::Paint(DeviceContext& dc, int cx, int cy) {
  if (!bitmaps_.Complete()) main_.App().Fatal("6", &main_);
  painter_.PaintPanel(dc, cx, cy, {game_, view_.Cube(), view_.PaintRate});
}

void Panel::OnPainted() {
  DrawNow(
      [&](DeviceContext& dc) {
        painter_.DrawSpeedMeter(dc, game_.Layout.SpeedMeter, view_.PaintRate);
      },
      &game_.Layout.SpeedMeter);
}

// Releases the element whose turn or list has just been committed; the sticker map follows.
void Panel::OnTurnDone(WParam notice) {
  const PanelLayout& layout = game_.Layout;
  if ((notice & kListEnded) != 0) {
    const WParam slot = notice & kListSlotMask;
    if (slot < kFunctionSlotCount) Button(layout.FunctionButtons[slot], bitmaps_.Btn0);
  } else if (notice < kMoveCount) {
    Button(layout.MoveButtons[notice], notice < 18 ? bitmaps_.Btn0 : bitmaps_.Btnb0);
  }
  RedrawStickerMap();
}

void Panel::RedrawStickerMap() {
  const PanelRect map = StickerMapBounds(game_.Layout);
  DrawNow([&](DeviceContext& dc) { painter_.DrawStickerMap(dc, game_.Layout, view_.Cube()); },
          &map);
}

void Panel::DrawFilterAndStickerMap(DeviceContext& dc) const {
  const PanelLayout& layout = game_.Layout;
  const ColourFilter& filter = game_.Filter;
  painter_.DrawButton(dc, layout.FilterSwitch, filter.FilterOn == 1 ? bitmaps_.Btn : bitmaps_.Btn0);
  for (int i = 0; i < kFaceCount; ++i)
    painter_.DrawButton(dc, layout.FilterButtons[i],
                        filter.FilterButtons[i] == 1 ? bitmaps_.Btn0 : bitmaps_.Btn);
  painter_.DrawStickerMap(dc, layout, view_.Cube());
}

void Panel::RedrawFilterAndStickerMap() {
  DrawNow([&](DeviceContext& dc) { DrawFilterAndStickerMap(dc); });
}

void Panel::RedrawRecordMeter() {
  const PanelRect& meter = game_.Layout.RecordMeter;
  DrawNow(
      [&](DeviceContext& dc) { painter_.DrawRecordMeter(dc, meter, game_.Recorder.RecordCount); },
      &meter);
}

const Bitmap& Panel::SlotLook(int slot) const {
  return game_.List.MoveLists[slot][0] < 0 ? bitmaps_.Func0 : bitmaps_.Btn0;
}

void Panel::RedrawFunctionButtons() {
  DrawNow([&](DeviceContext& dc) {
    for (int i = 0; i < kFunctionSlotCount; ++i)
      painter_.DrawButton(dc, game_.Layout.FunctionButtons[i], SlotLook(i));
  });
}

void Panel::DrawSolverMeter(int stepNo, int stepTotal) {
  const PanelRect& meter = game_.Layout.SolverMeter;
  DrawNow([&](DeviceContext& dc) { painter_.DrawSolverMeter(dc, meter, stepNo, stepTotal); },
          &meter);
}

bool Panel::ConfirmReset() {
  ViewPause pause(view_);
  if (options_.ConfirmDialogs == 0) return true;
  return main_.App().MessageBox(&main_, kResetQuestion, Buttons::OkCancel) == Answer::Ok;
}

// A turn under way is not cut short here: its next tick hands the reset over (WM_RESET_NOW).
void Panel::ResetNowOrAfterTheTurn() {
  if (game_.Turn.TicksLeft == 0)
    ResetAll();
  else
    game_.Turn.ResetPending = true;
}

void Panel::ResetCommand() {
  if (ConfirmReset()) ResetNowOrAfterTheTurn();
}

void Panel::ResetAll() {
  game_.Recorder.Recording = 0;
  game_.Recorder.RecordCount = 0;
  game_.List.PlayPos = -1;
  game_.Auto.AutoMode = false;
  game_.Auto.SolverNext = false;
  game_.Auto.SolverActive = false;
  game_.Auto.DemoNext = false;
  game_.Auto.StepNo = 0;
  game_.Turn.CurMove = 0;
  game_.Turn.TicksLeft = 0;
  game_.Turn.CommandWaiting = 0;
  view_.ResetCube();

  const PanelLayout& layout = game_.Layout;
  DrawNow([&](DeviceContext& dc) {
    DrawFilterAndStickerMap(dc);
    painter_.DrawSolverMeter(dc, layout.SolverMeter, 0, 0);
    painter_.DrawSpeedMeter(dc, layout.SpeedMeter, 0);
    painter_.DrawRecordMeter(dc, layout.RecordMeter, 0);
    painter_.DrawButton(dc, layout.RecordButton, bitmaps_.Btn0);
    for (int i = 0; i < kFunctionSlotCount; ++i)
      painter_.DrawButton(dc, layout.FunctionButtons[i], SlotLook(i));
  });
  view_.Invalidate(false);
}

// Through the panel, ColourShown is all 1 with the filter off and FilterButtons with it on.
void Panel::ApplyFilter() {
  ColourFilter& filter = game_.Filter;
  if (filter.FilterOn == 0)
    filter.ColourShown.fill(1);
  else
    filter.ColourShown = filter.FilterButtons;
  Button(game_.Layout.FilterSwitch, filter.FilterOn == 0 ? bitmaps_.Btn0 : bitmaps_.Btn);
  view_.Invalidate(false);
}

// A turn from a move button shows on the record meter at once, recorded or not.
void Panel::PressMoveButton(int move) {
  Button(game_.Layout.MoveButtons[move], move < 18 ? bitmaps_.Btn : bitmaps_.Btnb);
  game_.Turn.StartTurn(move, options_.Resolution());
  if (game_.Recorder.Recording == 1) {
    game_.Recorder.RecordMove(move);
    RedrawRecordMeter();
  }
  view_.Invalidate(false);
}

// Every element hit acts, in this order; in a window small enough for rectangles to meet, one
// press may act on several.
void Panel::MouseDown(int x, int y) {
  const PanelLayout& layout = game_.Layout;
  if (layout.ResetButton.Contains(x, y)) {
    if (!ConfirmReset()) return;
    if (options_.ConfirmDialogs == 0) Button(layout.ResetButton, bitmaps_.ResetB);
    ResetNowOrAfterTheTurn();
  }
  ViewerState& viewer = game_.Viewer;
  if (layout.ZoomButtons[0].Contains(x, y)) {
    viewer.ZoomInHeld = true;
    view_.ZoomButtonsChanged();
    viewer.MoveViewer(-1000);
    Button(layout.ZoomButtons[0], bitmaps_.Btn);
    view_.Invalidate(false);
  }
  if (layout.ZoomButtons[1].Contains(x, y)) {
    viewer.ZoomOutHeld = true;
    view_.ZoomButtonsChanged();
    viewer.MoveViewer(1000);
    Button(layout.ZoomButtons[1], bitmaps_.Btn);
    view_.Invalidate(false);
  }
  ColourFilter& filter = game_.Filter;
  if (layout.FilterSwitch.Contains(x, y)) {
    filter.FilterOn = 1 - filter.FilterOn;
    ApplyFilter();
  }
  for (int i = 0; i < kFaceCount; ++i) {
    if (!layout.FilterButtons[i].Contains(x, y)) continue;
    filter.FilterButtons[i] = filter.FilterButtons[i] == 0 ? 1 : 0;
    Button(layout.FilterButtons[i], filter.FilterButtons[i] == 1 ? bitmaps_.Btn0 : bitmaps_.Btn);
    ApplyFilter();
    break;
  }
  if (game_.Auto.AutoMode || game_.List.ListPlaying()) return;
  if (layout.RecordButton.Contains(x, y)) PressRecordButton();
  int move = -1;
  for (int i = 0; i < kMoveCount; ++i)
    if (layout.MoveButtons[i].Contains(x, y)) move = i;
  if (move < 0) {
    int slot = -1;
    for (int i = 0; i < kFunctionSlotCount; ++i)
      if (layout.FunctionButtons[i].Contains(x, y)) slot = i;
    if (slot >= 0) PressFunctionButton(slot);
  } else if (game_.Turn.TicksLeft == 0) {
    PressMoveButton(move);
  }
}

// Any release over the main window lets go of the zoom and reset buttons, pressed or not.
void Panel::MouseUp() {
  game_.Viewer.ZoomInHeld = false;
  game_.Viewer.ZoomOutHeld = false;
  view_.ZoomButtonsChanged();
  const PanelLayout& layout = game_.Layout;
  DrawNow([&](DeviceContext& dc) {
    painter_.DrawButton(dc, layout.ZoomButtons[0], bitmaps_.Btn0);
    painter_.DrawButton(dc, layout.ZoomButtons[1], bitmaps_.Btn0);
    painter_.DrawButton(dc, layout.ResetButton, bitmaps_.ResetB0);
  });
}

}  // namespace quivane
