#pragma once

// Whether a panel element on the main window shows the whole picture `look` stretched over its
// rectangle, pixel for pixel: pressed and resting looks share their face colour and differ only
// at the edges.

#include "platform/graphics.h"
#include "state/panel_layout.h"

namespace quivane::testing {

inline bool ShowsLook(const platform::Bitmap& shown, const Rect& r, const char* look) {
  const platform::Bitmap picture = platform::Bitmap::Load(look);
  platform::Bitmap expected(r.right - r.left, r.bottom - r.top);
  {
    platform::DeviceContext dc(expected);
    dc.StretchCopy({0, 0, expected.Width(), expected.Height()}, picture,
                   {0, 0, picture.Width(), picture.Height()});
  }
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (shown.PixelAt(r.left + x, r.top + y) != expected.PixelAt(x, y)) return false;
  return true;
}

}  // namespace quivane::testing
