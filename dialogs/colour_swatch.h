#pragma once

// The small colour controls of the colour dialog and the sticker editor: their colour, filled
// inside a one-pixel black frame. A left press tells the dialog, with the notification code of
// the control's class.

#include <string_view>

#include "platform/dialog.h"
#include "platform/graphics.h"
#include "settings/settings.h"

namespace quivane {

class Swatch {
 public:
  platform::Colour Colour() const { return colour_; }
  void SetColour(platform::Colour colour) { colour_ = colour; }
  // The colour changes on screen too: the control is painted again.
  void SetColour(platform::DialogControls& dialog, int id, platform::Colour colour) {
    colour_ = colour;
    dialog.InvalidateControl(id);
  }
  void Paint(platform::DeviceContext& dc, const platform::Rect& area) const {
    dc.SelectPen(platform::Pen{platform::Colour::Rgb(0, 0, 0)});
    dc.SelectBrush(platform::Brush{colour_});
    dc.Rectangle(area);
  }

 private:
  platform::Colour colour_;
};

// The colour dialog's face colours.
class ColourSwatch : public Swatch {
 public:
  static constexpr std::string_view kClassName = "ColorControl";
  static constexpr int kPressCode = 1;
};

// The sticker editor's stickers, palette and selected colour.
class ColourPaletteSwatch : public Swatch {
 public:
  static constexpr std::string_view kClassName = "ColorSetControl";
  static constexpr int kPressCode = 2;
};

inline platform::Colour ColourOf(const ColourTriple& c) {
  return platform::Colour::Rgb(c.r, c.g, c.b);
}

}  // namespace quivane
