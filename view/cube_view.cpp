#include "view/cube_view.h"

#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "view/fewest_length.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

namespace {

// The parts of `area` outside `hole`, which lies in it.
std::vector<Rect> Outside(const Rect& area, const Rect& hole) {
  if (hole.IsEmpty()) return {area};
  std::vector<Rect> pieces{{area.left, area.top, area.right, hole.top},
                           {area.left, hole.bottom, area.right, area.bottom},
                           {area.left, hole.top, hole.left, hole.bottom},
                           {hole.right, hole.top, area.right, hole.bottom}};
  std::erase_if(pieces, [](const Rect& r) { return r.IsEmpty(); });
  return pieces;
}

}  // namespace

CubeView::CubeView(Window& mainWindow, const char* title, Game& game, const PanelLayout& layout,
                   const Settings& options, const DrawingTools& tools)
    : Window(mainWindow.App(), &mainWindow, title),
      game_(game),
      layout_(layout),
      options_(options),
      tools_(tools) {
  int seconds = 0, hundredths = 0;
  App().host().TimeOfDay(seconds, hundredths);
  Timing.Start(seconds, hundredths);
  SpaceBitmap = Bitmap::Load("space");
  AlertBitmap = Bitmap::Load("RedAlert");
  if (SpaceBitmap.IsNull() || AlertBitmap.IsNull()) throw DrawingObjectFailure{};
}

void CubeView::SetupWindow() {
  bool haveTimer = SetTimer(0, 100);
  Answer last = Answer::Retry;
  while (!haveTimer && last == Answer::Retry) {
    last = App().MessageBox(Parent(), "Could not Create Timer", Buttons::RetryCancel);
    if (last == Answer::Retry) haveTimer = SetTimer(0, 100);
  }
  if (!haveTimer && last == Answer::Cancel) App().PostQuit(0);
  ZoomButtonsChanged();
  TiltAngle = -30;
  SpinAngle = 40;
  ViewScale = 7;
}

void CubeView::Paint(DeviceContext& dc) {
  int seconds = 0, hundredths = 0;
  App().host().TimeOfDay(seconds, hundredths);
  Timing.Start(seconds, hundredths);

  // The picture is composed straight in the window's surface, which the window system shows
  // only once the paint ends.
  if (Surface().IsNull() || BackgroundBitmap.IsNull()) App().Fatal("1", Parent());
  // The window went to a screen of another pixel density.
  if (BackgroundBitmap.Ratio() != dc.Ratio())
    MakePictures(BackgroundBitmap.Width(), BackgroundBitmap.Height(), dc.Ratio());
  const int w = ClientRect().right, h = ClientRect().bottom;
  const Rect all = ClientRect();
  // Only where the last picture differs from the plain background is it put back, unless the
  // window lost that picture.
  const bool composeAll =
      composeAll_ || composedBackground_ != options_.ShowBackground || RedrawingAll();
  view_.ScaleX = (w * ViewScale * 7) / 10;
  view_.ScaleY = h * ViewScale;
  view_.CentreX = w / 2;
  view_.CentreY = h / 2;
  view_.SpinAngle = SpinAngle;
  view_.TiltAngle = TiltAngle;
  view_.ViewDistance = game_.State().Viewer.ViewDistance;
  view_.ShowBackground = options_.ShowBackground;
  view_.ColourShown = game_.State().Filter.ColourShown;
  Rect drawn, restore;
  const TurnReport report = game_.RunTurnPhase([&](const CubeModel& cube) {
    const std::optional<Rect> changed = renderer_.Lay(cube, view_, tools_);
    // Where no sticker moved the last picture stands but for its overlays, which are drawn over
    // the whole of the new one.
    const bool keep = !composeAll && changed;
    restore = composeAll ? all : composed_;
    if (keep) restore = Intersection(Union(*changed, overlays_), all);
    if (!keep) DropStill();
    // While a turn goes on, what does not move is drawn once in a picture of its own.
    if (keep && !changed->IsEmpty() && game_.State().Turn.TicksLeft > 0 && !renderer_.HasStill())
      KeepStill(dc.Ratio());
    const CubeRenderer::Still still =
        renderer_.HasStill() ? renderer_.StillFaces() : CubeRenderer::Still::Moved;
    if (still == CubeRenderer::Still::Moved) DropStill();
    if (keep && still == CubeRenderer::Still::Apart) {
      // Outside what the still faces reach, the kept picture is the background.
      const Rect fromStill = Intersection(restore, stillReach_);
      for (const Rect& piece : Outside(restore, fromStill)) PutBackground(dc, piece);
      dc.Copy(fromStill.left, fromStill.top, fromStill.Width(), fromStill.Height(), still_,
              fromStill.left, fromStill.top);
      drawn = renderer_.DrawMoving(dc);
      return;
    }
    PutBackground(dc, restore);
    // Drawn again over what they drew before, all the faces leave the rest as it was. At ratio 1
    // only the faces that reach the area are drawn, clipped to it: a wider pen cut by a clip
    // takes other pixels than the whole line does, but a one-pixel one does not.
    const bool clip = keep && dc.Ratio() == 1;
    if (clip) dc.NarrowTo(restore);
    drawn = renderer_.DrawLaid(dc, clip ? restore : all);
    dc.Widen();
  });

  if (game_.State().Turn.TicksLeft == 0) DropStill();  // the cube is still

  Rect overlays;
  if (game_.State().Viewer.ViewDistance <= kAlertDistance) {
    dc.Copy(0, 0, 120, 20, AlertBitmap, 0, 0);
    overlays = {0, 0, 120, 20};
  }
  if (PauseState == Pause::Requested) {
    PauseState = Pause::Paused;
    overlays = Union(overlays, dc.TextOut({0, 0}, "PAUSE"));
  }
  if (const int turns = game_.State().Auto.FewestTurns; turns > 0)
    overlays = Union(overlays, DrawFewestLength(dc, turns, h));
  drawn = Union(drawn, overlays);
  overlays_ = overlays;
  // The rest of what the window shows is the last picture already.
  if (!composeAll) ChangedOnly(Union(restore, drawn));
  composed_ = Intersection(drawn, all);
  composeAll_ = false;
  composedBackground_ = options_.ShowBackground;

  PostNotices(report);
  App().host().TimeOfDay(seconds, hundredths);
  PaintRate = Timing.End(seconds, hundredths);
  MainWindow().Post(WM_PAINTED);
}

