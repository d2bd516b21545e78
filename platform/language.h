#pragma once

// The languages the game speaks. Japanese is its own; English is the player's choice.

namespace quivane::platform {

enum class Language { Japanese, English };

}  // namespace quivane::platform
