/*
 * Keeps a client window filling the frame below the menu bar, placed through ClientArea on each
 * size message or changed bar height, and passes it menu commands and the question of closing.
 */
#include "platform/frame_window.h"

#include <algorithm>

#include "platform/application.h"

namespace quivane::platform {

FrameWindow::FrameWindow(Application& app, std::string title, std::unique_ptr<Window> client)
    : Window(app, nullptr, std::move(title)), client_(std::move(client)) {
  client_->SetParent(this);
}

// The client goes first, while its frame still exists.
FrameWindow::~FrameWindow() {
  client_.reset();
}

long FrameWindow::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE:
      client_->MoveWindow(ClientArea());
      return 0;
    case WM_CLOSE:
      // A refusal also returns 0, so the base class never sees the close message.
      if (CanClose()) {
        Destroy();
        App().PostQuit(0);
      }
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

bool FrameWindow::ChooseMenuItem(unsigned id) {
  if (!IsCreated() || menu_ == nullptr || !menu_->HasCommand(id)) return false;
  client_->Post(WM_COMMAND, id);
  return true;
}

Rect FrameWindow::ClientArea() const {
  const Rect all = ClientRect();
  // Stops at the bottom edge: a bar of 30 over an area from 0 to 20 gives top 20, an empty area
  // instead of a negative height.
  return {all.left, std::min(all.top + menuBarHeight_, all.bottom), all.right, all.bottom};
}

void FrameWindow::HostMenuBarHeight(int height) {
  if (height == menuBarHeight_) return;
  menuBarHeight_ = height;
  // Before creation the height is only stored, for later ClientArea calls.
  if (IsCreated()) client_->MoveWindow(ClientArea());
}

void FrameWindow::HostPlacement(const Rect& outer, FrameState state) {
  if (onPlacement) onPlacement(outer, state);
}

}  // namespace quivane::platform
