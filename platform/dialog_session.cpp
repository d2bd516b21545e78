/*
 * Runs an open dialog apart from the host that draws it: it places the template's controls in
 * pixels, works out where the keyboard goes next, and passes events to the logic. Handlers run
 * through Handle, which drops an event once the dialog has ended, counts the handlers under way
 * and calls Close when the outermost one returns. EndDialog called from inside a handler therefore
 * only records the result, and the handler finishes while the dialog is still up. The focus
 * methods work on template indices and change nothing; the caller moves the focus or checks the
 * button.
 */
#include "platform/dialog_session.h"

#include <algorithm>
#include <string>
#include <vector>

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

// An icon's cx and cy in the template have no effect: with its left edge at 10 pixels, its right
// edge is 42.
Rect DialogSession::PixelRect(const ControlTemplate& control, const DialogUnits& units) {
  Rect r = units.ToPixels(control.x, control.y, control.cx, control.cy);
  if (control.kind == ControlKind::Icon) {
    r.right = r.left + kIconSize;
    r.bottom = r.top + kIconSize;
  }
  return r;
}

// Position and size are converted apart and then added, so the width is units.X(cx) wherever the
// dialog stands.
Rect DialogSession::PixelRect(const DialogTemplate& dialog, const DialogUnits& units) {
  return {units.X(dialog.x), units.Y(dialog.y), units.X(dialog.x) + units.X(dialog.cx),
          units.Y(dialog.y) + units.Y(dialog.cy)};
}

namespace {

// The range check lets the loops below look one past the last control without a test of their own.
bool IsRadio(const DialogTemplate& dialog, std::size_t index) {
  return index < dialog.controls.size() && dialog.controls[index].kind == ControlKind::RadioButton;
}

// The first control of the stop `index` belongs to, or nullopt when it belongs to none.
std::optional<std::size_t> StopOf(const DialogTemplate& dialog, std::size_t index) {
  if (index >= dialog.controls.size()) return std::nullopt;
  const ControlTemplate& control = dialog.controls[index];
  // Radio buttons count whether or not they are marked as tab stops. With a run at 3, 4 and 5,
  // index 5 walks back to 3.
  if (control.kind == ControlKind::RadioButton) {
    while (index > 0 && IsRadio(dialog, index - 1)) --index;
    return index;
  }
  // A push button needs no mark; other kinds need both the mark and a kind that takes the focus,
  // so a marked custom control is still no stop.
  const bool stop = control.kind == ControlKind::PushButton ||
                    (control.tabStop && DialogSession::TakesFocus(control.kind));
  return stop ? std::optional<std::size_t>(index) : std::nullopt;
}

// The first control of every stop, in order.
std::vector<std::size_t> Stops(const DialogTemplate& dialog) {
  std::vector<std::size_t> stops;
  // A control heads a stop when StopOf returns its own index, so a run at 3 to 5 adds only 3. The
  // indices come out ascending, which the binary search in NextStop needs.
  for (std::size_t i = 0; i < dialog.controls.size(); ++i)
    if (StopOf(dialog, i) == i) stops.push_back(i);
  return stops;
}

}  // namespace

bool DialogSession::TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::HorizontalScrollBar:
      return true;
    default:
      return false;
  }
}

std::optional<std::size_t> DialogSession::NextStop(std::optional<std::size_t> from,
                                                   bool forward) const {
  const std::vector<std::size_t> stops = Stops(template_);
  if (stops.empty()) return std::nullopt;
  // Where `from` stands among the stops: on one, or between two.
  const std::optional<std::size_t> on = from ? StopOf(template_, *from) : std::nullopt;
  std::size_t next = 0;
  if (on) {
    // The search succeeds, because StopOf returns only indices that Stops has collected too.
    const std::size_t at =
        static_cast<std::size_t>(std::find(stops.begin(), stops.end(), *on) - stops.begin());
    // The size is added before 1 is taken away so that the unsigned value cannot wrap below zero:
    // back from 0 of 3 stops is (0 + 2) % 3, the last one.
    next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
  } else if (from) {
    // The focus is on a control that is no stop. With stops 1, 3 and 6 and the focus at 4, this
    // finds 6: forward goes there, backward to 3.
    const auto after = std::upper_bound(stops.begin(), stops.end(), *from);
    if (forward) {
      next = after == stops.end() ? 0 : static_cast<std::size_t>(after - stops.begin());
    } else {
      next = after == stops.begin() ? stops.size() - 1
                                    : static_cast<std::size_t>(after - stops.begin()) - 1;
    }
  } else {
    next = forward ? 0 : stops.size() - 1;
  }
  const std::size_t first = stops[next];
  if (!IsRadio(template_, first)) return first;
  for (std::size_t i = first; IsRadio(template_, i); ++i)
    if (IsChecked(template_.controls[i].id)) return i;
  return first;
}

