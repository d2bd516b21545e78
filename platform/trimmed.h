#pragma once

// Blanks around a name or a value, as a person leaves them when editing a text by hand.

#include <cstddef>
#include <string_view>

namespace quivane::platform {

inline constexpr std::string_view kBlanks = " \t\r\v\f";

// The part of `text` between its leading and trailing blanks; empty when it is all blanks.
constexpr std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace quivane::platform
