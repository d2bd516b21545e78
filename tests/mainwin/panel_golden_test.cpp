// The main window's own picture, the function panel, compared pixel for pixel with reviewed
// ones: the backgrounds stretched to the window, every button in its look, the colour filter,
// the sticker map and the meters.

#include <gtest/gtest.h>

#include "tests/support/golden.h"
#include "tests/support/headless_program.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using testing::HeadlessProgram;

TEST(PanelGolden, AtTheDesignSizeAsTheGameStarts) {
  HeadlessProgram p;
  p.app->Frame().MoveWindow({0, 0, 640, 480});
  p.Run();
  testing::ExpectGolden(p.app->Main().Surface(), "panel_640x480");
}

// Another size and shape, with state in every element: the filter on with one more colour up,
// a scrambled map, a slot that holds moves, recording under way, the solver meter part-way.
TEST(PanelGolden, AWideWindowWithStateInEveryElement) {
  HeadlessProgram p;
  p.app->Frame().MoveWindow({0, 0, 1000, 560});
  GameState& game = p.Game();
  game.Filter = {{0, 1, 0, 0, 1, 0}, 1, {0, 1, 0, 0, 1, 0}};
  game.List.MoveLists[6][0] = 3;
  game.Recorder = {1, 12, 1};
  game.Auto.StepNo = 20;
  game.Auto.StepTotal = 62;
  p.View().Cube() = testing::Scrambled(8);
  p.app->Main().Invalidate(false);
  p.Run();
  testing::ExpectGolden(p.app->Main().Surface(), "panel_1000x560");
}

}  // namespace
}  // namespace quivane
