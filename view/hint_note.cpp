#include "view/hint_note.h"

#include <algorithm>
#include <utility>

namespace quivane {

using namespace platform;

namespace {

constexpr int kMargin = 4;

}  // namespace

// Measured with the font the paint uses, on a picture of its own.
HintNote::HintNote(Window& view, std::vector<std::string> lines, std::function<void()> due)
    : Window(view.App(), &view, "QuivaneHint"), lines_(std::move(lines)), due_(std::move(due)) {
  Bitmap scratch(1, 1);
  DeviceContext dc(scratch);
  int widest = 0;
  for (const std::string& line : lines_) {
    const Rect covered = dc.TextOut({0, 0}, line);
    widest = std::max(widest, covered.Width());
    lineHeight_ = std::max(lineHeight_, covered.Height());
  }
  width_ = widest + 2 * kMargin;
  height_ = lineHeight_ * static_cast<int>(lines_.size()) + 2 * kMargin;
}

// Without a timer the note stays till the next turn or change of the cube.
void HintNote::SetupWindow() {
  SetTimer(0, kHintNoteMs);
}

// Black on white with a black border, as the view's own texts and the solved banner are.
void HintNote::Paint(DeviceContext& dc) {
  dc.SelectPen(Pen{Colour::Rgb(0, 0, 0)});
  dc.SelectBrush(Brush{Colour::Rgb(255, 255, 255)});
  dc.Rectangle(ClientRect());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    dc.TextOut({kMargin, kMargin + lineHeight_ * static_cast<int>(i)}, lines_[i]);
}

long HintNote::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_TIMER:
      KillTimer(0);
      if (due_) std::exchange(due_, nullptr)();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      if (Window* view = Parent())
        return view->Send(message.id, message.wParam,
                          PackPoint(Bounds().left + LowWord(message.lParam),
                                    Bounds().top + HighWord(message.lParam)));
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

}  // namespace quivane
