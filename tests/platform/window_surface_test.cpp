// What a window draws lands only on its own part of the picture: never under its children,
// never outside the area it shows, and a frame, which its client covers, draws nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/headless_host.h"
#include "tests/platform/filled_window.h"

namespace quivane::platform {
namespace {

using testing::FilledWindow;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

class TestApp : public Application {
 public:
  explicit TestApp(Host& host) : Application(host, "Quivane") {}
  void InitMainWindow() override {}
};

class WindowSurface : public ::testing::Test {
 protected:
  WindowSurface() {
    parent.MoveWindow({0, 0, 100, 80});
    child.MoveWindow({20, 10, 60, 40});
    parent.Create();
    parent.Invalidate(true);
    child.Invalidate(true);
    host.RunUntilIdle();
  }

  HeadlessHost host;
  TestApp app{host};
  FilledWindow parent{app, nullptr, kRed};
  FilledWindow child{app, &parent, kBlue};
};

TEST_F(WindowSurface, AParentPaintsAroundItsChildren) {
  const Bitmap& picture = parent.Surface();
  EXPECT_EQ(picture.PixelAt(19, 10), kRed);
  EXPECT_EQ(picture.PixelAt(60, 39), kRed);
  EXPECT_EQ(picture.PixelAt(20, 40), kRed);
  for (const Point p : {Point{20, 10}, Point{59, 39}, Point{40, 25}})
    EXPECT_EQ(picture.PixelAt(p.x, p.y), kWhite) << p.x << "," << p.y;  // the child's part
  EXPECT_EQ(child.Surface().PixelAt(0, 0), kBlue);
  // The erase too keeps off the child.
  parent.Invalidate(true);
  host.RunUntilIdle();
  EXPECT_EQ(picture.PixelAt(40, 25), kWhite);
  EXPECT_EQ(picture.PixelAt(5, 5), kRed);
}

// Each kind of drawing keeps off the child, whatever it drew before or draws after.
TEST_F(WindowSurface, EveryKindOfDrawingKeepsOffTheChild) {
  parent.DrawNow(parent.ClientRect(), [](DeviceContext& dc) {
    dc.FillRect({0, 0, 10, 10}, {kBlue});  // clear of the child
    const Point across[] = {{10, 5}, {90, 5}, {90, 75}, {10, 75}};
    dc.FillPolygon(across, {kBlue});
    dc.FillRect({95, 0, 100, 10}, {kBlue});
    dc.SelectPen({kBlue});
    dc.SelectBrush({kBlue});
    dc.Rectangle({30, 20, 50, 35});
    dc.FillRect({95, 70, 100, 80}, {kBlue});
    dc.MoveTo({0, 30});
    dc.LineTo({99, 30});
  });
  const Bitmap& picture = parent.Surface();
  EXPECT_EQ(picture.PixelAt(5, 5), kBlue);
  EXPECT_EQ(picture.PixelAt(15, 8), kBlue);
  EXPECT_EQ(picture.PixelAt(97, 5), kBlue);
  EXPECT_EQ(picture.PixelAt(5, 30), kBlue);
  for (const Point p : {Point{25, 15}, Point{40, 30}, Point{40, 25}, Point{55, 38}})
    EXPECT_EQ(picture.PixelAt(p.x, p.y), kWhite) << p.x << "," << p.y;
}

TEST_F(WindowSurface, DrawingNowChangesOnlyTheAreaItShows) {
  const int before = host.presents[&parent];
  parent.DrawNow({0, 50, 30, 60}, [](DeviceContext& dc) { dc.FillRect({0, 0, 100, 80}, {kBlue}); });
  EXPECT_EQ(host.presents[&parent], before + 1);
  const Bitmap& picture = parent.Surface();
  EXPECT_EQ(picture.PixelAt(0, 50), kBlue);
  EXPECT_EQ(picture.PixelAt(29, 59), kBlue);
  EXPECT_EQ(picture.PixelAt(30, 55), kRed);
  EXPECT_EQ(picture.PixelAt(10, 60), kRed);
  EXPECT_EQ(picture.PixelAt(10, 49), kRed);
}

// An erase whitens what was drawn since the host gave the picture white.
TEST_F(WindowSurface, AnEraseClearsWhatWasDrawn) {
  Window plain(app, nullptr, "plain");  // its paint draws nothing
  plain.MoveWindow({0, 0, 30, 20});
  plain.Create();
  plain.DrawNow(plain.ClientRect(), [](DeviceContext& dc) { dc.FillRect({0, 0, 30, 20}, {kRed}); });
  EXPECT_EQ(plain.Surface().PixelAt(5, 5), kRed);
  plain.Invalidate(true);
  host.RunUntilIdle();
  EXPECT_EQ(plain.Surface().PixelAt(5, 5), kWhite);
}

// A window that notes what its picture held where its paint began, then paints all of it.
class CoveringWindow : public Window {
 public:
  CoveringWindow(Application& app, bool paintsEveryPixel)
      : Window(app, nullptr, "covering"), every_(paintsEveryPixel) {}
  bool PaintsEveryPixel() const override { return every_; }
  void Paint(DeviceContext& dc) override {
    seen = Surface().PixelAt(0, 0);
    dc.FillRect(ClientRect(), {colour});
  }
  Colour colour = kRed;
  Colour seen;

