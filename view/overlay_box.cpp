/*
 * Measures and draws a bordered box of text lines, and hands a child window's mouse messages to
 * its parent. The constructor measures the lines once and Paint steps down by that stored line
 * height, so the area passed to Paint should be Width by Height for the text to fit.
 */
#include "view/overlay_box.h"

#include <algorithm>
#include <utility>

namespace quivane {

using namespace platform;

namespace {

constexpr int kMargin = 4;

}  // namespace

TextBox::TextBox(std::vector<std::string> lines) : lines_(std::move(lines)) {
  Bitmap scratch(1, 1);
  DeviceContext dc(scratch);
  int widest = 0;
  for (const std::string& line : lines_) {
    const Rect covered = dc.TextOut({0, 0}, line);
    widest = std::max(widest, covered.Width());
    lineHeight_ = std::max(lineHeight_, covered.Height());
  }
  width_ = widest + 2 * kMargin;
  // The tallest line sets the height of every row: three lines, the tallest 16, give 3 * 16 + 8 =
  // 56.
  height_ = lineHeight_ * static_cast<int>(lines_.size()) + 2 * kMargin;
}

void TextBox::Paint(DeviceContext& dc, const Rect& area) const {
  dc.SelectPen(Pen{Colour::Rgb(0, 0, 0)});
  dc.SelectBrush(Brush{Colour::Rgb(255, 255, 255)});
  dc.Rectangle(area);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    dc.TextOut({area.left + kMargin, area.top + kMargin + lineHeight_ * static_cast<int>(i)},
               lines_[i]);
}

bool PassMouseToParent(Window& child, const Message& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      if (Window* parent = child.Parent())
        parent->Send(message.id, message.wParam,
                     PackPoint(child.Bounds().left + LowWord(message.lParam),
                               child.Bounds().top + HighWord(message.lParam)));
      // Reported as handled even without a parent.
      return true;
    default:
      return false;
  }
}

}  // namespace quivane
