/*
 * Compares a drawn bitmap with the stored PNG of the same name or, in update mode, writes that PNG
 * and compares nothing.
 */
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quivane::testing {

namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(QUIVANE_GOLDEN_DIR) + "/" + name + ".png";
}

}  // namespace

void ExpectGolden(const platform::Bitmap& shown, const std::string& name) {
  // Only the variable's presence counts: a value of 0 also rewrites the picture.
  if (std::getenv("QUIVANE_UPDATE_GOLDEN")) {
    ASSERT_TRUE(shown.WritePng(GoldenPath(name)));
    std::printf("wrote %s\n", GoldenPath(name).c_str());
    return;
  }
  const platform::Bitmap golden = platform::Bitmap::ReadPng(GoldenPath(name));
  // A failed ASSERT leaves this function only; the calling test goes on.
  ASSERT_FALSE(golden.IsNull()) << GoldenPath(name);
  if (!shown.SamePixels(golden)) {
    const auto actual = std::filesystem::temp_directory_path() / (name + "-actual.png");
    shown.WritePng(actual.string());
    ADD_FAILURE() << name << " differs from its reviewed picture; this run's is " << actual;
  }
}

}  // namespace quivane::testing
