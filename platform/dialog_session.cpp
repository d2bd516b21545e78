#include "platform/dialog_session.h"

#include <string>

#include "platform/application.h"

namespace quivane::platform {

DialogSession::DialogSession(Application& app, const Window* owner, const DialogTemplate& dialog,
                             DialogLogic& logic)
    : app_(app), owner_(owner), template_(dialog), logic_(logic) {}

const ControlTemplate* DialogSession::Find(int id) const {
  for (const ControlTemplate& control : template_.controls)
    if (control.id == id) return &control;
  return nullptr;
}

Rect DialogSession::PixelRect(const ControlTemplate& control, const DialogUnits& units) {
  Rect r = units.ToPixels(control.x, control.y, control.cx, control.cy);
  if (control.kind == ControlKind::Icon) {
    r.right = r.left + kIconSize;
    r.bottom = r.top + kIconSize;
  }
  return r;
}

Rect DialogSession::PixelRect(const DialogTemplate& dialog, const DialogUnits& units) {
  return {units.X(dialog.x), units.Y(dialog.y), units.X(dialog.x) + units.X(dialog.cx),
          units.Y(dialog.y) + units.Y(dialog.cy)};
}

// Closing waits for the handler that ended it, and for the ones it runs inside of. A program
// whose loop ended meanwhile (a quit delivered by a box's pump, an end from outside) has ended
// the dialog's loop too.
template <typename Call>
void DialogSession::Handle(Call call) {
  if (ended_) return;
  ++handling_;
  call();
  --handling_;
  if (!ended_ && app_.QuitRequested()) {
    ended_ = true;
    result_ = kCancelId;
  }
  if (handling_ == 0 && ended_ && !closed_) {
    closed_ = true;
    Close();
  }
}

void DialogSession::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  if (handling_ == 0 && !closed_) {
    closed_ = true;
    Close();
  }
}

Answer DialogSession::MessageBox(std::string_view text, Buttons buttons, Icon icon) {
  MessageBoxRequest request{owner_, std::string(text), app_.Name(), buttons, icon};
  request.ownerDialog = std::string(template_.name);
  return app_.ShowMessageBox(request);
}

void DialogSession::Init() {
  Handle([&] { logic_.Init(*this); });
}

void DialogSession::ButtonClicked(int id) {
  Handle([&] {
    logic_.Command(*this, id, kButtonClicked);
    const ControlTemplate* button = Find(id);
    const bool closes = button != nullptr && button->kind == ControlKind::PushButton &&
                        (id == kOkId || id == kCancelId);
    if (closes && !ended_) EndDialog(id);
  });
}

void DialogSession::CustomPressed(int id) {
  const ControlTemplate* control = Find(id);
  if (control == nullptr) return;
  Handle([&] { logic_.Command(*this, id, control->pressCode); });
}

void DialogSession::Cancelled() {
  Handle([&] {
    logic_.Command(*this, kCancelId, kButtonClicked);
    if (!ended_) EndDialog(kCancelId);
  });
}

void DialogSession::Scrolled(int id, ScrollAction action, int thumb) {
  Handle([&] { logic_.Scroll(*this, id, action, thumb); });
}

void DialogSession::Paint(int id, DeviceContext& dc, const Rect& area) {
  logic_.PaintControl(id, dc, area);
}

void DialogSession::TakenAway() {
  if (ended_) return;
  EndDialog(kCancelId);
}

}  // namespace quivane::platform
