/*
 * Checks how a window placement read from the settings is fitted to the screens present. A table
 * feeds PlacementOnDesktop directly with sizes and positions at and beyond the limits, then a
 * whole headless program shows that the frame, the cube view and the settings file all follow the
 * mended placement.
 */
#include "app/frame_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "settings/settings_file.h"
#include "tests/support/headless_program.h"

namespace quivane {

// Lets a failed expectation print the placement readably. It stands in the type's own namespace,
// where the test library's argument-dependent lookup finds it; the one for Rect is in platform for
// the same reason.
void PrintTo(const WindowPlacement& w, std::ostream* os) {
  *os << "{" << w.x << ", " << w.y << ", " << w.cx << " x " << w.cy << "}";
}

namespace platform {
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace platform

namespace {

using platform::Desktop;

// The first rectangle encloses all the screens, the second is the primary, both as left, top,
// right, bottom.
const Desktop kOneScreen{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
// A 1920 x 1080 primary with a 1280 x 1024 screen to its left, lower down.
const Desktop kTwoScreens{{-1280, 0, 1920, 1080}, {0, 0, 1920, 1080}};
// The primary is the right one of two, beside a larger left screen.
const Desktop kPrimaryOnTheRight{{0, 0, 4480, 1440}, {2560, 0, 4480, 1080}};

// Both placements are x, y, width, height, unlike the edges in Desktop.
struct PlacementCase {
  const char* name;
  Desktop desktop;
  WindowPlacement read;
  WindowPlacement expected;
};

TEST(PlacementOnDesktop, KeepsWhatTheDesktopShowsAndMendsTheRest) {
  // The groups follow the rules in turn. One visible pixel keeps a position: x = -599 with width
  // 600 still shows column 0, while x = -600 shows none. An oversized window is cut to the whole
  // desktop, and a width or height of 0 or less becomes 600 or 450, each by itself. A window
  // wholly outside goes to the primary's top left corner and is cut to the primary's size. Only
  // the enclosing rectangle counts, so the gap below the primary is still on the desktop. Near
  // INT_MAX, x + cx does not fit an int.
  const PlacementCase cases[] = {
      {"the default", kOneScreen, {0, 0, 600, 450}, {0, 0, 600, 450}},
      {"the whole screen", kOneScreen, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
      {"partly off the bottom right", kOneScreen, {1800, 1000, 600, 450}, {1800, 1000, 600, 450}},
      {"one column on the right edge", kOneScreen, {1919, 10, 600, 450}, {1919, 10, 600, 450}},
      {"one row on the top edge", kOneScreen, {10, -449, 600, 450}, {10, -449, 600, 450}},
      {"one pixel at the top left", kOneScreen, {-599, -449, 600, 450}, {-599, -449, 600, 450}},
      {"across two monitors", kTwoScreens, {-300, 100, 800, 600}, {-300, 100, 800, 600}},
      {"wholly on the left monitor", kTwoScreens, {-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}},
      {"as wide as both monitors", kTwoScreens, {-1280, 0, 3200, 1080}, {-1280, 0, 3200, 1080}},

      {"wider than the desktop", kOneScreen, {0, 0, 8000, 8000}, {0, 0, 1920, 1080}},
      {"wider than both monitors", kTwoScreens, {-1280, 0, 100000, 100000}, {-1280, 0, 3200, 1080}},
      {"INT_MAX size", kOneScreen, {10, 20, INT_MAX, INT_MAX}, {10, 20, 1920, 1080}},

      {"0 x 0", kOneScreen, {40, 30, 0, 0}, {40, 30, 600, 450}},
      {"negative size", kOneScreen, {40, 30, -800, -600}, {40, 30, 600, 450}},
      {"INT_MIN size", kOneScreen, {40, 30, INT_MIN, INT_MIN}, {40, 30, 600, 450}},
      {"only the width unusable", kOneScreen, {40, 30, 0, 300}, {40, 30, 600, 300}},
      {"only the height unusable", kOneScreen, {40, 30, 300, -1}, {40, 30, 300, 450}},

      {"just off the right edge", kOneScreen, {1920, 10, 600, 450}, {0, 0, 600, 450}},
      {"just off the left edge", kOneScreen, {-600, 10, 600, 450}, {0, 0, 600, 450}},
      {"just off the top", kOneScreen, {10, -450, 600, 450}, {0, 0, 600, 450}},
      {"just off the bottom", kOneScreen, {10, 1080, 600, 450}, {0, 0, 600, 450}},
      {"x near INT_MAX", kOneScreen, {INT_MAX - 10, 0, 600, 450}, {0, 0, 600, 450}},
      {"x and y at INT_MAX, size too",
       kOneScreen,
       {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
       {0, 0, 1920, 1080}},
      {"x and y at INT_MIN", kOneScreen, {INT_MIN, INT_MIN, 600, 450}, {0, 0, 600, 450}},
      {"INT_MIN with INT_MAX size",
       kOneScreen,
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       {0, 0, 1920, 1080}},
      {"left of both monitors", kTwoScreens, {-2000, 0, 600, 450}, {0, 0, 600, 450}},
      {"off the desktop, to the primary on the right",
       kPrimaryOnTheRight,
       {5000, 0, 3000, 1400},
       {2560, 0, 1920, 1080}},
      {"in the gap below the primary",
       kPrimaryOnTheRight,
       {2600, 1200, 600, 100},
       {2600, 1200, 600, 100}},

      {"no screen known: one full-HD screen", Desktop{}, {5000, 0, 8000, 450}, {0, 0, 1920, 450}},
  };
  // EXPECT, not ASSERT, so one failing case does not hide those after it; the name tells which it
  // was.
  for (const PlacementCase& c : cases)
    EXPECT_EQ(PlacementOnDesktop(c.read, c.desktop), c.expected) << c.name;
}

// The mended placement is the frame's, and the file gets it back at the end of the run.
TEST(PlacementOnDesktop, TheFrameAndTheSettingsFileGetTheMendedPlacement) {
  // The position is far off the desktop, so the frame moves to the primary at (1920, 0); the width
  // 9000 is cut to 1920 and the height 700 fits.
  testing::HeadlessProgram p("[QUIVANE]\nx=2147483600\ny=-2147483600\ncx=9000\ncy=700\n",
                             [](platform::HeadlessHost& host) {
                               // Set through the callback because the frame already has its bounds
                               // once p is constructed.
                               host.desktop = {{0, 0, 3840, 1080}, {1920, 0, 3840, 1080}};
                             });
  EXPECT_EQ(p.app->Frame().Bounds(), (platform::Rect{1920, 0, 3840, 700}));
  // Relative to the frame, seven tenths of it each way: 1920 gives 1344 and 700 gives 490.
  EXPECT_EQ(p.View().Bounds(), (platform::Rect{0, 0, 1344, 490}));
  // Ends the program before the file is read. Only the app goes; p stays, as its settings path is
  // needed next.
  p.app.reset();
  EXPECT_EQ(SettingsFile(p.SettingsFile()).Read().Window, (WindowPlacement{1920, 0, 1920, 700}));
}

}  // namespace
}  // namespace quivane
