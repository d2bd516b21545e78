#pragma once

// The program-wide pens and brushes, made by the main window when it is constructed.

#include <array>

#include "platform/graphics.h"
#include "settings/settings.h"

namespace quivane {

struct DrawingTools {
  platform::Brush GreyBrush{platform::Colour::Rgb(192, 192, 192)};
  platform::Brush BlueBrush{platform::Colour::Rgb(0, 0, 255)};
  platform::Brush GreenBrush{platform::Colour::Rgb(0, 255, 0)};
  std::array<platform::Brush, 6> FaceBrushes{};
  platform::Pen WhitePen{platform::Colour::Rgb(255, 255, 255)};
  platform::Pen BlackPen{platform::Colour::Rgb(0, 0, 0)};
  platform::Pen GreyPen{platform::Colour::Rgb(160, 160, 164)};

  void MakeFaceBrushes(const FaceColourTable& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i)
      FaceBrushes[i] = {platform::Colour::Rgb(colours[i].r, colours[i].g, colours[i].b)};
  }
};

}  // namespace quivane
