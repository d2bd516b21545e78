#pragma once

namespace quivane::platform {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Right and bottom are outside the rectangle, as for every area the drawing layer fills.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// The screens a top-level window can be placed on, in screen coordinates.
struct Desktop {
  Rect bounds;   // the bounding rectangle of all screens
  Rect primary;  // the primary screen
  bool operator==(const Desktop&) const = default;
};

}  // namespace quivane::platform
