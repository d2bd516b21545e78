#pragma once

// A hint told over the cube view for a moment: a few lines in the style of the solved banner, in
// a child window of the view's own, so that the view's paints stay as they are. Its one timer
// runs only while it stands; when it falls due the note tells its owner, which takes it away.

#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "view/overlay_box.h"

namespace quivane {

constexpr int kHintNoteMs = 2000;

class HintNote : public platform::Window {
 public:
  HintNote(platform::Window& view, std::vector<std::string> lines, std::function<void()> due);

  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  // A click on the note is a click on the cube under it; the timer tells the owner once.
  long HandleMessage(const platform::Message& message) override;

  const std::vector<std::string>& Lines() const { return box_.Lines(); }
  int Width() const { return box_.Width(); }
  int Height() const { return box_.Height(); }

 private:
  TextBox box_;
  std::function<void()> due_;
};

}  // namespace quivane
