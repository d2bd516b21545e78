// The composed picture of the cube view compared pixel for pixel with reviewed ones: any change
// to the projection, the depth sort, the outlines, the fills or the background shows.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quivane
