#pragma once

// The end of a solve, told over the cube view: "完成", the solve's turns and time, and whether
// it was assisted. A child window of the view's own, so that the view's paints and pictures stay
// as they are; it paints when it appears and has no timer, so it wakes nothing while it stands.

#include <cstdint>
#include <string>
#include <vector>

#include "game/solve_tracker.h"
#include "platform/window.h"
#include "view/overlay_box.h"

namespace quivane {

// A solve's time as m:ss.cc.
std::string SolveTimeText(std::int64_t ms);
// The banner's lines in the language spoken.
std::vector<std::string> BannerLines(const SolveRecord& solve);

class SolvedBanner : public platform::Window {
 public:
  SolvedBanner(platform::Window& view, const SolveRecord& solve);

  void Paint(platform::DeviceContext& dc) override;
  // A click on the banner is a click on the cube under it.
  long HandleMessage(const platform::Message& message) override;

  const std::vector<std::string>& Lines() const { return box_.Lines(); }
  int Width() const { return box_.Width(); }
  int Height() const { return box_.Height(); }

 private:
  TextBox box_;
};

}  // namespace quivane
