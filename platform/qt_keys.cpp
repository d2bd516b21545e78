/*
 * Turns one Qt key press into the window messages that stand for it. KeyPressMessages asks
 * VirtualKeyOf for the key and AcceleratorModifiers for the held modifiers, first to see whether
 * the press opens the context menu, then builds at most a key-down followed by a character. No
 * state is kept between presses.
 */
#include "platform/qt_keys.h"

namespace quivane::platform {

unsigned VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_F1:
      return VK_F1;
    case Qt::Key_F10:
      return VK_F10;
    case Qt::Key_Menu:
      return VK_APPS;
    default:
      // Qt's codes for these keys are their ASCII codes, as the virtual keys are, so Key_A passes
      // through as 0x41.
      if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey);
      return 0;
  }
}

KeyModifiers AcceleratorModifiers(Qt::KeyboardModifiers modifiers) {
  KeyModifiers held = KeyModifiers::None;
  if (modifiers.testFlag(Qt::ShiftModifier)) held = held | KeyModifiers::Shift;
  if (modifiers.testFlag(Qt::ControlModifier)) held = held | KeyModifiers::Control;
  if (modifiers.testFlag(Qt::AltModifier)) held = held | KeyModifiers::Alt;
  return held;
}

std::vector<Message> KeyPressMessages(int key, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
  std::vector<Message> messages;
  if (OpensContextMenu(VirtualKeyOf(key), AcceleratorModifiers(modifiers)))
    return {{WM_CONTEXTMENU, 0, kFromKeyboard}};
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  // A key without a virtual key, such as plus, can still give its character below.
  if (const unsigned vk = VirtualKeyOf(key))
    messages.push_back({alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk});
  if (alt || modifiers.testFlag(Qt::MetaModifier)) return messages;
  // Code 1 gives no character, 8 (backspace) does.
  if (text.size() == 1 && text[0].unicode() < 0x80 && text[0].unicode() >= 8)
    messages.push_back({WM_CHAR, text[0].unicode()});
  return messages;
}

}  // namespace quivane::platform
