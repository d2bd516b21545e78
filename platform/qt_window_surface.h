#pragma once

// A window's picture kept in its top-level widget's backing store, where the platform keeps that
// buffer from one paint to the next (X11, and Qt's offscreen platform): the program draws
// straight into what the window system shows, and showing it copies nothing. Elsewhere, at other
// pixel ratios, or for a translucent window, the picture is the window's own and Qt's paint
// copies it; its device pixels are the screen's, so that it shows crisp at any ratio.

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/geometry.h"

class QRegion;
class QWidget;

namespace quivane::platform {

class NativeWidget;

// Whole device pixels per logical one for the program's pictures on `widget`: above 1 they are
// drawn at the screen's resolution, and for a ratio between whole numbers Qt's paint takes them
// the rest of the way.
int SurfaceRatio(const QWidget& widget);

// Points the window's surface into the backing store, or gives it its own pixels where that
// cannot be. True when the surface changed: it is then white, or, for a window that paints
// every pixel, not yet drawn.
bool RefreshSurface(NativeWidget& widget);

// Drawing on `area` of the window (its client coordinates) begins; a picture in the backing store
// is made ready for it.
void BeginStoreDrawing(NativeWidget& widget, const Rect& area);
// Ends the drawing and adds `area`, in the top-level widget's coordinates, to `toShow`, for
// ShowStore. False for a picture of the window's own, which Qt shows from its next paint.
bool EndStoreDrawing(NativeWidget& widget, const Rect& area, QRegion& toShow);
// Hands `region` of the top-level widget's backing store to the window system.
void ShowStore(QWidget& top, const QRegion& region);

// Other cores touch the pages of [begin, begin + bytes) for writing, a slice each, keeping what
// they hold, until they are done or `stop` is set; `touchers` gets their threads, to join.
void TouchPages(const void* begin, std::size_t bytes, const std::atomic<bool>& stop,
                std::vector<std::thread>& touchers);

// A new backing store picture of the shown top-level widget has its pages touched on other
// cores meanwhile, so that the first drawings there do not fault them in one by one.
void TouchNewStore(QWidget& top);

// Qt is about to show the window's picture: one not yet drawn is made white first, as a new
// picture of any other window is.
void ShowableSurface(NativeWidget& widget);

// Whether the picture last drawn is no longer what the window can show: it is no longer in the
// backing store (Qt made a new one), or the window went to a screen of another density.
bool SurfaceLost(NativeWidget& widget);

}  // namespace quivane::platform
