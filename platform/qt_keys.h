#pragma once

// Qt's key presses as the window messages the program handles.

#include <QString>
#include <Qt>
#include <vector>

#include "platform/messages.h"

namespace quivane::platform {

// The key-down of a key the program knows, then the character of a plain ASCII key. With Alt
// held the key-down is a system key-down and there is no character: Alt chords belong to the
// menus and never reach a window as keys. The logo key gives no character either.
std::vector<Message> KeyPressMessages(int key, Qt::KeyboardModifiers modifiers,
                                      const QString& text);

}  // namespace quivane::platform