void CubeView::PutBackground(DeviceContext& dc, const Rect& area) {
  if (options_.ShowBackground != 0)
    dc.Copy(area.left, area.top, area.Width(), area.Height(), BackgroundBitmap, area.left,
            area.top);
  else
    dc.FillRect(area, Brush{Colour::Rgb(255, 255, 255)});
}

// Only the part that the still faces reach is ever read; the rest of its memory is not touched.
void CubeView::KeepStill(int ratio) {
  const Rect all = ClientRect();
  stillReach_ = Intersection(renderer_.MarkStill(), all);
  if (stillReach_.IsEmpty()) return DropStill();
  still_ = Bitmap::Unfilled(all.right, all.bottom, ratio);
  if (still_.IsNull()) return DropStill();
  DeviceContext dc(still_);
  PutBackground(dc, stillReach_);
  renderer_.DrawStill(dc);
}

void CubeView::DropStill() {
  renderer_.ForgetStill();
  still_ = Bitmap();
  stillReach_ = {};
}

long CubeView::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE:
      Resize(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_DESTROY:
      DropStill();
      BackgroundBitmap = StretchedRows();
      SpaceBitmap = Bitmap();
      AlertBitmap = Bitmap();
      KillTimer(0);
      return 0;
    case WM_ANIMATE:
      OnAnimate(message.wParam);
      return 0;
    case WM_TIMER:
      OnZoomTimer();
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_RBUTTONDOWN:
      OnRButtonDown(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenuKey();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_CHAR:
      OnChar(static_cast<unsigned>(message.wParam));
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<unsigned>(message.wParam));
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

// The surfaces follow the window's size, at least 5 x 5.
void CubeView::Resize(int width, int height) {
  MakePictures(std::max(width, 5), std::max(height, 5), Surface().Ratio());
  PlaceBanner();
  PlaceClock();
  Invalidate(true);
}

// At the window's pixel ratio, so that the cube is drawn at the screen's resolution; the
// starfield is stretched once here, straight to device pixels, so that each paint only copies it.
// The cube is composed in the window's own surface, which the platform has already made.
void CubeView::MakePictures(int width, int height, int ratio) {
  if (Surface().IsNull()) App().Fatal("3", Parent());
  BackgroundBitmap = StretchedRows();  // the old picture goes first, so its memory serves again
  // Without the starfield the background is plain white.
  BackgroundBitmap = SpaceBitmap.IsNull() ? StretchedRows(Bitmap(1, 1), width, height, ratio)
                                          : StretchedRows(SpaceBitmap, width, height, ratio);
  if (BackgroundBitmap.IsNull()) App().Fatal("4", Parent());
  composeAll_ = true;
}

}  // namespace quivane