 private:
  bool every_;
};

constexpr Colour kLeftover = Colour::Rgb(255, 0, 255);

// A window that paints every pixel gets a new picture that is not made white and an erase that
// leaves its last picture, since its paint covers both; any other window's start white.
TEST(CoveringSurface, AWindowThatPaintsEveryPixelIsNotWhitenedFirst) {
  struct Case {
    bool paintsEveryPixel;
    Colour seenAfterErase;
    int filledByResize;
  };
  for (const Case& c : {Case{true, kRed, 0}, Case{false, kWhite, 40 * 30}}) {
    SCOPED_TRACE(c.paintsEveryPixel ? "paints every pixel" : "plain");
    HeadlessHost host;
    TestApp app{host};
    CoveringWindow window(app, c.paintsEveryPixel);
    window.MoveWindow({0, 0, 30, 20});
    window.Create();
    window.Invalidate(true);
    host.RunUntilIdle();
    window.colour = kBlue;
    window.Invalidate(true);
    host.RunUntilIdle();
    EXPECT_EQ(window.seen, c.seenAfterErase);
    const std::int64_t filled = CurrentPictureCosts().pixelsFilled;
    window.MoveWindow({0, 0, 40, 30});
    window.Invalidate(true);
    host.RunUntilIdle();
    EXPECT_EQ(CurrentPictureCosts().pixelsFilled - filled, c.filledByResize);
    EXPECT_EQ(window.Surface().PixelAt(39, 29), kBlue);
  }
}

// Drawn on only in part before its first paint, a new picture shows white around that part, not
// what its memory held.
TEST(CoveringSurface, APartDrawnBeforeTheFirstPaintHasWhiteAroundIt) {
  HeadlessHost host;
  host.leftoverColour = kLeftover;
  TestApp app{host};
  CoveringWindow window(app, true);
  window.MoveWindow({0, 0, 30, 20});
  window.Create();
  window.DrawNow({0, 0, 10, 10}, [](DeviceContext& dc) { dc.FillRect({0, 0, 30, 20}, {kBlue}); });
  EXPECT_EQ(window.Surface().PixelAt(5, 5), kBlue);
  EXPECT_EQ(window.Surface().PixelAt(20, 15), kWhite);
}

// A frame is all menu bar and client: it keeps no picture, and its paints draw nothing.
TEST(FrameSurface, AFrameHasNoPictureOfItsOwn) {
  HeadlessHost host;
  TestApp app{host};
  auto client = std::make_unique<FilledWindow>(app, nullptr, kRed);
  FilledWindow& inside = *client;
  FrameWindow frame(app, "frame", std::move(client));
  frame.MoveWindow({0, 0, 300, 200});
  frame.Create();
  frame.Invalidate(true);
  inside.Invalidate(true);
  host.RunUntilIdle();
  EXPECT_FALSE(frame.HasSurface());
  EXPECT_LE(frame.Surface().Width() * frame.Surface().Height(), 1);
  EXPECT_EQ(host.presents[&frame], 0);
  EXPECT_EQ(inside.Surface().Width(), 300);
  EXPECT_EQ(inside.Surface().PixelAt(299, 199), kRed);
}

}  // namespace
}  // namespace quivane::platform
