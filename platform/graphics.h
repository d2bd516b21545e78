#pragma once

// Drawing: bitmaps, pens, brushes and device contexts, with the operations the program draws
// with. Pixels land exactly where the program puts them: no antialiasing anywhere.
//
// A bitmap has a size in logical pixels, the program's coordinates, and a pixel ratio: each
// logical pixel is ratio x ratio device pixels, so that a picture on a high-density screen is
// drawn at the screen's own resolution. At ratio 1 the two are the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace quivane::platform {

// A colour value r + 256 g + 65536 b.
struct Colour {
  unsigned value = 0;
  static constexpr Colour Rgb(int r, int g, int b) {
    return {static_cast<unsigned>(r & 0xFF) | static_cast<unsigned>(g & 0xFF) << 8 |
            static_cast<unsigned>(b & 0xFF) << 16};
  }
  int Red() const { return value & 0xFF; }
  int Green() const { return (value >> 8) & 0xFF; }
  int Blue() const { return (value >> 16) & 0xFF; }
  bool operator==(const Colour&) const = default;
};

struct Pen {  // solid, one pixel wide
  Colour colour;
};

struct Brush {  // solid
  Colour colour;
};

// A picture: 32-bit RGB pixels, its own or lent by the window system.
class Bitmap {
 public:
  Bitmap();
  Bitmap(int width, int height, int ratio = 1);
  // A picture over pixels someone else owns and keeps alive: width x height logical pixels at
  // `ratio`, device rows `stride` bytes apart. Hosts use it to draw straight into the window
  // system's buffer.
  static Bitmap Over(unsigned char* pixels, int width, int height, std::ptrdiff_t stride,
                     int ratio = 1);
  // A picture whose pixels are whatever its memory held, for one that is wholly drawn over
  // before anything reads it: pages it never wrote cost no memory.
  static Bitmap Unfilled(int width, int height, int ratio = 1);
  ~Bitmap();
  Bitmap(Bitmap&&) noexcept;
  Bitmap& operator=(Bitmap&&) noexcept;

  // A picture of the program's resources by name ("space", "RedAlert"); empty if there is none.
  static Bitmap Load(std::string_view resourceName);
  // A PNG file, for reviewed pictures that tests compare with, at ratio 1; empty if it cannot
  // be read. Both go by device pixels.
  static Bitmap ReadPng(const std::string& path);
  bool WritePng(const std::string& path) const;

  bool IsNull() const;
  int Width() const;  // logical
  int Height() const;
  int Ratio() const;
  Colour PixelAt(int x, int y) const;  // in device pixels
  // Whether both have the same device pixels, whatever their ratios.
  bool SamePixels(const Bitmap& other) const;
  // Contents are lost; always its own pixels afterwards, at the ratio it had unless given one.
  void Resize(int width, int height);
  void Resize(int width, int height, int ratio);
  void Fill(Colour colour);
  // Where the first device pixel lies: whether two pictures share memory.
  const unsigned char* Pixels() const;
  std::ptrdiff_t Stride() const;

 private:
  friend struct BitmapAccess;  // the Qt side's way to the picture: platform/qt_bitmap_access.h
  struct Store;
  std::unique_ptr<Store> store_;
};

// The picture a stretched copy of `source` to width x height (logical, at `ratio`) draws, with
// each run of equal device rows held once: a stretch to many more rows than the source has
// repeats each of them, so a window-sized background costs little more than its source.
class StretchedRows {
 public:
  StretchedRows() = default;
  // Empty when there is no source, no area or no memory for it.
  StretchedRows(const Bitmap& source, int width, int height, int ratio = 1);
  ~StretchedRows();
  StretchedRows(StretchedRows&&) noexcept;
  StretchedRows& operator=(StretchedRows&&) noexcept;

