// The real host keeps the windows' pictures in the top-level widget's backing store, where what
// they draw is what the window system gets, with no copy between. Run again at twice the pixel
// ratio, where the pictures are the windows' own, at the screen's device pixels, and Qt's paint
// copies them one for one.

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>
#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/qt_host.h"
#include "platform/qt_native_widget.h"
#include "platform/qt_window_surface.h"
#include "tests/platform/filled_window.h"

namespace quivane::platform {
namespace {

QtHost* qtHost = nullptr;

struct LogLine {
  std::string what, title;
};

// The paint log from line `from` on.
std::vector<LogLine> PaintLog(std::size_t from = 0) {
  std::ifstream file(std::getenv("QUIVANE_PAINT_LOG"));
  std::vector<LogLine> lines;
  for (std::string text; std::getline(file, text);) {
    std::istringstream fields(text);
    LogLine line;
    fields >> line.what >> line.title;
    lines.push_back(line);
  }
  lines.erase(lines.begin(),
              lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())));
  return lines;
}

using testing::FilledWindow;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

class TestApp : public Application {
 public:
  TestApp() : Application(*qtHost, "Quivane") {}
  void InitMainWindow() override {}
};

// Its new picture is not made white first, since its paint would cover it all.
class CoveringWindow : public FilledWindow {
 public:
  using FilledWindow::FilledWindow;
  bool PaintsEveryPixel() const override { return true; }
};

class QtWindowSurface : public ::testing::Test {
 protected:
  QtWindowSurface() {
    auto owned = std::make_unique<FilledWindow>(app, nullptr, kRed, "client");
    client = owned.get();
    frame = std::make_unique<FrameWindow>(app, "frame", std::move(owned));
    child = std::make_unique<FilledWindow>(app, client, kBlue, "child");
    child->MoveWindow({20, 10, 120, 90});
    unpainted = std::make_unique<FilledWindow>(app, client, kBlue);
    unpainted->MoveWindow({200, 20, 260, 60});
    uncovered = std::make_unique<CoveringWindow>(app, client, kBlue);
    uncovered->MoveWindow({200, 100, 260, 140});
    frame->MoveWindow({40, 30, 340, 230});
    frame->Create();
    client->Invalidate(true);
    child->Invalidate(true);
    Settle();
  }

  // Lets the pump, which runs on Qt's timers, and Qt itself go on until the pictures are out.
  static void Settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  QWidget& Top() { return *WidgetOf(*frame)->window(); }
  const QImage& Store() { return *static_cast<QImage*>(Top().backingStore()->paintDevice()); }
  qreal Ratio() { return Top().windowHandle()->devicePixelRatio(); }
  // What the window system gets at a point of the frame's client coordinates.
  Colour Shown(int x, int y) {
    const QRgb p = Store().pixel(static_cast<int>(x * Ratio()), static_cast<int>(y * Ratio()));
    return Colour::Rgb(qRed(p), qGreen(p), qBlue(p));
  }
  bool InStore(const Window& window, int x, int y) {
    return window.Surface().Pixels() == Store().constBits() + y * Store().bytesPerLine() + x * 4 &&
           window.Surface().Stride() == Store().bytesPerLine();
  }

  TestApp app;
  FilledWindow* client = nullptr;
  std::unique_ptr<FrameWindow> frame;
  std::unique_ptr<FilledWindow> child;
  std::unique_ptr<FilledWindow> unpainted;    // never asked to paint: white, as a new picture is
  std::unique_ptr<CoveringWindow> uncovered;  // the same, though its picture was not made white
};