std::optional<std::size_t> DialogSession::RadioStep(std::size_t from, bool forward) const {
  if (!IsRadio(template_, from)) return std::nullopt;
  std::size_t first = from;
  while (first > 0 && IsRadio(template_, first - 1)) --first;
  std::size_t last = from;
  while (IsRadio(template_, last + 1)) ++last;
  // In a run at 3 to 5, forward from 5 gives 3 and backward from 3 gives 5. A lone radio button
  // gives itself.
  if (forward) return from == last ? first : from + 1;
  return from == first ? last : from - 1;
}

// Closing waits for the handler that ended it, and for the ones it runs inside of. A program
// whose loop ended meanwhile (a quit delivered by a box's pump, an end from outside) has ended
// the dialog's loop too.
template <typename Call>
void DialogSession::Handle(Call call) {
  if (ended_) return;
  // An event delivered by a box's pump enters here again at depth 2. When it returns the count is
  // still 1, so Close is left to the outer handler.
  ++handling_;
  call();
  --handling_;
  // A result the handler set itself stands; only a dialog still open takes Cancel from the quit.
  if (!ended_ && app_.QuitRequested()) {
    ended_ = true;
    result_ = kCancelId;
  }
  if (handling_ == 0 && ended_ && !closed_) {
    // Set before the call, so that coming back here or to EndDialog from Close cannot close a
    // second time.
    closed_ = true;
    Close();
  }
}

// Closes at once when no handler is running. Otherwise the outermost Handle closes, and a further
// call before then replaces the result.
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

std::optional<unsigned> DialogSession::ShowContextMenu(int id, Point at,
                                                       std::span<const ContextMenuEntry> items) {
  if (app_.EndingFromOutside()) return std::nullopt;
  const std::optional<unsigned> chosen = app_.RunModal([&] { return ShowMenu(id, at, items); });
  if (app_.EndingFromOutside()) return std::nullopt;
  return chosen;
}

void DialogSession::Init() {
  Handle([&] { logic_.Init(*this); });
}

void DialogSession::ButtonClicked(int id) {
  Handle([&] {
    logic_.Command(*this, id, kButtonClicked);
    const ControlTemplate* button = Find(id);
    // The kind is tested as well as the id, so a check box that carries the OK id does not close
    // the dialog.
    const bool closes = button != nullptr && button->kind == ControlKind::PushButton &&
                        (id == kOkId || id == kCancelId);
    // This runs inside Handle, so it only marks the end; Close follows when Handle unwinds.
    if (closes && !ended_) EndDialog(id);
  });
}

void DialogSession::CustomPressed(int id) {
  // The template supplies the code to send, so an id it does not hold is dropped here, while
  // ButtonClicked still passes one to the logic.
  const ControlTemplate* control = Find(id);
  if (control == nullptr) return;
  Handle([&] { logic_.Command(*this, id, control->pressCode); });
}

void DialogSession::CustomRightPressed(int id, Point at) {
  const ControlTemplate* control = Find(id);
  if (control == nullptr || control->kind != ControlKind::Custom) return;
  Handle([&] { logic_.RightPressed(*this, id, at); });
}

std::string DialogSession::ToolTip(int id, Point at) const {
  if (ended_) return {};
  return logic_.ToolTipAt(id, at);
}

// The id is not looked up, so this works for a dialog without a Cancel button.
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
  // Keeps the result of a dialog that has already ended but still waits for its handler to return.
  if (ended_) return;
  EndDialog(kCancelId);
}

}  // namespace quivane::platform
