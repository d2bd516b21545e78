#pragma once

// A top-level window with a title, an optional menu bar, and a client window that fills the
// rest. Closing it asks the client; the menu's commands go to the client.

#include <functional>
#include <memory>

#include "platform/menu.h"
#include "platform/window.h"

namespace quivane::platform {

enum class FrameState { Normal, Minimised, Maximised };

class FrameWindow : public Window {
 public:
  FrameWindow(Application& app, std::string title, std::unique_ptr<Window> client);
  ~FrameWindow() override;

  Window& Client() { return *client_; }
  bool CanClose() override { return client_->CanClose(); }
  bool HasSurface() const override { return false; }  // the menu bar and the client cover it
  long HandleMessage(const Message& message) override;

  // Given before the frame is created; the host shows it as the frame's menu bar.
  void SetMenu(const Menu& menu) { menu_ = &menu; }
  const Menu* GetMenu() const { return menu_; }
  // An item of the menu was chosen: WM_COMMAND with its id is posted to the client. False, and
  // nothing posted, for an id the menu does not have or while the frame is not on screen.
  bool ChooseMenuItem(unsigned id);

  // The client's place: the frame's area below the menu bar.
  Rect ClientArea() const;
  // For hosts: the menu bar's height, taken from the top of the frame's area.
  void HostMenuBarHeight(int height);
  int MenuBarHeight() const { return menuBarHeight_; }

  // For hosts: the frame's outer rectangle on the screen and its state changed.
  void HostPlacement(const Rect& outer, FrameState state);
  std::function<void(const Rect& outer, FrameState state)> onPlacement;

 private:
  std::unique_ptr<Window> client_;
  const Menu* menu_ = nullptr;
  int menuBarHeight_ = 0;
};

}  // namespace quivane::platform
