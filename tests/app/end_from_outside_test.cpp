#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/quivane_app.h"
#include "platform/headless_host.h"
#include "settings/settings_file.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;

// A signal comes while a message box is open inside the running loop: the box closes with its
// escape answer, nothing else is delivered, the loop ends with 0, and the program ends as after
// a close, without its questions: the windows are destroyed and the settings are written.
TEST(EndFromOutside, DuringAMessageBoxEndsTheRunAsAShutdownDoes) {
  testing::ScratchFolder scratch;
  const auto settingsFile = scratch.Path() / "QUIVANE.INI";
  std::ofstream(settingsFile) << "[QUIVANE]\nx=40\ny=30\npit=2\n";
  HeadlessHost host;
  auto app = std::make_unique<QuivaneApp>(host, settingsFile, DefaultFunctionFolders(),
                                          scratch.Path() / "solves.sqlite");

  // The first posted message opens the box, which lets one step of the pump through before
  // the end comes; the handler then asks for more.
  enum { Before, Open, After } box = Before;
  int insideTheBox = 0;
  Answer answer = Answer::Ok;
  const Window* view = nullptr;
  std::vector<Delivery> afterTheBox;
  app->onDelivery = [&](const Delivery& d) {
    if (box == Open) ++insideTheBox;
    if (box == After) afterTheBox.push_back(d);
    if (box != Before || d.kind != DeliveryKind::Posted) return;
    box = Open;
    view = &app->View();
    host.answers.push_back({Answer::Yes, 1, true});
    answer = app->MessageBox(&app->Main(), "question", Buttons::YesNo);
    box = After;
    app->View().Post(WM_CHAR, 'r');
    app->View().Invalidate(false);
  };
  EXPECT_EQ(app->Run(), 0);

  EXPECT_EQ(answer, Answer::No);
  EXPECT_EQ(host.boxesShown.size(), 1u);
  EXPECT_EQ(insideTheBox, 1);
  ASSERT_EQ(afterTheBox.size(), 3u) << "the cube view, the main window and the frame end";
  for (const Delivery& d : afterTheBox) {
    EXPECT_EQ(d.kind, DeliveryKind::Sent);
    EXPECT_EQ(d.message.id, WM_DESTROY);
  }
  EXPECT_EQ(afterTheBox.front().window, view);
  app.reset();
  const Settings written = SettingsFile(settingsFile).Read();
  EXPECT_EQ(written.Window, (WindowPlacement{40, 30, 600, 450}));
  EXPECT_EQ(written.Pit, 2);
}

// A signal during start-up (while a start-up message box is open, say): no window is created
// and the loop never runs, yet the settings are written as at every end.
TEST(EndFromOutside, DuringStartUpCreatesNoWindow) {
  testing::ScratchFolder scratch;
  const auto settingsFile = scratch.Path() / "QUIVANE.INI";
  HeadlessHost host;
  struct EndingApp : QuivaneApp {
    using QuivaneApp::QuivaneApp;
    void InitMainWindow() override {
      QuivaneApp::InitMainWindow();
      EndFromOutside();
    }
  };
  EndingApp app(host, settingsFile, DefaultFunctionFolders(), scratch.Path() / "solves.sqlite");
  int deliveries = 0;
  app.onDelivery = [&](const Delivery&) { ++deliveries; };
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(deliveries, 0) << "a created window would have had its WM_SIZE";
  EXPECT_TRUE(std::filesystem::exists(settingsFile));
}

}  // namespace
}  // namespace quivane
