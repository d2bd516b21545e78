#pragma once

// The statistics window: the solves as a table, their figures and a plot, and the buttons that
// act on a solve, all read from a StatisticsSource. It is built into a module of its own
// (quivane-statistics.so, which links Qt Charts and what they pull in: OpenGL, EGL), so that
// the program starts without them; the Qt host loads it when the window is first asked for.

#include <QRect>

#include "platform/statistics_source.h"

namespace quivane::platform {

class StatisticsWindowModule {
 public:
  virtual ~StatisticsWindowModule() = default;
  // Opens the window at `place` (its outer rectangle), or brings it forward where the player
  // left it. `firstPicture` is called once the window's first picture has been painted.
  virtual void Show(StatisticsSource& source, const QRect& place, void (*firstPicture)()) = 0;
  // Reads the source again: its rows, figures, plot and texts.
  virtual void Reread() = 0;
  // Reads again only which actions can act.
  virtual void UpdateActions() = 0;
  virtual void Close() = 0;
  // Whether the window is open.
  virtual bool Open() const = 0;
};

inline constexpr char kStatisticsModuleFile[] = "quivane-statistics.so";
inline constexpr char kStatisticsModuleEntry[] = "QuivaneStatisticsWindow";
using StatisticsModuleEntry = StatisticsWindowModule* (*)();

}  // namespace quivane::platform
