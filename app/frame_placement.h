#pragma once

// The frame's placement as read from the settings file, made one the desktop can show.

#include "platform/geometry.h"
#include "settings/settings.h"

namespace quivane {

// A width or height of 0 or less takes the default (600, 450); a size larger than the desktop
// is cut to it; a frame with no pixel on the desktop moves to the primary screen's top-left
// corner, no larger than that screen. Anything else, across monitors too, stays as read.
WindowPlacement PlacementOnDesktop(const WindowPlacement& read, const platform::Desktop& desktop);

}  // namespace quivane
