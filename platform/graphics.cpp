#include "platform/graphics.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "platform/qt_baked_picture.h"
#include "platform/qt_bitmap_access.h"

namespace quivane::platform {

namespace {

QColor ToQColor(Colour c) {
  return QColor(c.Red(), c.Green(), c.Blue());
}

// Pixels start on a page boundary. Copies between pictures whose rows sit a few bytes apart
// modulo 4096 run several times slower on some processors, and heap placement is otherwise a
// matter of chance. A window-sized picture goes on huge pages where the system allows: its
// first touch then costs a few faults instead of thousands.
QImage PageAlignedImage(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  constexpr std::size_t kPage = 4096, kHugePage = 2u << 20;
  const qsizetype stride = static_cast<qsizetype>(width) * 4;
  const std::size_t used = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  const std::size_t alignment = used >= kHugePage ? kHugePage : kPage;
  const std::size_t bytes = (used + alignment - 1) & ~(alignment - 1);
  auto* pixels = static_cast<uchar*>(std::aligned_alloc(alignment, bytes));
  if (pixels == nullptr) return {};
  // Only whole huge pages of pixels: the part past the last pixel is never touched.
  if (alignment == kHugePage) madvise(pixels, used & ~(kHugePage - 1), MADV_HUGEPAGE);
  return QImage(pixels, width, height, stride, QImage::Format_RGB32, std::free, pixels);
}

std::atomic<std::int64_t> bytesHeld{0};
std::atomic<std::int64_t> pixelsFilled{0};

// A window-sized picture is filled on two cores: its first touch costs more than the writing.
void FillImage(QImage& image, QColor colour) {
  pixelsFilled += static_cast<std::int64_t>(image.width()) * image.height();
  constexpr qsizetype kSplitBytes = 4 << 20;
  if (image.sizeInBytes() < kSplitBytes) {
    image.fill(colour);
    return;
  }
  const int half = image.height() / 2;
  const uint pixel = colour.rgb();
  const auto fillRows = [&image, pixel](int first, int last) {
    for (int y = first; y < last; ++y) {
      auto* row = reinterpret_cast<uint*>(const_cast<uchar*>(image.constScanLine(y)));
      std::fill(row, row + image.width(), pixel);
    }
  };
  std::thread helper(fillRows, half, image.height());
  fillRows(0, half);
  helper.join();
}

// Along one axis, for each target pixel the run [first, last) of source pixels it stands for:
// when shrinking, those whose centres fall inside it, so that every source pixel counts once;
// when growing, the one a stretched copy takes, found by stretching a row of numbered pixels.
std::vector<std::pair<int, int>> SourceRuns(int source, int target) {
  std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(target));
  if (target >= source) {
    QImage numbered(source, 1, QImage::Format_RGB32);
    for (int s = 0; s < source; ++s) numbered.setPixel(s, 0, static_cast<uint>(s));
    QImage stretched(target, 1, QImage::Format_RGB32);
    {
      QPainter painter(&stretched);
      painter.drawImage(QRect(0, 0, target, 1), numbered);
    }
    for (int t = 0; t < target; ++t) {
      const int s = static_cast<int>(stretched.pixel(t, 0) & 0xFFFFFF);
      runs[static_cast<std::size_t>(t)] = {s, s + 1};
    }
    return runs;
  }
  for (auto& run : runs) run = {source, 0};
  for (int s = 0; s < source; ++s) {
    auto& run = runs[static_cast<std::size_t>((2LL * s + 1) * target / (2LL * source))];
    run = {std::min(run.first, s), std::max(run.second, s + 1)};
  }
  return runs;
}

QRect DeviceRect(int ratio, const Rect& r) {
  return {r.left * ratio, r.top * ratio, r.Width() * ratio, r.Height() * ratio};
}

// The centre of the device pixels one logical pixel covers.
QPointF PixelCentre(int ratio, Point p) {
  return {p.x * ratio + ratio / 2.0, p.y * ratio + ratio / 2.0};
}

}  // namespace

class DeviceContext::Painter : public QPainter {
 public:
  using QPainter::QPainter;
};

Bitmap::Store::~Store() {
  bytesHeld -= bytesCounted;
}

// The old pixels go first, so that their memory can serve again.
void Bitmap::Store::Allocate(int deviceWidth, int deviceHeight) {
  image = QImage();
  bytesHeld -= bytesCounted;
  image = PageAlignedImage(deviceWidth, deviceHeight);
  bytesCounted = image.sizeInBytes();
  bytesHeld += bytesCounted;
}

PictureCosts CurrentPictureCosts() {
  return {bytesHeld.load(), pixelsFilled.load()};
}