TEST_F(QtWindowSurface, PicturesLieInTheBackingStoreAtOneToOne) {
  ASSERT_EQ(Ratio(), qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 2.0 : 1.0);
  ASSERT_EQ(Store().size(), Top().size() * Ratio());
  EXPECT_LE(frame->Surface().Width() * frame->Surface().Height(), 1);
  const bool shared = Ratio() == 1.0;
  EXPECT_EQ(InStore(*client, 0, 0), shared);
  EXPECT_EQ(InStore(*child, 20, 10), shared);
  EXPECT_EQ(Shown(5, 5), kRed);
  EXPECT_EQ(Shown(20, 10), kBlue);
  EXPECT_EQ(Shown(119, 89), kBlue);
  EXPECT_EQ(Shown(120, 90), kRed);
  EXPECT_EQ(Shown(230, 40), kWhite);
  EXPECT_EQ(Shown(200, 100), kWhite);
  EXPECT_EQ(Shown(259, 139), kWhite);
  EXPECT_EQ(Shown(Top().width() - 1, Top().height() - 1), kRed);
}

// A new backing store, and a child moved without a change of size, leave nothing stale.
TEST_F(QtWindowSurface, PicturesFollowTheFrameAndTheirPlace) {
  frame->MoveWindow({40, 30, 540, 380});
  Settle();
  ASSERT_EQ(Store().size(), Top().size() * Ratio());
  ASSERT_GT(Top().width(), 400);
  EXPECT_EQ(InStore(*client, 0, 0), Ratio() == 1.0);
  EXPECT_EQ(Shown(Top().width() - 1, Top().height() - 1), kRed);
  EXPECT_EQ(Shown(60, 50), kBlue);

  child->MoveWindow({300, 200, 400, 280});
  Settle();
  EXPECT_EQ(InStore(*child, 300, 200), Ratio() == 1.0);
  EXPECT_EQ(Shown(300, 200), kBlue);
  EXPECT_EQ(Shown(399, 279), kBlue);
  EXPECT_EQ(Shown(60, 50), kRed);  // where it was, the parent shows again
}

// Drawing outside a paint reaches the window system at once, and only its area.
TEST_F(QtWindowSurface, DrawingNowShowsItsArea) {
  const std::size_t mark = PaintLog().size();
  client->DrawNow({200, 150, 220, 160}, [](DeviceContext& dc) {
    dc.FillRect({0, 0, 300, 200}, {kBlue});
  });
  if (Ratio() == 1.0) {
    const std::vector<LogLine> lines = PaintLog(mark);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const LogLine& line) { return line.what == "flush"; }));
  }
  Settle();
  EXPECT_EQ(Shown(200, 150), kBlue);
  EXPECT_EQ(Shown(219, 159), kBlue);
  EXPECT_EQ(Shown(220, 155), kRed);
  EXPECT_EQ(Shown(210, 160), kRed);
}

