#pragma once

// What the small windows over the cube view share: lines of text in a box, black on white with a
// black border as the view's own texts are, and clicks passed on to the cube under them.

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/window.h"

namespace quivane {

class TextBox {
 public:
  // Measured with the font the paint uses, on a picture of its own.
  explicit TextBox(std::vector<std::string> lines);

  const std::vector<std::string>& Lines() const { return lines_; }
  // Its size for its lines, with a margin.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Paint(platform::DeviceContext& dc, const platform::Rect& area) const;

 private:
  std::vector<std::string> lines_;
  int lineHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// A click or move of the mouse over `child` goes to its parent, at the same point of the
// parent's: true when `message` was one.
bool PassMouseToParent(platform::Window& child, const platform::Message& message);

}  // namespace quivane
