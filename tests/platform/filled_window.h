#pragma once

// A window whose every paint fills it with one colour, for the tests of where pictures land.

#include "platform/window.h"

namespace quivane::platform::testing {

inline constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
inline constexpr Colour kRed = Colour::Rgb(255, 0, 0);
inline constexpr Colour kBlue = Colour::Rgb(0, 0, 255);

class FilledWindow : public Window {
 public:
  FilledWindow(Application& app, Window* parent, Colour colour)
      : Window(app, parent, "filled"), colour_(colour) {}
  void Paint(DeviceContext& dc) override { dc.FillRect(ClientRect(), {colour_}); }

 private:
  Colour colour_;
};

}  // namespace quivane::platform::testing
