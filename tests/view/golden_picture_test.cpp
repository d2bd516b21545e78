// The composed picture of the cube view compared pixel for pixel with reviewed ones: any change
// to the projection, the depth sort, the outlines, the fills or the background shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/support/golden.h"
#include "tests/support/headless_program.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// A scrambled cube turned part-way: `key` starts the turn and `ticks` of its paints are shown.
void ShowTurnPartWay(HeadlessProgram& p, unsigned seed, char key, int ticks) {
  p.Shuffle(seed);
  p.Key(key);
  p.app->PumpStep();  // the key starts the turn
  const int ticksPerTurn = p.State().Turn.TicksLeft;
  while (p.State().Turn.TicksLeft > ticksPerTurn - ticks) ASSERT_TRUE(p.app->PumpStep());
}

TEST(GoldenPicture, ScrambledCubeMidTurnOnTheStarfield) {
  HeadlessProgram p;  // 420 x 315 view, 15 degrees a tick
  p.ViewFrom(9000);
  ShowTurnPartWay(p, 61, 'e', 2);
  testing::ExpectGolden(p.View().Surface(), "mid_turn_420x315");
}

// Another size and shape, on white, with three colours hidden: their stickers are open frames in
// the black pen, and the far side of the cube shows through them.
TEST(GoldenPicture, WholeCubeTurnOnWhiteWithColoursHidden) {
  HeadlessProgram p("[QUIVANE]\nback=0\n");
  p.app->Frame().MoveWindow({0, 0, 1000, 500});
  p.Run();
  p.ShowOnly({true, false, true, false, true, false});
  ShowTurnPartWay(p, 61, 'x', 2);
  testing::ExpectGolden(p.View().Surface(), "whole_cube_turn_700x350");
}

// A scene with the alert up close, drawn at ratio 1 and on a screen of twice the density.
void ShowCloseTurn(HeadlessProgram& p) {
  p.ViewFrom(4000);
  ShowTurnPartWay(p, 61, 'e', 2);
}

// At ratio 2 the view's picture has the screen's device pixels: its edges step by half a logical
// pixel, not by whole blocks, yet each logical pixel holds nearly everywhere the colour it has at
// ratio 1 (the starfield, the alert and the cube are where they were, none of it moved or
// scaled). The picture is kept as a reviewed one.
TEST(GoldenPicture, AtTwiceTheDensityTheCubeHasTheDevicesPixels) {
  HeadlessProgram one;
  ShowCloseTurn(one);
  HeadlessProgram two({}, [](HeadlessHost& host) { host.pixelRatio = 2; });
  ShowCloseTurn(two);
  const Bitmap& a = one.View().Surface();
  const Bitmap& b = two.View().Surface();
  ASSERT_EQ(b.Ratio(), 2);
  ASSERT_EQ(b.Width(), a.Width());
  ASSERT_EQ(b.Height(), a.Height());
  int agreeing = 0, mixed = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const Colour block[] = {b.PixelAt(2 * x, 2 * y), b.PixelAt(2 * x + 1, 2 * y),
                              b.PixelAt(2 * x, 2 * y + 1), b.PixelAt(2 * x + 1, 2 * y + 1)};
      agreeing += std::ranges::find(block, a.PixelAt(x, y)) != std::end(block);
      mixed += block[1] != block[0] || block[2] != block[0] || block[3] != block[0];
    }
  EXPECT_GT(agreeing, a.Width() * a.Height() * 98 / 100);
  EXPECT_GT(mixed, 500);  // the cube's slanted edges
  testing::ExpectGolden(b, "close_turn_420x315_at_2x");
}

}  // namespace
}  // namespace quivane
