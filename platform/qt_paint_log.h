#pragma once

// With QUIVANE_PAINT_LOG naming a file, every picture a window presents and every one Qt shows
// is logged with the monotonic clock in nanoseconds, for the real-window tests and benchmarks.

#include <string>

namespace quivane::platform {

// `what` is "present" (the program drew), "flush" (a top-level window's backing store went to
// the window system; `title` is that window's) or "shown" (a window's picture reached it).
void LogPaint(const char* what, const std::string& title);

}  // namespace quivane::platform
