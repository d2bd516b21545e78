#pragma once

// The Qt picture behind a Bitmap, for the platform's Qt side only: the rest of the program draws
// through DeviceContext and never sees a Qt type.

#include <QImage>
#include <cstdint>

#include "platform/graphics.h"

namespace quivane::platform {

struct Bitmap::Store {
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // Its own pixels, page-aligned, or none; counted while it holds them.
  void Allocate(int deviceWidth, int deviceHeight);

  QImage image;  // in device pixels, with Qt's own pixel ratio left at 1
  int ratio = 1;
  std::int64_t bytesCounted = 0;
};

struct BitmapAccess {
  static QImage& Image(Bitmap& bitmap) { return bitmap.store_->image; }
  static const QImage& Image(const Bitmap& bitmap) { return bitmap.store_->image; }
};

inline QImage& ImageOf(Bitmap& bitmap) {
  return BitmapAccess::Image(bitmap);
}
inline const QImage& ImageOf(const Bitmap& bitmap) {
  return BitmapAccess::Image(bitmap);
}

}  // namespace quivane::platform
