#pragma once

// The running time of the player's solve, over the cube view: a child window of the view's own,
// so that the view's paints and pictures stay as they are. It ticks only while a solve runs and
// the view is not paused; stopped, it wakes nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window.h"

namespace quivane {

// A running time as m:ss.c.
std::string ClockText(std::int64_t ms);

class SolveClockWindow : public platform::Window {
 public:
  // Its beat: at most ten times a second.
  static constexpr int kTickMs = 100;

  explicit SolveClockWindow(platform::Window& view);

  void Paint(platform::DeviceContext& dc) override;
  // Its beat goes to `onTick`; a click on it is a click on the cube under it.
  long HandleMessage(const platform::Message& message) override;

  // Shows `ms`, painting again only when the text changes.
  void ShowTime(std::int64_t ms);
  // Starts or stops its timer.
  void Tick(bool ticking);
  bool Ticking() const { return ticking_; }
  const std::string& Text() const { return text_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  std::function<void()> onTick;

 private:
  std::string text_ = ClockText(0);
  bool ticking_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace quivane
