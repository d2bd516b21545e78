#include "settings/settings.h"

#include <algorithm>

namespace quivane {

// Only upper limits are given for the file; below, a negative value is brought to 0 so that
// "pit" always names a row of the resolution table.
void Settings::ApplyLimits() {
  Pit = std::clamp(Pit, 0, static_cast<int>(kTurnResolutionTable.size()) - 1);
  ShowBackground = std::clamp(ShowBackground, 0, 1);
  ConfirmDialogs = std::clamp(ConfirmDialogs, 0, 1);
}

}  // namespace quivane
