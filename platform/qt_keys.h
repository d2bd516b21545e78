#pragma once

// Qt's key presses as the window messages the program handles.

#include <QString>
#include <Qt>
#include <vector>

#include "platform/menu.h"
#include "platform/messages.h"

namespace quivane::platform {

// The key-down of a key the program knows, then the character of a plain ASCII key. The Menu
// key and Shift+F10 ask for the context menu instead, and are no key-down. With Alt
// held the key-down is a system key-down and there is no character: Alt chords belong to the
// menus and never reach a window as keys. The logo key gives no character either.
std::vector<Message> KeyPressMessages(int key, Qt::KeyboardModifiers modifiers,
                                      const QString& text);

// The virtual key of a Qt key, 0 for one the program does not know; and the modifiers an
// accelerator is matched against (the keypad and the logo key are not among them).
unsigned VirtualKeyOf(int key);
KeyModifiers AcceleratorModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace quivane::platform
