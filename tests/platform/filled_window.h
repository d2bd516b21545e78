#pragma once

// A window whose every paint fills it with one colour, for the tests of where pictures land.

#include <functional>
#include <string>
#include <utility>

#include "platform/window.h"

namespace quivane::platform::testing {

inline constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
inline constexpr Colour kRed = Colour::Rgb(255, 0, 0);
inline constexpr Colour kBlue = Colour::Rgb(0, 0, 255);

class FilledWindow : public Window {
 public:
  FilledWindow(Application& app, Window* parent, Colour colour, std::string title = "filled")
      : Window(app, parent, std::move(title)), colour_(colour) {}
  void Paint(DeviceContext& dc) override {
    dc.FillRect(ClientRect(), {colour_});
    if (afterPaint) afterPaint();
  }

  // Runs at the end of each paint, as the game's view tells its frame to redraw a meter.
  std::function<void()> afterPaint;

 private:
  Colour colour_;
};

}  // namespace quivane::platform::testing
