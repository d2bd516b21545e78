#pragma once

// The length of the solution a fewest-moves play plays, at the view's bottom-left corner.

#include <string>

#include "platform/graphics.h"

namespace quivane {

// "最短 18手", in the language the game speaks.
std::string FewestLengthText(int turns);

// Draws it with its bottom at `bottom`; the part of the picture it covered.
platform::Rect DrawFewestLength(platform::DeviceContext& dc, int turns, int bottom);

}  // namespace quivane