Bitmap::Bitmap() : store_(std::make_unique<Store>()) {}
Bitmap::Bitmap(int width, int height, int ratio) : store_(std::make_unique<Store>()) {
  Resize(width, height, ratio);
}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

Bitmap Bitmap::Over(unsigned char* pixels, int width, int height, std::ptrdiff_t stride,
                    int ratio) {
  Bitmap bitmap;
  ratio = std::max(ratio, 1);
  bitmap.store_->ratio = ratio;
  if (pixels != nullptr && width > 0 && height > 0)
    bitmap.store_->image =
        QImage(pixels, width * ratio, height * ratio, stride, QImage::Format_RGB32);
  return bitmap;
}

Bitmap Bitmap::Unfilled(int width, int height, int ratio) {
  Bitmap bitmap;
  bitmap.store_->ratio = std::max(ratio, 1);
  bitmap.store_->Allocate(width * bitmap.store_->ratio, height * bitmap.store_->ratio);
  return bitmap;
}

Bitmap Bitmap::Load(std::string_view resourceName) {
  Bitmap bitmap;
  const QImage baked =
      LoadBakedPicture(QStringLiteral(":/bitmaps/%1.pix")
                           .arg(QString::fromUtf8(resourceName.data(),
                                                  static_cast<qsizetype>(resourceName.size()))));
  if (!baked.isNull()) bitmap.store_->image = baked.convertToFormat(QImage::Format_RGB32);
  return bitmap;
}

Bitmap Bitmap::ReadPng(const std::string& path) {
  Bitmap bitmap;
  QImageReader reader(QString::fromStdString(path), "png");
  reader.setAutoDetectImageFormat(false);  // no format sniffing: that loads every image plugin
  const QImage loaded = reader.read();
  if (!loaded.isNull()) bitmap.store_->image = loaded.convertToFormat(QImage::Format_RGB32);
  return bitmap;
}

bool Bitmap::WritePng(const std::string& path) const {
  return store_->image.save(QString::fromStdString(path), "png");
}

// Compared as colours: the unused top byte of a 32-bit pixel may differ between pictures.
bool Bitmap::SamePixels(const Bitmap& other) const {
  const QImage& mine = store_->image;
  const QImage& theirs = other.store_->image;
  if (mine.size() != theirs.size()) return false;
  for (int y = 0; y < mine.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(mine.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
    for (int x = 0; x < mine.width(); ++x)
      if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) return false;
  }
  return true;
}

bool Bitmap::IsNull() const {
  return store_->image.isNull();
}
int Bitmap::Width() const {
  return store_->image.width() / store_->ratio;
}
int Bitmap::Height() const {
  return store_->image.height() / store_->ratio;
}
int Bitmap::Ratio() const {
  return store_->ratio;
}

Colour Bitmap::PixelAt(int x, int y) const {
  const QRgb p = store_->image.pixel(x, y);
  return Colour::Rgb(qRed(p), qGreen(p), qBlue(p));
}

void Bitmap::Resize(int width, int height) {
  Resize(width, height, store_->ratio);
}

void Bitmap::Resize(int width, int height, int ratio) {
  store_->ratio = std::max(ratio, 1);
  store_->Allocate(width * store_->ratio, height * store_->ratio);
  if (!store_->image.isNull()) FillImage(store_->image, Qt::white);
}

void Bitmap::Fill(Colour c) {
  if (!store_->image.isNull()) FillImage(store_->image, ToQColor(c));
}

const unsigned char* Bitmap::Pixels() const {
  return store_->image.constBits();  // never a detaching access: the pixels may be lent
}
std::ptrdiff_t Bitmap::Stride() const {
  return store_->image.bytesPerLine();
}

DeviceContext::DeviceContext(Bitmap& target)
    : DeviceContext(target, {0, 0, target.Width(), target.Height()}, {}) {}

DeviceContext::DeviceContext(Bitmap& target, const Rect& clip, std::span<const Rect> excluded)
    : target_(target),
      ratio_(target.Ratio()),
      painter_(std::make_unique<Painter>(&ImageOf(target))) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  // Every picture is opaque, so the default composition copies; with a clip set, Qt also takes
  // its fast path for one-pixel lines.
  allExcluded_.assign(excluded.begin(), excluded.end());
  clip_ = Intersection(clip, {0, 0, target.Width(), target.Height()});
  NarrowTo(clip_);
  SelectPen(pen_);
  painter_->setBrush(Qt::white);
  QFont font = painter_->font();  // a plain bold face, like a window's default font
  font.setPixelSize(16 * ratio_);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  painter_->setFont(font);
}