  bool IsNull() const { return rowOf_.empty(); }
  int Width() const { return width_; }  // logical
  int Height() const { return height_; }
  int Ratio() const { return ratio_; }
  Colour PixelAt(int x, int y) const;  // in device pixels
  // The device pixels of device row y, 0xffRRGGBB.
  const std::uint32_t* Row(int y) const;

 private:
  void Release();

  int width_ = 0, height_ = 0, ratio_ = 1;
  std::vector<std::uint32_t> pixels_;  // the kept rows, one after another
  std::vector<int> rowOf_;             // for each device row, the kept row it shows
  std::int64_t bytesCounted_ = 0;
};

// What the program's pictures cost, for tests and benchmarks: the bytes of device pixels that
// pictures with pixels of their own (stretched rows too) hold now, and the device pixels that fills
// of whole pictures have written since the program started.
struct PictureCosts {
  std::int64_t bytesHeld = 0;
  std::int64_t pixelsFilled = 0;
};
PictureCosts CurrentPictureCosts();

// The picture at width x height (logical, at `ratio`) as a stretched copy draws it, except that
// along an axis where its device pixels shrink, a merged pixel is black when any of the source
// pixels it stands for is: one-pixel black lines survive the shrink. Growing along an axis is as
// the stretched copy's.
Bitmap ShrunkKeepingBlack(const Bitmap& source, int width, int height, int ratio = 1);

// Draws on one bitmap, in its logical coordinates and at its device resolution: a pen is one
// logical pixel wide, a fill covers whole logical pixels, text is drawn at the device's size,
// and a copied or stretched bitmap lands on device pixels straight from the source's own. The
// pen and brush selected stay selected until changed.
class DeviceContext {
 public:
  explicit DeviceContext(Bitmap& target);
  // Draws only inside `clip` and outside `excluded`, where a window's children own the picture.
  DeviceContext(Bitmap& target, const Rect& clip, std::span<const Rect> excluded);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  int Ratio() const { return ratio_; }
  // From now on draws only inside `r` too, as if the context had been made with that clip;
  // without one, inside the context's own clip again.
  void NarrowTo(const Rect& r);
  void Widen() { NarrowTo(clip_); }
  void SelectPen(const Pen& pen);
  void SelectBrush(const Brush& brush);

  void MoveTo(Point p);
  void LineTo(Point p);
  // Filled with the winding rule in the selected brush; no outline.
  void FillPolygon(std::span<const Point> points, const Brush& brush);
  // The selected pen draws the border, the selected brush fills it; right and bottom excluded.
  void Rectangle(const Rect& r);
  void FillRect(const Rect& r, const Brush& brush);
  // Block copy of a w x h area of `source` at (sx, sy) to (x, y).
  void Copy(int x, int y, int w, int h, const Bitmap& source, int sx, int sy);
  // The same from a picture of repeated rows; at the target's ratio its rows are written straight
  // into the target's memory, which a window system may have lent.
  void Copy(int x, int y, int w, int h, const StretchedRows& source, int sx, int sy);
  void StretchCopy(const Rect& to, const Bitmap& source, const Rect& from);
  // Text in the default font, black on an opaque white background, top-left at p; gives the
  // area it covered.
  Rect TextOut(Point p, std::string_view utf8);

 private:
  // Qt draws much faster inside a rectangle than inside a region, so the excluded parts are
  // clipped away only for what reaches them.
  void ClipFor(const Rect& reach);
  // Logical to device coordinates of the target.
  int D(int v) const { return v * ratio_; }

  class Painter;  // Qt's, kept out of this header

  Bitmap& target_;
  int ratio_;
  std::unique_ptr<Painter> painter_;
  Point current_;
  Pen pen_{Colour::Rgb(0, 0, 0)};
  Rect clip_;  // as made
  Rect open_;
  std::vector<Rect> allExcluded_;
  std::vector<Rect> excluded_;  // those that lie in open_
  bool clippedToRegion_ = false;
};

}  // namespace quivane::platform
