#include "view/hint_note.h"

#include <utility>

namespace quivane {

using namespace platform;

HintNote::HintNote(Window& view, std::vector<std::string> lines, std::function<void()> due)
    : Window(view.App(), &view, "QuivaneHint"), box_(std::move(lines)), due_(std::move(due)) {}

// Without a timer the note stays till the next turn or change of the cube.
void HintNote::SetupWindow() {
  SetTimer(0, kHintNoteMs);
}

void HintNote::Paint(DeviceContext& dc) {
  box_.Paint(dc, ClientRect());
}

long HintNote::HandleMessage(const Message& message) {
  if (PassMouseToParent(*this, message)) return 0;
  switch (message.id) {
    case WM_TIMER:
      KillTimer(0);
      if (due_) std::exchange(due_, nullptr)();
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

}  // namespace quivane