DeviceContext::~DeviceContext() = default;

void DeviceContext::NarrowTo(const Rect& r) {
  open_ = Intersection(r, clip_);
  excluded_.clear();
  for (const Rect& e : allExcluded_)
    if (!Intersection(e, open_).IsEmpty()) excluded_.push_back(e);
  clippedToRegion_ = false;
  painter_->setClipRect(DeviceRect(ratio_, open_));
}

void DeviceContext::ClipFor(const Rect& reach) {
  bool reachesExcluded = false;
  for (const Rect& r : excluded_)
    reachesExcluded = reachesExcluded || !Intersection(r, reach).IsEmpty();
  if (reachesExcluded == clippedToRegion_) return;
  clippedToRegion_ = reachesExcluded;
  const QRect open = DeviceRect(ratio_, open_);
  if (!reachesExcluded) {
    painter_->setClipRect(open);
    return;
  }
  QRegion region(open);
  for (const Rect& r : excluded_) region -= DeviceRect(ratio_, r);
  painter_->setClipRegion(region);
}

// At ratio 1 a cosmetic pen, exactly one pixel. Above it a stroke one logical pixel wide, laid
// along the centres of the logical pixels, covers whole device pixels: its square ends and
// mitred corners take the blocks of the end points too.
void DeviceContext::SelectPen(const Pen& pen) {
  pen_ = pen;
  QPen qpen(ToQColor(pen.colour));
  if (ratio_ == 1) {
    qpen.setWidth(0);
  } else {
    qpen.setWidth(ratio_);
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
  }
  painter_->setPen(qpen);
}

void DeviceContext::SelectBrush(const Brush& brush) {
  painter_->setBrush(ToQColor(brush.colour));
}

void DeviceContext::MoveTo(Point p) {
  current_ = p;
}

void DeviceContext::LineTo(Point p) {
  ClipFor({std::min(current_.x, p.x), std::min(current_.y, p.y), std::max(current_.x, p.x) + 1,
           std::max(current_.y, p.y) + 1});
  if (ratio_ == 1)
    painter_->drawLine(current_.x, current_.y, p.x, p.y);
  else
    painter_->drawLine(PixelCentre(ratio_, current_), PixelCentre(ratio_, p));
  current_ = p;
}

void DeviceContext::FillPolygon(std::span<const Point> points, const Brush& brush) {
  QPolygon polygon(static_cast<qsizetype>(points.size()));
  Rect reach;
  for (std::size_t i = 0; i < points.size(); ++i) {
    polygon.setPoint(static_cast<int>(i), D(points[i].x), D(points[i].y));
    reach = Union(reach, {points[i].x, points[i].y, points[i].x + 1, points[i].y + 1});
  }
  ClipFor(reach);
  const QPen pen = painter_->pen();
  const QBrush saved = painter_->brush();
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(ToQColor(brush.colour));
  painter_->drawPolygon(polygon, Qt::WindingFill);
  painter_->setBrush(saved);
  painter_->setPen(pen);
}

void DeviceContext::Rectangle(const Rect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  ClipFor(r);
  painter_->fillRect(DeviceRect(ratio_, r), painter_->brush());
  if (ratio_ == 1)
    painter_->drawRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
  else
    painter_->drawRect(
        QRectF(PixelCentre(ratio_, {r.left, r.top}), QSizeF(D(r.Width() - 1), D(r.Height() - 1))));
}

void DeviceContext::FillRect(const Rect& r, const Brush& brush) {
  ClipFor(r);
  painter_->fillRect(DeviceRect(ratio_, r), ToQColor(brush.colour));
}

// A source at the target's ratio is copied pixel for pixel; one at another is stretched once.
void DeviceContext::Copy(int x, int y, int w, int h, const Bitmap& source, int sx, int sy) {
  ClipFor({x, y, x + w, y + h});
  const int rs = source.Ratio();
  const QRect from(sx * rs, sy * rs, w * rs, h * rs);
  if (rs == ratio_)
    painter_->drawImage(QPoint(D(x), D(y)), ImageOf(source), from);
  else
    painter_->drawImage(DeviceRect(ratio_, {x, y, x + w, y + h}), ImageOf(source), from);
}

void DeviceContext::StretchCopy(const Rect& to, const Bitmap& source, const Rect& from) {
  ClipFor(to);
  const int rs = source.Ratio();
  painter_->drawImage(DeviceRect(ratio_, to), ImageOf(source),
                      QRect(from.left * rs, from.top * rs, from.Width() * rs, from.Height() * rs));
}

