#include "view/solve_clock.h"

#include <algorithm>
#include <cstdio>

#include "view/overlay_box.h"

namespace quivane {

using namespace platform;

namespace {

constexpr int kMargin = 4;

}  // namespace

std::string ClockText(std::int64_t ms) {
  ms = std::max<std::int64_t>(ms, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(ms / 60000),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms / 100 % 10));
  return text;
}

// Sized for the widest text up to 99:59.9, so that it never moves or grows while it runs and
// uncovers nothing of the view.
SolveClockWindow::SolveClockWindow(Window& view) : Window(view.App(), &view, "QuivaneClock") {
  Bitmap scratch(1, 1);
  DeviceContext dc(scratch);
  int widest = 0, highest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    std::string text = "00:00.0";
    for (char& c : text)
      if (c == '0') c = digit;
    const Rect covered = dc.TextOut({0, 0}, text);
    widest = std::max(widest, covered.Width());
    highest = std::max(highest, covered.Height());
  }
  width_ = widest + 2 * kMargin;
  height_ = highest + 2 * kMargin;
}

// As the solved banner: black on white with a black border.
void SolveClockWindow::Paint(DeviceContext& dc) {
  dc.SelectPen(Pen{Colour::Rgb(0, 0, 0)});
  dc.SelectBrush(Brush{Colour::Rgb(255, 255, 255)});
  dc.Rectangle(ClientRect());
  dc.TextOut({kMargin, kMargin}, text_);
}

long SolveClockWindow::HandleMessage(const Message& message) {
  if (message.id == WM_TIMER) {
    if (onTick) onTick();
    return 0;
  }
  if (PassMouseToParent(*this, message)) return 0;
  return Window::HandleMessage(message);
}

void SolveClockWindow::ShowTime(std::int64_t ms) {
  std::string text = ClockText(ms);
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate(true);
}

void SolveClockWindow::Tick(bool ticking) {
  if (ticking == ticking_) return;
  ticking_ = ticking && SetTimer(0, kTickMs);
  if (!ticking) KillTimer(0);
}

}  // namespace quivane
