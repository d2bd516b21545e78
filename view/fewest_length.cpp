#include "view/fewest_length.h"

#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using namespace platform;

std::string FewestLengthText(int turns) {
  return TranslateWith(QUIVANE_TEXT("Quivane", "最短 %1手"), {std::to_string(turns)});
}

// Measured on a picture of its own first, as the banner is, so that its height is known.
Rect DrawFewestLength(DeviceContext& dc, int turns, int bottom) {
  const std::string text = FewestLengthText(turns);
  Bitmap scratch(1, 1);
  DeviceContext measure(scratch);
  const int height = measure.TextOut({0, 0}, text).Height();
  return dc.TextOut({0, bottom - height}, text);
}

}  // namespace quivane