// At the target's ratio each device row is one copy from its kept row, but for the columns of
// excluded windows that cross it. At another, the area is made whole and stretched as a copy
// from a bitmap would be.
void DeviceContext::Copy(int x, int y, int w, int h, const StretchedRows& source, int sx, int sy) {
  if (source.IsNull()) return;
  if (source.Ratio() != ratio_) {
    const Rect from =
        Intersection({sx, sy, sx + w, sy + h}, {0, 0, source.Width(), source.Height()});
    if (from.IsEmpty()) return;
    const int rs = source.Ratio();
    Bitmap whole = Bitmap::Unfilled(from.Width(), from.Height(), rs);
    if (whole.IsNull()) return;
    QImage& image = ImageOf(whole);
    for (int dy = 0; dy < image.height(); ++dy)
      std::memcpy(image.scanLine(dy), source.Row(from.top * rs + dy) + from.left * rs,
                  static_cast<std::size_t>(image.width()) * 4);
    Copy(x + from.left - sx, y + from.top - sy, from.Width(), from.Height(), whole, 0, 0);
    return;
  }
  const Rect to = Intersection(Intersection({x, y, x + w, y + h}, open_),
                               {x - sx, y - sy, x - sx + source.Width(), y - sy + source.Height()});
  if (to.IsEmpty()) return;
  QImage& image = ImageOf(target_);
  // A read-only access: a detaching one could move the pixels away from a lent buffer.
  auto* base = const_cast<uchar*>(image.constBits());
  const qsizetype stride = image.bytesPerLine();
  const int left = D(to.left), right = D(to.right), dx = D(sx - x), dy = D(sy - y);
  std::vector<std::pair<int, int>> cuts;
  for (int ty = D(to.top); ty < D(to.bottom); ++ty) {
    auto* row = reinterpret_cast<std::uint32_t*>(base + ty * stride);
    const std::uint32_t* from = source.Row(ty + dy) + dx;
    cuts.clear();
    for (const Rect& r : excluded_)
      if (D(r.top) <= ty && ty < D(r.bottom) &&
          std::max(D(r.left), left) < std::min(D(r.right), right))
        cuts.emplace_back(std::max(D(r.left), left), std::min(D(r.right), right));
    std::sort(cuts.begin(), cuts.end());
    int start = left;
    for (const auto& [cutLeft, cutRight] : cuts) {
      if (start < cutLeft)
        std::memcpy(row + start, from + start, static_cast<std::size_t>(cutLeft - start) * 4);
      start = std::max(start, cutRight);
    }
    if (start < right)
      std::memcpy(row + start, from + start, static_cast<std::size_t>(right - start) * 4);
  }
}

// The box is measured in device pixels; the area given back covers it in logical ones.
Rect DeviceContext::TextOut(Point p, std::string_view utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const QFontMetrics metrics = painter_->fontMetrics();
  const QRect box(D(p.x), D(p.y), metrics.horizontalAdvance(text), metrics.height());
  const Rect covered{p.x, p.y, p.x + (box.width() + ratio_ - 1) / ratio_,
                     p.y + (box.height() + ratio_ - 1) / ratio_};
  ClipFor(covered);
  painter_->fillRect(box, Qt::white);
  const QPen pen = painter_->pen();
  painter_->setPen(Qt::black);
  painter_->drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  painter_->setPen(pen);
  return covered;
}

