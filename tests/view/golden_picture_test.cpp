// The composed picture compared pixel for pixel with reviewed ones. Nothing is antialiased, so
// any change to the projection, the depth sort, the outlines, the fills or the background shows.
// Run with QUIVANE_UPDATE_GOLDEN=1 to write new pictures (then look at them before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/headless_program.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

std::string GoldenPath(const std::string& name) {
  return std::string(QUIVANE_GOLDEN_DIR) + "/" + name + ".png";
}

// A scrambled cube turned part-way: `key` starts the turn and `ticks` of its paints are shown.
void ShowTurnPartWay(HeadlessProgram& p, unsigned seed, char key, int ticks) {
  p.View().Cube() = testing::Scrambled(seed);
  p.Key(key);
  p.app->PumpStep();  // the key starts the turn
  const int ticksPerTurn = p.Game().Turn.TicksLeft;
  while (p.Game().Turn.TicksLeft > ticksPerTurn - ticks) ASSERT_TRUE(p.app->PumpStep());
}

void ExpectGolden(const HeadlessProgram& p, const std::string& name) {
  const Bitmap& shown = const_cast<HeadlessProgram&>(p).View().Surface();
  if (std::getenv("QUIVANE_UPDATE_GOLDEN")) {
    ASSERT_TRUE(shown.WritePng(GoldenPath(name)));
    GTEST_SKIP() << "wrote " << GoldenPath(name);
  }
  const Bitmap golden = Bitmap::ReadPng(GoldenPath(name));
  ASSERT_FALSE(golden.IsNull()) << GoldenPath(name);
  if (!shown.SamePixels(golden)) {
    const auto actual = std::filesystem::temp_directory_path() / (name + "-actual.png");
    shown.WritePng(actual.string());
    ADD_FAILURE() << name << " differs from its reviewed picture; this run's is " << actual;
  }
}

TEST(GoldenPicture, ScrambledCubeMidTurnOnTheStarfield) {
  HeadlessProgram p;  // 420 x 315 view, 15 degrees a tick
  p.Game().Viewer.ViewDistance = 9000;
  ShowTurnPartWay(p, 61, 'e', 2);
  ExpectGolden(p, "mid_turn_420x315");
}

// Another size and shape, on white, with three colours hidden: their stickers are open frames in
// the black pen, and the far side of the cube shows through them.
TEST(GoldenPicture, WholeCubeTurnOnWhiteWithColoursHidden) {
  HeadlessProgram p("[QUIVANE]\nback=0\n");
  p.app->Frame().MoveWindow({0, 0, 1000, 500});
  p.Run();
  p.Game().Filter.ColourShown = {1, 0, 1, 0, 1, 0};
  ShowTurnPartWay(p, 61, 'x', 2);
  ExpectGolden(p, "whole_cube_turn_700x350");
}

}  // namespace
}  // namespace quivane
