#include "view/cube_view.h"

#include <algorithm>

#include "platform/application.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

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
    if (options_.ShowBackground != 0)
      dc.Copy(restore.left, restore.top, restore.Width(), restore.Height(), BackgroundBitmap,
              restore.left, restore.top);
    else
      dc.FillRect(restore, Brush{Colour::Rgb(255, 255, 255)});
    // Drawn again over what they drew before, all the faces leave the rest as it was. At ratio 1
    // only the faces that reach the area are drawn, clipped to it: a wider pen cut by a clip
    // takes other pixels than the whole line does, but a one-pixel one does not.
    const bool clip = keep && dc.Ratio() == 1;
    if (clip) dc.NarrowTo(restore);
    drawn = renderer_.DrawLaid(dc, clip ? restore : all);
    dc.Widen();
  });

  Rect overlays;
  if (game_.State().Viewer.ViewDistance <= kAlertDistance) {
    dc.Copy(0, 0, 120, 20, AlertBitmap, 0, 0);
    overlays = {0, 0, 120, 20};
  }
  if (PauseState == Pause::Requested) {
    PauseState = Pause::Paused;
    overlays = Union(overlays, dc.TextOut({0, 0}, "PAUSE"));
  }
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

long CubeView::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE:
      Resize(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_DESTROY:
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
