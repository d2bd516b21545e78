#include "app/frame_placement.h"

#include <algorithm>
#include <cstdint>

namespace quivane {

namespace {

using platform::Rect;

bool IsEmpty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// 64 bits throughout: the values come from a file and may be anywhere in int's range.
std::int64_t Width(const Rect& r) {
  return std::int64_t{r.right} - r.left;
}
std::int64_t Height(const Rect& r) {
  return std::int64_t{r.bottom} - r.top;
}

}  // namespace

WindowPlacement PlacementOnDesktop(const WindowPlacement& read, const platform::Desktop& desktop) {
  // Without a screen to go by, one full-HD screen at the origin.
  const Rect fallback{0, 0, 1920, 1080};
  const Rect all = IsEmpty(desktop.bounds) ? fallback : desktop.bounds;
  const Rect primary = IsEmpty(desktop.primary) ? all : desktop.primary;

  const WindowPlacement defaults;
  std::int64_t x = read.x;
  std::int64_t y = read.y;
  std::int64_t cx = read.cx > 0 ? read.cx : defaults.cx;
  std::int64_t cy = read.cy > 0 ? read.cy : defaults.cy;
  cx = std::min(cx, Width(all));
  cy = std::min(cy, Height(all));

  const bool onDesktop = x < all.right && x + cx > all.left && y < all.bottom && y + cy > all.top;
  if (!onDesktop) {
    x = primary.left;
    y = primary.top;
    cx = std::min(cx, Width(primary));
    cy = std::min(cy, Height(primary));
  }
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(cx), static_cast<int>(cy)};
}

}  // namespace quivane
