#pragma once

// What the panel and the cube view show, pixel for pixel.

#include <string_view>

#include "platform/graphics.h"
#include "settings/settings.h"
#include "state/panel_layout.h"

namespace quivane::testing {

// Whether a panel element on the main window shows the whole picture `look` stretched over its
// rectangle: pressed and resting looks share their face colour and differ only at the edges. The
// pressed looks keep their black pixels when shrunk.
inline bool ShowsLook(const platform::Bitmap& shown, const Rect& r, const char* look) {
  const platform::Bitmap picture = platform::Bitmap::Load(look);
  const std::string_view name = look;
  platform::Bitmap expected(r.right - r.left, r.bottom - r.top);
  if (name == "Btn" || name == "Btnb" || name == "ResetB") {
    expected = platform::ShrunkKeepingBlack(picture, expected.Width(), expected.Height());
  } else {
    platform::DeviceContext dc(expected);
    dc.StretchCopy({0, 0, expected.Width(), expected.Height()}, picture,
                   {0, 0, picture.Width(), picture.Height()});
  }
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (shown.PixelAt(r.left + x, r.top + y) != expected.PixelAt(x, y)) return false;
  return true;
}

inline platform::Colour DefaultFaceColour(int colour) {
  const ColourTriple c = kDefaultFaceColours[colour];
  return platform::Colour::Rgb(c.r, c.g, c.b);
}

// Whether every cell of the sticker map shows its sticker of `grid` in the default colours.
inline bool MapShows(const platform::Bitmap& shown, const PanelLayout& layout,
                     const StickerGrid& grid) {
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) {
      const Rect& cell = layout.StickerMap[f][k];
      if (shown.PixelAt(cell.left + 3, cell.top + 3) != DefaultFaceColour(grid[f][k])) return false;
    }
  return true;
}

// Whether any pixel of the picture has the colour.
inline bool ShowsColour(const platform::Bitmap& shown, platform::Colour colour) {
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      if (shown.PixelAt(x, y) == colour) return true;
  return false;
}

// A picture kept as it is now, to compare with what a window shows later.
inline platform::Bitmap CopyOf(const platform::Bitmap& shown) {
  platform::Bitmap copy(shown.Width(), shown.Height());
  {
    platform::DeviceContext dc(copy);
    dc.Copy(0, 0, shown.Width(), shown.Height(), shown, 0, 0);
  }
  return copy;
}

}  // namespace quivane::testing
