#pragma once

// A dialog's logic run in the headless host on its own, owned by a bare window, with a script
// playing the player: what its controls show and what it leaves in the data it edits.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/headless_dialog.h"
#include "platform/headless_host.h"
#include "platform/window.h"

namespace quivane::testing {

class DialogFixture : public ::testing::Test {
 protected:
  DialogFixture() {
    owner_.MoveWindow({0, 0, 640, 480});
    owner_.Create();
    host_.RunUntilIdle();
  }

  // Runs `logic` in `dialog` with `script` playing it; what it closed with.
  int Run(const platform::DialogTemplate& dialog, platform::DialogLogic& logic,
          std::function<void(platform::HeadlessDialog&)> script) {
    host_.dialogScripts.push_back(std::move(script));
    const int result = app_.RunDialog(&owner_, dialog, logic);
    EXPECT_TRUE(host_.dialogScripts.empty()) << "the script never ran";
    return result;
  }

  // The colour a custom control shows inside its frame.
  static platform::Colour Shows(platform::HeadlessDialog& dialog, int id) {
    const platform::Bitmap painted = dialog.PaintControl(id);
    return painted.PixelAt(painted.Width() / 2, painted.Height() / 2);
  }

  platform::HeadlessHost& Host() { return host_; }

 private:
  class BareApp : public platform::Application {
   public:
    explicit BareApp(platform::Host& host) : Application(host, "Quivane") {}
    void InitMainWindow() override {}
  };

  platform::HeadlessHost host_;
  BareApp app_{host_};
  platform::Window owner_{app_, nullptr, "owner"};
};

}  // namespace quivane::testing
