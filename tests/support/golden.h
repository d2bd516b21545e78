#pragma once

// Pictures compared pixel for pixel with reviewed ones in tests/golden/. Nothing is antialiased,
// so any change to what is drawn shows. Run with QUIVANE_UPDATE_GOLDEN=1 to write new pictures
// (then look at them before committing).

#include <string>

#include "platform/graphics.h"

namespace quivane::testing {

// Adds a test failure naming a copy of `shown` when it differs from the reviewed picture `name`.
void ExpectGolden(const platform::Bitmap& shown, const std::string& name);

}  // namespace quivane::testing
