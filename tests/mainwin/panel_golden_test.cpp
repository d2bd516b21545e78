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

// On a screen of twice the density the backgrounds and buttons are stretched once, straight to
// device pixels, and the sticker map and the meters are drawn at them.
TEST(PanelGolden, AtTwiceTheDensity) {
  HeadlessProgram p({}, [](platform::HeadlessHost& host) { host.pixelRatio = 2; });
  p.app->Frame().MoveWindow({0, 0, 640, 480});
  p.Run();
  ASSERT_EQ(p.app->Main().Surface().Ratio(), 2);
  testing::ExpectGolden(p.app->Main().Surface(), "panel_640x480_at_2x");
}

// Another size and shape, with state in every element: the filter on with one more colour up,
// a scrambled map, a slot that holds moves, recording under way, the solver meter part-way.
TEST(PanelGolden, AWideWindowWithStateInEveryElement) {
  HeadlessProgram p;
  p.app->Frame().MoveWindow({0, 0, 1000, 560});
  p.Run();
  p.ShowOnly({false, true, false, false, true, false});
  p.FillSlot(6, {3});
  p.ModifyFunctions();
  p.Ask(request::StartRecording{});
  for (int turn = 0; turn < 12; ++turn) {  // six turns there and back
    p.Ask(request::PlayerTurn{turn % 2 == 0 ? 0 : 9, TurnSource::Zone});
    p.Run();
  }
  p.Shuffle(8u);
  p.StartSolver();
  while (p.State().Auto.StepNo != 20) ASSERT_TRUE(p.app->PumpStep());
  bool painted = false;
  p.app->onDelivery = [&](const platform::Delivery& d) {
    painted = painted || (d.kind == platform::DeliveryKind::Paint && d.window == &p.app->Main());
  };
  p.app->Main().Invalidate(false);
  while (!painted) ASSERT_TRUE(p.app->PumpStep());
  p.app->onDelivery = nullptr;
  testing::ExpectGolden(p.app->Main().Surface(), "panel_1000x560");
}

}  // namespace
}  // namespace quivane