// What the pump draws in one run, in both windows, goes to the window system in one hand-over,
// once all of it is drawn: each picture is shown, none is held back for a later run.
TEST_F(QtWindowSurface, OneRunOfThePumpIsShownOnce) {
  struct Case {
    const char* name;
    bool client, child, meter;  // invalidated, and whether the child's paint redraws a meter
  };
  const Case cases[] = {
      {"the child alone", false, true, false},
      {"both windows", true, true, false},
      {"the child, and a meter in the client after it", false, true, true},
      {"both windows and the meter", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    child->afterPaint = [&] {
      if (c.meter)
        client->DrawNow({250, 150, 270, 160}, [](DeviceContext& dc) {
          dc.FillRect({250, 150, 270, 160}, {kBlue});
        });
    };
    const std::size_t mark = PaintLog().size();
    if (c.client) client->Invalidate(false);
    if (c.child) child->Invalidate(false);
    Settle();
    const std::vector<LogLine> lines = PaintLog(mark);
    std::vector<std::string> presented, shown;
    int flushes = 0;
    bool presentAfterFlush = false, shownBeforeFlush = false;
    for (const LogLine& line : lines) {
      if (line.what == "present") {
        if (std::find(presented.begin(), presented.end(), line.title) == presented.end())
          presented.push_back(line.title);
        presentAfterFlush |= flushes > 0;
      } else if (line.what == "flush") {
        EXPECT_EQ(line.title, "frame");
        ++flushes;
      } else if (line.what == "shown") {
        shown.push_back(line.title);
        shownBeforeFlush |= flushes == 0;
      }
    }
    if (Ratio() != 1.0) {  // the pictures are the windows' own, which Qt's paint shows
      EXPECT_EQ(flushes, 0);
      continue;
    }
    std::vector<std::string> drawn;
    if (c.client || c.meter) drawn.push_back("client");
    if (c.child) drawn.push_back("child");
    std::sort(presented.begin(), presented.end());
    std::sort(shown.begin(), shown.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(presented, drawn);
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(presentAfterFlush);
    EXPECT_FALSE(shownBeforeFlush);
    EXPECT_EQ(shown, drawn);  // each window once, though the meter's client presented twice
    EXPECT_EQ(Shown(260, 155), c.meter ? kBlue : kRed);
  }
}

// A new frame's first pictures go to the window system in one hand-over, though the first of
// them takes longer to paint than the pump usually runs before it lets Qt have its turn.
TEST_F(QtWindowSurface, ANewFramesFirstPicturesAreShownTogetherThoughOneIsSlow) {
  if (Ratio() != 1.0) GTEST_SKIP() << "the pictures are the windows' own, which Qt's paint shows";
  for (const int paintMs : {0, 30}) {
    SCOPED_TRACE("a paint of " + std::to_string(paintMs) + " ms");
    auto owned = std::make_unique<FilledWindow>(app, nullptr, kRed, "slow");
    FilledWindow* slow = owned.get();
    slow->afterPaint = [paintMs] {
      std::this_thread::sleep_for(std::chrono::milliseconds(paintMs));
    };
    FrameWindow second(app, "second", std::move(owned));
    FilledWindow inner(app, slow, kBlue, "inner");
    inner.MoveWindow({10, 10, 60, 60});
    second.MoveWindow({400, 30, 700, 230});
    const std::size_t mark = PaintLog().size();
    second.Create();
    slow->Invalidate(true);
    inner.Invalidate(true);
    Settle();
    std::vector<std::string> beforeFirstFlush;
    for (const LogLine& line : PaintLog(mark)) {
      if (line.what == "flush" && line.title == "second") break;
      if (line.what == "present") beforeFirstFlush.push_back(line.title);
    }
    std::sort(beforeFirstFlush.begin(), beforeFirstFlush.end());
    EXPECT_EQ(beforeFirstFlush, (std::vector<std::string>{"inner", "slow"}));
    EXPECT_EQ(Shown(5, 5), kRed);  // the fixture's frame is not disturbed
  }
}

// What a window draws reaches the window system pixel for pixel at the screen's own density:
// a slanted edge steps by device pixels, not by blocks of them.
TEST_F(QtWindowSurface, PicturesHaveTheScreensDevicePixels) {
  const int ratio = static_cast<int>(Ratio());
  ASSERT_EQ(client->Surface().Ratio(), ratio);
  ASSERT_EQ(child->Surface().Ratio(), ratio);
  const Rect area{130, 100, 190, 150};
  client->DrawNow(area, [](DeviceContext& dc) {
    const Point wedge[] = {{130, 100}, {189, 117}, {140, 149}};
    dc.FillPolygon(wedge, {kBlue});
  });
  Settle();
  const QPoint origin = WidgetOf(*client)->mapTo(&Top(), QPoint(0, 0)) * ratio;
  int differing = 0, mixed = 0;
  for (int y = area.top * ratio; y < area.bottom * ratio; ++y)
    for (int x = area.left * ratio; x < area.right * ratio; ++x) {
      const QRgb p = Store().pixel(origin.x() + x, origin.y() + y);
      differing += Colour::Rgb(qRed(p), qGreen(p), qBlue(p)) != client->Surface().PixelAt(x, y);
      if (ratio > 1 && x % 2 == 0 && y % 2 == 0)
        mixed += client->Surface().PixelAt(x + 1, y) != client->Surface().PixelAt(x, y);
    }
  EXPECT_EQ(differing, 0);
  if (ratio > 1) {
    EXPECT_GT(mixed, 10);
  }
}

// A frame whose backing store is large enough to have its pages touched on other cores keeps
// its pictures through a new store, one more before the touching of the last has ended, and
// its end while it may still go on.
TEST_F(QtWindowSurface, PicturesSurviveTheTouchingOfLargeStores) {
  for (const Rect& bounds : {Rect{0, 0, 1700, 1200}, Rect{0, 0, 1900, 1300}}) {
    frame->MoveWindow(bounds);
    client->Invalidate(true);
    child->Invalidate(true);
  }
  Settle();
  ASSERT_EQ(Store().size(), Top().size() * Ratio());
  ASSERT_GE(Store().sizeInBytes(), 8 << 20);
  EXPECT_EQ(InStore(*client, 0, 0), Ratio() == 1.0);
  EXPECT_EQ(Shown(5, 5), kRed);
  EXPECT_EQ(Shown(20, 10), kBlue);
  EXPECT_EQ(Shown(119, 89), kBlue);
  EXPECT_EQ(Shown(Top().width() - 1, Top().height() - 1), kRed);
  frame->MoveWindow({0, 0, 2000, 1400});
  frame->Destroy();
}

// Touching pages for writing makes each one of the range resident and keeps what it held, for
// a range on page boundaries or not, shorter than one core's slice or many slices long; the
// pages beside the range stay untouched.
TEST(TouchPages, EveryPageOfTheRangeIsResidentAndKeepsItsBytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  struct Case {
    const char* name;
    std::size_t offset, bytes;  // from the second page of a fresh mapping
  };
  const Case cases[] = {
      {"one page", 0, page},
      {"within a slice, off the page boundaries", 100, 40 * page + 12},
      {"many slices", 0, 9u << 20},
      {"many slices, off the page boundaries", page - 8, (9u << 20) + 3 * page + 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t mapped = c.offset + c.bytes + 4 * page;
    void* mapping =
        mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    madvise(mapping, mapped, MADV_NOHUGEPAGE);  // residency page by page
    auto* base = static_cast<unsigned char*>(mapping);
    unsigned char* begin = base + page + c.offset;
    // Every third page of the range already holds bytes of its own.
    const auto held = [&](std::size_t i) {
      return static_cast<unsigned char>(((i / page) % 3 == 0) ? 1 + i % 251 : 0);
    };
    for (std::size_t i = 0; i < c.bytes; i += page) begin[i] = held(i);
    std::atomic<bool> stop{false};
    std::vector<std::thread> touchers;
    TouchPages(begin, c.bytes, stop, touchers);
    for (std::thread& toucher : touchers) toucher.join();
    std::vector<unsigned char> resident((mapped + page - 1) / page);
    ASSERT_EQ(mincore(mapping, mapped, resident.data()), 0);
    const std::size_t firstPage = (page + c.offset) / page;
    const std::size_t endPage = (page + c.offset + c.bytes + page - 1) / page;
    int kept = 0, missing = 0, beside = 0;
    for (std::size_t i = 0; i < c.bytes; i += page) kept += begin[i] == held(i);
    for (std::size_t p = 0; p < resident.size(); ++p) {
      const bool inRange = p >= firstPage && p < endPage;
      missing += inRange && (resident[p] & 1) == 0;
      beside += !inRange && (resident[p] & 1) != 0;
    }
    EXPECT_EQ(kept, static_cast<int>((c.bytes + page - 1) / page));
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(beside, 0);
    munmap(mapping, mapped);
  }
}

// A zone cursor is as large beside the pictures at any ratio: 32 logical pixels, its device
// pixels the ratio's, and it still points with its top-left pixel.
TEST_F(QtWindowSurface, CursorsTakeTheRatiosSize) {
  client->SetCursor("cur_ru");
  const QCursor cursor = WidgetOf(*client)->cursor();
  ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32) * Ratio());
  EXPECT_EQ(cursor.pixmap().devicePixelRatio(), Ratio());
  EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
  client->SetCursor("");
  EXPECT_EQ(WidgetOf(*client)->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                    ("quivane-surface-test-" + std::to_string(getpid()) + ".log");
  std::filesystem::remove(log);
  qputenv("QUIVANE_PAINT_LOG", log.string().c_str());
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  quivane::platform::qtHost = &host;
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove(log);
  return result;
}
