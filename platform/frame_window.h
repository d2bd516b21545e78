#pragma once

// A top-level window with a title whose client window fills it. Closing it asks the client.

#include <functional>
#include <memory>

#include "platform/window.h"

namespace quivane::platform {

enum class FrameState { Normal, Minimised, Maximised };

class FrameWindow : public Window {
 public:
  FrameWindow(Application& app, std::string title, std::unique_ptr<Window> client);
  ~FrameWindow() override;

  Window& Client() { return *client_; }
  bool CanClose() override { return client_->CanClose(); }
  long HandleMessage(const Message& message) override;

  // For hosts: the frame's outer rectangle on the screen and its state changed.
  void HostPlacement(const Rect& outer, FrameState state);
  std::function<void(const Rect& outer, FrameState state)> onPlacement;

 private:
  std::unique_ptr<Window> client_;
};

}  // namespace quivane::platform
