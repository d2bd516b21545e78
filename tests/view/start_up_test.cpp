/*
 * Starts the program headless, with or without settings text, and checks its first windows and
 * state; the last test closes it and reads back what it saved. Closing has two stages: Run
 * destroys the windows and ends the loop, and the settings file appears once the app object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

TEST(StartUp, DefaultWindowTree) {
  HeadlessProgram p;
  FrameWindow& frame = p.app->Frame();
  EXPECT_EQ(frame.Title(), "Quivane");
  EXPECT_EQ(frame.Bounds(), (Rect{0, 0, 600, 450}));
  EXPECT_EQ(p.app->Main().Title(), "QuivaneParent");
  EXPECT_EQ(p.app->Main().Parent(), &frame);
  EXPECT_EQ(p.View().Title(), "QuivaneChild");
  EXPECT_EQ(p.View().Bounds(), (Rect{0, 0, 420, 315}));
  EXPECT_EQ(p.State().Viewer.ViewDistance, 12000);
  EXPECT_EQ(p.State().List.PlayPos, -1);
  EXPECT_EQ(p.State().Turn.StepAngle, 15);
}

// The file holds a corner and a size, Bounds holds edges: 40 + 800 = 840 and 30 + 600 = 630. The
// view gets 7/10 of both sizes, 560 x 420.
TEST(StartUp, PlacementFromTheSettingsFile) {
  HeadlessProgram p("[QUIVANE]\nx=40\ny=30\ncx=800\ncy=600\npit=1\n");
  EXPECT_EQ(p.app->Frame().Bounds(), (Rect{40, 30, 840, 630}));
  EXPECT_EQ(p.View().Bounds(), (Rect{0, 0, 560, 420}));
  EXPECT_EQ(p.State().Turn.StepAngle, 2);
}

// Closing the frame destroys the windows and ends the loop; the main window's end writes the
// settings with the last normal placement.
TEST(Shutdown, ClosingWritesTheSettingsWithTheLastNormalPlacement) {
  HeadlessProgram p;
  FrameWindow& frame = p.app->Frame();
  // The normal placement comes first, so saving simply the latest one would fail. Its edges are
  // saved as a size: 710 - 10 = 700 and 520 - 20 = 500.
  frame.HostPlacement({10, 20, 710, 520}, FrameState::Normal);
  frame.HostPlacement({0, 0, 1024, 768}, FrameState::Maximised);
  frame.HostPlacement({0, 700, 160, 730}, FrameState::Minimised);
  bool destroyedView = false;
  p.app->onDelivery = [&](const Delivery& d) {
    if (d.window == &p.View() && d.message.id == WM_DESTROY) destroyedView = true;
  };
  frame.Post(WM_CLOSE);
  p.Run();
  EXPECT_TRUE(destroyedView);
  EXPECT_TRUE(p.app->QuitRequested());
  EXPECT_FALSE(std::filesystem::exists(p.folder / "QUIVANE.INI")) << "written only at the end";
  p.app.reset();
  const Settings written = SettingsFile(p.folder / "QUIVANE.INI").Read();
  EXPECT_EQ(written.Window, (WindowPlacement{10, 20, 700, 500}));
  // No settings were given at the start, so this is the default written back.
  EXPECT_EQ(written.Pit, 4);
}

}  // namespace
}  // namespace quivane
