#include "platform/qt_window_surface.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/qt_native_widget.h"

namespace quivane::platform {

namespace {

// Only these platforms keep the backing store's pixels between paints in one place.
bool PlatformRetainsBackingStore() {
  static const bool retains = [] {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name == QLatin1String("offscreen");
  }();
  return retains;
}

// Identifies one picture of the backing store: a new one, even at the same address, differs.
qint64 SerialOf(const QImage& image) {
  return image.cacheKey() >> 32;
}

// The first touch of each page of a new backing store picture costs the kernel far more than
// writing the page: a few other cores take that on, a slice each, while this one goes on to the
// first pictures. Prefaulting keeps what the pages hold, so it may overlap the drawing.
constexpr qsizetype kWorthATouch = 4 << 20;
constexpr std::uintptr_t kTouchSlice = 1 << 20;

void StopTouching(QWidget& top) {
  auto* widget = dynamic_cast<NativeWidget*>(&top);
  if (widget == nullptr) return;
  widget->stopTouching = true;
  for (std::thread& toucher : widget->touchers) toucher.join();
  widget->touchers.clear();
}

void TouchStore(QWidget& top, const QImage& image) {
  auto* widget = dynamic_cast<NativeWidget*>(&top);
  if (widget == nullptr || widget->touchedSerial == SerialOf(image)) return;
  StopTouching(top);
  widget->touchedSerial = SerialOf(image);
  if (image.sizeInBytes() < kWorthATouch) return;
  widget->stopTouching = false;
  TouchPages(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()), widget->stopTouching,
             widget->touchers);
}

// The top-level widget's backing store picture, at the widget's size, when the program's 32-bit
// opaque pixels can go straight into it. Resizing it is for outside Qt's own paints.
QImage* DrawableStoreImage(QWidget& top, bool mayResize) {
  if (!PlatformRetainsBackingStore()) return nullptr;
  QWindow* handle = top.windowHandle();
  QBackingStore* store = top.backingStore();
  if (handle == nullptr || store == nullptr || handle->devicePixelRatio() != 1.0 ||
      handle->format().hasAlpha() || top.testAttribute(Qt::WA_TranslucentBackground))
    return nullptr;
  if (mayResize && store->size() != top.size()) {
    StopTouching(top);
    store->resize(top.size());
  }
  QPaintDevice* device = store->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (image->size() != top.size() ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
    return nullptr;
  return image;
}

// What a drawing on `area` changes, in the top-level widget's coordinates: not the parts of
// the window its children cover, so that showing it neither sends their pixels again nor makes
// their next drawing wait for the window system to take those.
QRegion AreaInTop(const NativeWidget& widget, const Rect& area) {
  QRegion changed(area.left, area.top, area.Width(), area.Height());
  for (const QObject* object : widget.children())
    if (const auto* child = qobject_cast<const QWidget*>(object); child && child->isVisible())
      changed -= child->geometry();
  return changed.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

// A new picture in the backing store is made white, but for the children's parts that their
// own paint covers whole: the backing store there is theirs.
void WhitenAroundCoveringChildren(const NativeWidget& widget, Bitmap& surface) {
  std::vector<Rect> covered;
  for (const QObject* object : widget.children())
    if (const auto* child = dynamic_cast<const NativeWidget*>(object);
        child && child->isVisible() && child->PlatformWindow().PaintsEveryPixel()) {
      const QRect g = child->geometry();
      covered.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
  if (covered.empty()) {
    surface.Fill(Colour::Rgb(255, 255, 255));
    return;
  }
  DeviceContext dc(surface, {0, 0, surface.Width(), surface.Height()}, covered);
  dc.FillRect({0, 0, surface.Width(), surface.Height()}, Brush{Colour::Rgb(255, 255, 255)});
}

}  // namespace

void TouchPages(const void* begin, std::size_t bytes, const std::atomic<bool>& stop,
                std::vector<std::thread>& touchers) {
#ifdef MADV_POPULATE_WRITE
  static const int count =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(begin) + bytes;
  const std::uintptr_t step = kTouchSlice * static_cast<std::uintptr_t>(count);
  for (int t = 0; t < count; ++t)
    touchers.emplace_back([&stop, first, end, step, t] {
      for (std::uintptr_t at = first + kTouchSlice * static_cast<std::uintptr_t>(t);
           at < end && !stop; at += step)
        if (madvise(reinterpret_cast<void*>(at), std::min(kTouchSlice, end - at),
                    MADV_POPULATE_WRITE) != 0)
          return;  // a kernel without it, or a picture Qt has already let go
    });
#else
  (void)begin, (void)bytes, (void)stop, (void)touchers;
#endif
}

int SurfaceRatio(const QWidget& widget) {
  return std::max(1, static_cast<int>(std::ceil(widget.devicePixelRatioF() - 1e-6)));
}

bool RefreshSurface(NativeWidget& widget) {
  Window& window = widget.PlatformWindow();
  Bitmap& surface = window.Surface();
  const int width = std::max(window.Bounds().Width(), 1);
  const int height = std::max(window.Bounds().Height(), 1);
  QWidget& top = *widget.window();
  QImage* image = DrawableStoreImage(top, true);
  if (image != nullptr) TouchStore(top, *image);
  const QRect place(widget.mapTo(&top, QPoint(0, 0)), QSize(width, height));
  if (image != nullptr && image->rect().contains(place)) {
    const qsizetype stride = image->bytesPerLine();
    // constBits: a detaching access could copy the store's picture away from the window system.
    auto* origin = const_cast<uchar*>(image->constBits()) + place.y() * stride + place.x() * 4;
    if (widget.storeSerial == SerialOf(*image) && surface.Pixels() == origin &&
        surface.Width() == width && surface.Height() == height && surface.Stride() == stride)
      return false;
    surface = Bitmap::Over(origin, width, height, stride);
    widget.surfaceUndrawn = window.PaintsEveryPixel();
    if (!widget.surfaceUndrawn) WhitenAroundCoveringChildren(widget, surface);
    widget.storeSerial = SerialOf(*image);
    return true;
  }
  const int ratio = SurfaceRatio(widget);
  if (widget.storeSerial == 0 && surface.Width() == width && surface.Height() == height &&
      surface.Ratio() == ratio)
    return false;
  widget.surfaceUndrawn = window.PaintsEveryPixel();
  if (widget.surfaceUndrawn) {
    surface = Bitmap();  // the old pixels go first, so that their memory can serve again
    surface = Bitmap::Unfilled(width, height, ratio);
  } else {
    surface.Resize(width, height, ratio);
  }
  widget.storeSerial = 0;
  return true;
}

void BeginStoreDrawing(NativeWidget& widget, const Rect& area) {
  if (RefreshSurface(widget)) widget.PlatformWindow().Invalidate(true);
  if (widget.storeSerial == 0) return;
  widget.window()->backingStore()->beginPaint(AreaInTop(widget, area));
  widget.drawingInStore = true;
}

bool EndStoreDrawing(NativeWidget& widget, const Rect& area, QRegion& toShow) {
  if (Intersection(area, widget.PlatformWindow().ClientRect()) ==
      widget.PlatformWindow().ClientRect())
    widget.surfaceUndrawn = false;
  if (!widget.drawingInStore) return false;
  widget.drawingInStore = false;
  widget.window()->backingStore()->endPaint();
  toShow += AreaInTop(widget, area);
  return true;
}

void TouchNewStore(QWidget& top) {
  if (QImage* image = DrawableStoreImage(top, true)) TouchStore(top, *image);
}

void ShowableSurface(NativeWidget& widget) {
  if (!widget.surfaceUndrawn) return;
  widget.surfaceUndrawn = false;
  widget.PlatformWindow().Surface().Fill(Colour::Rgb(255, 255, 255));
}

void ShowStore(QWidget& top, const QRegion& region) {
  if (QBackingStore* store = top.backingStore(); store && top.windowHandle())
    store->flush(region, top.windowHandle());
}

bool SurfaceLost(NativeWidget& widget) {
  if (widget.storeSerial == 0)
    return widget.PlatformWindow().Surface().Ratio() != SurfaceRatio(widget);
  QImage* image = DrawableStoreImage(*widget.window(), false);
  return image == nullptr || SerialOf(*image) != widget.storeSerial;
}

}  // namespace quivane::platform
