#pragma once

// A message box as a modal QMessageBox. While it is open, Qt's event loop runs, and with it the
// program's pump.

#include <QWidget>

#include "platform/message_box.h"

namespace quivane::platform {

// `owner` is the top-level widget the box belongs to, or nullptr. A box whose modal loop is
// ended from outside, or whose owner goes while it is open, gives its escape answer.
Answer ShowQtMessageBox(const MessageBoxRequest& request, QWidget* owner);

}  // namespace quivane::platform
