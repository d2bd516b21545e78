#pragma once

// A dialog from its template as a real modal QDialog: the controls at their places in pixels,
// in the dialog font, their clicks, presses and scroll actions passed to the dialog's logic.
// While it is open, Qt's event loop runs, and with it the program's pump.

#include <QDialog>
#include <QPointer>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

namespace quivane::platform {

class Application;
class Window;

// The dialogs open on screen, the innermost last.
class QtDialogs {
 public:
  // Builds the dialog, runs its logic's Init and, unless that ended it, shows it modally until
  // it closes; what closed it. It is placed at the template's place from the owner's client
  // area, kept on the screen. It has no Qt parent, so that nothing the pump does while it is
  // open can delete it under a handler; an owner that goes closes it with Cancel.
  int Run(Application& app, const Window* owner, const DialogTemplate& dialog, DialogLogic& logic);
  // The innermost open dialog built from the template named `name`, or nullptr: the parent of
  // the boxes it owns.
  QDialog* Find(std::string_view name) const;

 private:
  std::vector<QPointer<QDialog>> open_;
};

// The widget made for the template's control at `index`, in a dialog built here; nullptr if
// there is none.
QWidget* ControlWidget(const QDialog& dialog, std::size_t index);

}  // namespace quivane::platform
