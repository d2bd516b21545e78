/*
 * Runs Trimmed over a table of texts to check that blanks, tabs, carriage returns, vertical tabs
 * and form feeds go from both ends while a blank inside stays.
 */
#include "platform/trimmed.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quivane::platform {
namespace {

TEST(Trimmed, DropsBlanksAtBothEndsOnly) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"one blank", " ", ""},
      {"blanks and tabs only", " \t \t", ""},
      {"the other blanks only", "\r\v\f", ""},
      {"nothing to drop", "x", "x"},
      {"blanks before", "  x", "x"},
      {"tabs after", "x\t\t", "x"},
      {"blanks and tabs on both sides", "\t *.FUN \t", "*.FUN"},
      {"a value before a carriage return", "\f4\r", "4"},
      {"blanks inside stay", " my key ", "my key"},
  };
  // EXPECT_EQ lets the remaining rows run after a failure, so the name tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(Trimmed(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace quivane::platform