// Qt's stretch maps rows and columns apart, and a strip of rows drawn on its own starts its
// mapping afresh, rounded differently from the whole picture's. So which source row each device
// row shows comes from stretching a column of numbered pixels to the whole height, and each row
// is its source row stretched alone to the whole width, over white, as on a new picture. A row
// equal to the one before is not kept again; growing, there are no more runs than source rows.
StretchedRows::StretchedRows(const Bitmap& source, int width, int height, int ratio) {
  ratio = std::max(ratio, 1);
  if (source.IsNull() || width <= 0 || height <= 0) return;
  const QImage& from = ImageOf(source);
  const int deviceWidth = width * ratio, deviceHeight = height * ratio;
  QImage numbered(1, from.height(), QImage::Format_RGB32);
  QImage sourceRows(1, deviceHeight, QImage::Format_RGB32);
  QImage line(deviceWidth, 1, QImage::Format_RGB32);
  if (numbered.isNull() || sourceRows.isNull() || line.isNull()) return;
  for (int y = 0; y < from.height(); ++y) numbered.setPixel(0, y, static_cast<uint>(y + 1));
  sourceRows.fill(0u);  // 0: no source row reaches it
  {
    QPainter painter(&sourceRows);
    painter.setClipRect(sourceRows.rect());
    painter.drawImage(QRect(0, 0, 1, deviceHeight), numbered, numbered.rect());
  }
  try {
    pixels_.reserve(static_cast<std::size_t>(deviceWidth) *
                    static_cast<std::size_t>(std::min(deviceHeight, from.height() + 1)));
    rowOf_.resize(static_cast<std::size_t>(deviceHeight));
    const auto rowBytes = static_cast<std::size_t>(deviceWidth) * 4;
    const auto* row = reinterpret_cast<const std::uint32_t*>(line.constBits());
    int lineFrom = -1;
    for (int y = 0; y < deviceHeight; ++y) {
      const int sourceRow = static_cast<int>(sourceRows.pixel(0, y) & 0xFFFFFF) - 1;
      if (sourceRow != lineFrom || y == 0) {
        line.fill(Qt::white);
        if (sourceRow >= 0) {
          QPainter painter(&line);
          painter.setClipRect(line.rect());
          painter.drawImage(QRect(0, 0, deviceWidth, 1), from,
                            QRect(0, sourceRow, from.width(), 1));
        }
        lineFrom = sourceRow;
        if (pixels_.empty() ||
            std::memcmp(pixels_.data() + pixels_.size() - deviceWidth, row, rowBytes) != 0)
          pixels_.insert(pixels_.end(), row, row + deviceWidth);
      }
      rowOf_[static_cast<std::size_t>(y)] =
          static_cast<int>(pixels_.size() / static_cast<std::size_t>(deviceWidth)) - 1;
    }
  } catch (const std::bad_alloc&) {
    pixels_ = {};
    rowOf_ = {};
    return;
  }
  width_ = width;
  height_ = height;
  ratio_ = ratio;
  bytesCounted_ = static_cast<std::int64_t>(pixels_.size()) * 4;
  bytesHeld += bytesCounted_;
}

StretchedRows::~StretchedRows() {
  Release();
}

StretchedRows::StretchedRows(StretchedRows&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      ratio_(other.ratio_),
      pixels_(std::move(other.pixels_)),
      rowOf_(std::move(other.rowOf_)),
      bytesCounted_(std::exchange(other.bytesCounted_, 0)) {
  other.Release();
}

StretchedRows& StretchedRows::operator=(StretchedRows&& other) noexcept {
  if (this == &other) return *this;
  Release();
  width_ = other.width_;
  height_ = other.height_;
  ratio_ = other.ratio_;
  pixels_ = std::move(other.pixels_);
  rowOf_ = std::move(other.rowOf_);
  bytesCounted_ = std::exchange(other.bytesCounted_, 0);
  other.Release();
  return *this;
}

void StretchedRows::Release() {
  bytesHeld -= bytesCounted_;
  bytesCounted_ = 0;
  pixels_ = {};
  rowOf_ = {};
  width_ = height_ = 0;
  ratio_ = 1;
}

const std::uint32_t* StretchedRows::Row(int y) const {
  return pixels_.data() + static_cast<std::size_t>(rowOf_[static_cast<std::size_t>(y)]) *
                              static_cast<std::size_t>(width_ * ratio_);
}

Colour StretchedRows::PixelAt(int x, int y) const {
  const std::uint32_t p = Row(y)[x];
  return Colour::Rgb(qRed(p), qGreen(p), qBlue(p));
}

Bitmap ShrunkKeepingBlack(const Bitmap& source, int width, int height, int ratio) {
  Bitmap out(width, height, ratio);
  if (out.IsNull() || source.IsNull()) return out;
  {
    DeviceContext dc(out);
    dc.StretchCopy({0, 0, width, height}, source, {0, 0, source.Width(), source.Height()});
  }
  const QImage& from = ImageOf(source);
  QImage& to = ImageOf(out);
  if (to.width() >= from.width() && to.height() >= from.height()) return out;
  const auto columns = SourceRuns(from.width(), to.width());
  const auto rows = SourceRuns(from.height(), to.height());
  for (int ty = 0; ty < to.height(); ++ty) {
    auto* row = reinterpret_cast<QRgb*>(to.scanLine(ty));
    const auto [top, bottom] = rows[static_cast<std::size_t>(ty)];
    for (int tx = 0; tx < to.width(); ++tx) {
      const auto [left, right] = columns[static_cast<std::size_t>(tx)];
      bool black = false;
      for (int y = top; !black && y < bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        for (int x = left; !black && x < right; ++x) black = (line[x] & 0xFFFFFF) == 0;
      }
      if (black) row[tx] = qRgb(0, 0, 0);
    }
  }
  return out;
}

}  // namespace quivane::platform
