// One whole paint of the cube view through the pump of the headless host, next to what two
// full-size copies of a picture cost at the same size: the background in and the picture out, as
// a paint composed off screen that put back and showed the whole picture would do. The view
// composes in its window's own surface, and puts the background back only where its last
// picture drew, so at large sizes it costs much less.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/support/headless_program.h"
#include "view/cube_renderer.h"
#include "view/drawing_tools.h"

namespace quivane {
namespace {

std::string SizeLabel(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The paint under test is the view's real one: invalidate, and let the pump deliver it together
// with the notice it posts, as the game does after every redraw request. The third argument is
// the screen's device pixel ratio: at 2 the frame's logical size has four times the pixels.
void BM_ViewPaint(benchmark::State& state) {
  const int frameWidth = static_cast<int>(state.range(0));
  const int frameHeight = static_cast<int>(state.range(1));
  const int ratio = static_cast<int>(state.range(2));
  {
    // The default settings, in a folder of its own.
    testing::HeadlessProgram program({},
                                     [ratio](platform::HeadlessHost& h) { h.pixelRatio = ratio; });
    QuivaneApp& app = *program.app;
    platform::HeadlessHost& host = program.host;
    app.Frame().MoveWindow({0, 0, frameWidth, frameHeight});
    host.RunUntilIdle();

    const platform::Rect client = app.View().ClientRect();
    state.SetLabel("view " + SizeLabel(client.Width(), client.Height()) + " in frame " +
                   SizeLabel(frameWidth, frameHeight) + " at ratio " + std::to_string(ratio));
    state.counters["width"] = client.Width();
    state.counters["height"] = client.Height();

    const int presentsBefore = host.presents[&app.View()];
    for (auto _ : state) {
      app.View().Invalidate(false);
      host.RunUntilIdle();
    }
    // Anything but one picture per iteration would mean we timed something else.
    state.counters["presents_per_paint"] =
        benchmark::Counter(static_cast<double>(host.presents[&app.View()] - presentsBefore),
                           benchmark::Counter::kAvgIterations);
  }
}
// The frame at the three sizes the game is measured at; the view is 70 % of the client area.
// Full HD at ratio 2 has the device pixels of the 4K frame at 1.
BENCHMARK(BM_ViewPaint)
    ->Args({600, 450, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({600, 450, 2})
    ->Args({1920, 1080, 2})
    ->Args({3840, 2160, 2})
    ->ArgNames({"frame_w", "frame_h", "ratio"})
    ->Unit(benchmark::kMicrosecond);

// One picture of an animating quarter turn at one degree a picture, as the game paints it
// turn after turn: the starfield put back where the last cube was, and the turned cube drawn.
void BM_ViewTurnPaint(benchmark::State& state) {
  const int frameWidth = static_cast<int>(state.range(0));
  const int frameHeight = static_cast<int>(state.range(1));
  const int ratio = static_cast<int>(state.range(2));
  testing::HeadlessProgram program("[QUIVANE]\npit=0\n",
                                   [ratio](platform::HeadlessHost& h) { h.pixelRatio = ratio; });
  QuivaneApp& app = *program.app;
  app.Frame().MoveWindow({0, 0, frameWidth, frameHeight});
  program.Run();
  program.Shuffle(5);
  program.Run();
  const platform::Rect client = app.View().ClientRect();
  state.SetLabel("view " + SizeLabel(client.Width(), client.Height()) + " at ratio " +
                 std::to_string(ratio));
  constexpr char kKeys[] = "qwerasdfzx";
  int next = 0;
  for (auto _ : state) {
    if (program.State().Turn.TicksLeft == 0) {
      state.PauseTiming();
      program.Key(kKeys[next++ % (sizeof kKeys - 1)]);
      app.PumpStep();  // the key starts the turn
      state.ResumeTiming();
    }
    const int before = program.ViewPaints();
    while (program.ViewPaints() == before && app.PumpStep()) {
    }
  }
}
BENCHMARK(BM_ViewTurnPaint)
    ->Args({600, 450, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({1920, 1080, 2})
    ->ArgNames({"frame_w", "frame_h", "ratio"})
    ->Unit(benchmark::kMicrosecond);

// A whole paint of the main window, the function panel, at the frame size the window system
// asks for: the two stretched backgrounds, 55 buttons, the sticker map and the meters.
void BM_MainWindowPaint(benchmark::State& state) {
  const int frameWidth = static_cast<int>(state.range(0));
  const int frameHeight = static_cast<int>(state.range(1));
  const int ratio = static_cast<int>(state.range(2));
  testing::HeadlessProgram program({},
                                   [ratio](platform::HeadlessHost& h) { h.pixelRatio = ratio; });
  QuivaneApp& app = *program.app;
  app.Frame().MoveWindow({0, 0, frameWidth, frameHeight});
  program.host.RunUntilIdle();
  const platform::Rect client = app.Main().ClientRect();
  state.SetLabel("main window " + SizeLabel(client.Width(), client.Height()) + " at ratio " +
                 std::to_string(ratio));
  for (auto _ : state) {
    app.Main().Invalidate(false);
    program.host.RunUntilIdle();
  }
}
BENCHMARK(BM_MainWindowPaint)
    ->Args({600, 450, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({1920, 1080, 2})
    ->ArgNames({"frame_w", "frame_h", "ratio"})
    ->Unit(benchmark::kMicrosecond);

// The cube alone, drawn as the view draws it at this size, for the share of a paint it takes.
void BM_DrawCube(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  platform::HeadlessHost host;  // the painter's font needs the GUI application it makes
  CubeModel cube;
  CubeRenderer renderer;
  DrawingTools tools;
  tools.MakeFaceBrushes(kDefaultFaceColours);
  platform::Bitmap target(width, height);
  ViewParameters view;
  view.ScaleX = width * 7 * 7 / 10;  // the view's default scale of 7
  view.ScaleY = height * 7;
  view.CentreX = width / 2;
  view.CentreY = height / 2;
  for (auto _ : state) {
    platform::DeviceContext dc(target);
    renderer.DrawCube(dc, cube, view, tools);
    benchmark::DoNotOptimize(target.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetLabel(SizeLabel(width, height));
  state.counters["width"] = width;
  state.counters["height"] = height;
}
BENCHMARK(BM_DrawCube)
    ->Args({420, 315})
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMicrosecond);

// Three pictures of one size in page-aligned memory. Where the pictures start matters: when the
// target starts a few bytes past the source modulo 4096, every row copy stalls on 4K aliasing
// (several times slower on the AMD Zen 3 machine we measured on), and plain heap allocations of
// equal size land exactly there, so the floor must not inherit that accident.
class PicturePool {
 public:
  PicturePool(int width, int height, int targetSkew)
      : bytes_(static_cast<std::size_t>(width) * height * 4),
        stride_((bytes_ + 2 * kPage - 1) / kPage * kPage),
        memory_(static_cast<unsigned char*>(std::aligned_alloc(kPage, 3 * stride_ + kPage)),
                &std::free) {
    for (int i = 0; i < 3; ++i) {
      unsigned char* start = memory_.get() + i * stride_ + i * targetSkew;
      pictures_[i] = QImage(start, width, height, width * 4, QImage::Format_RGB32);
    }
    pictures_[0].fill(Qt::darkBlue);
    pictures_[1].fill(Qt::white);
    pictures_[2].fill(Qt::white);
  }
  std::size_t Bytes() const { return bytes_; }
  QImage& Background() { return pictures_[0]; }
  QImage& Composed() { return pictures_[1]; }
  QImage& Surface() { return pictures_[2]; }

 private:
  static constexpr std::size_t kPage = 4096;
  std::size_t bytes_;
  std::size_t stride_;
  std::unique_ptr<unsigned char, decltype(&std::free)> memory_;
  std::array<QImage, 3> pictures_;
};

void CopyWithPainter(QImage& target, const QImage& source) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), source, source.rect());
}

void ReportSize(benchmark::State& state, int width, int height, std::size_t bytes) {
  state.SetLabel(SizeLabel(width, height));
  state.counters["width"] = width;
  state.counters["height"] = height;
  state.SetBytesProcessed(state.iterations() * 2 * static_cast<std::int64_t>(bytes));
}

// The same two copies the paint makes, with a fresh painter on each target as the paint has.
// The third argument puts each target that many bytes past its source modulo 4096.
void BM_FloorDrawImage(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  PicturePool pool(width, height, static_cast<int>(state.range(2)));
  for (auto _ : state) {
    CopyWithPainter(pool.Composed(), pool.Background());
    CopyWithPainter(pool.Surface(), pool.Composed());
    benchmark::DoNotOptimize(pool.Surface().constBits());
    benchmark::ClobberMemory();
  }
  ReportSize(state, width, height, pool.Bytes());
}
BENCHMARK(BM_FloorDrawImage)
    ->Args({420, 315, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 16})
    ->ArgNames({"w", "h", "skew"})
    ->Unit(benchmark::kMicrosecond);

// The memory system's own limit for the same two copies.
void BM_FloorMemcpy(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  PicturePool pool(width, height, 0);
  for (auto _ : state) {
    std::memcpy(pool.Composed().bits(), pool.Background().constBits(), pool.Bytes());
    benchmark::ClobberMemory();
    std::memcpy(pool.Surface().bits(), pool.Composed().constBits(), pool.Bytes());
    benchmark::DoNotOptimize(pool.Surface().constBits());
    benchmark::ClobberMemory();
  }
  ReportSize(state, width, height, pool.Bytes());
}
BENCHMARK(BM_FloorMemcpy)
    ->Args({420, 315})
    ->Args({1920, 1080})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quivane
