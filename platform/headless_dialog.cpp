/*
 * Plays a modal dialog with no screen: calls that stand for the player's actions change the marks,
 * bars and focus kept here, then hand the event to the session's handlers such as ButtonClicked
 * and Scrolled. The state changes first, so dialog logic that reads a mark or a bar's position
 * back from its handler finds the new value; a thumb still being dragged is the exception. Player
 * actions throw once the dialog has ended, while the setters and getters the logic uses make no
 * such check. Arrow keys and Space go through Scroll and Click, so keyboard and mouse share one
 * path.
 */
#include "platform/headless_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/application.h"
#include "platform/headless_host.h"

namespace quivane::platform {

namespace {

constexpr int kLineStep = 1;
constexpr int kPageStep = 10;

bool HasMark(ControlKind kind) {
  return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

}  // namespace

// Each control with a mark and each scroll bar gets its entry here. IsChecked and BarOf rely on
// that: once the kind is checked, their `at` finds an entry.
HeadlessDialog::HeadlessDialog(HeadlessHost& host, Application& app, const Window* owner,
                               const DialogTemplate& dialog, DialogLogic& logic)
    : DialogSession(app, owner, dialog, logic), host_(host), app_(app) {
  for (const ControlTemplate& control : dialog.controls) {
    if (HasMark(control.kind)) checked_[control.id] = false;
    if (control.kind == ControlKind::HorizontalScrollBar) bars_[control.id] = Bar{};
  }
}

const ControlTemplate& HeadlessDialog::Control(int id) const {
  const ControlTemplate* control = Find(id);
  if (control == nullptr)
    throw std::out_of_range("dialog " + std::string(Template().name) + " has no control " +
                            std::to_string(id));
  return *control;
}

// The id is looked up before the kind is compared, so an unknown id throws out_of_range and a
// control of another kind invalid_argument. Several callers want only this check and drop the
// result.
const ControlTemplate& HeadlessDialog::Control(int id, ControlKind kind) const {
  const ControlTemplate& control = Control(id);
  if (control.kind != kind)
    throw std::invalid_argument("control " + std::to_string(id) + " cannot be used so");
  return control;
}

HeadlessDialog::Bar& HeadlessDialog::BarOf(int id) {
  Control(id, ControlKind::HorizontalScrollBar);
  return bars_.at(id);
}

const HeadlessDialog::Bar& HeadlessDialog::BarOf(int id) const {
  Control(id, ControlKind::HorizontalScrollBar);
  return bars_.at(id);
}

void HeadlessDialog::MustBeOpen() const {
  if (Ended()) throw std::logic_error("the dialog has closed");
}

// Sets this one mark and nothing else: unlike Click, it neither clears the other radio buttons nor
// tells the logic.
void HeadlessDialog::SetChecked(int id, bool checked) {
  if (!HasMark(Control(id).kind))
    throw std::invalid_argument("control " + std::to_string(id) + " has no mark");
  checked_[id] = checked;
}

bool HeadlessDialog::IsChecked(int id) const {
  if (!HasMark(Control(id).kind))
    throw std::invalid_argument("control " + std::to_string(id) + " has no mark");
  return checked_.at(id);
}

void HeadlessDialog::SetScrollRange(int id, int min, int max) {
  Bar& bar = BarOf(id);
  bar.min = min;
  // std::clamp needs its lower bound not above its upper one, so a max below min is raised to min:
  // a range of 5 to 3 becomes 5 to 5, and the position 5. The logic gets no Scrolled for a
  // position moved this way.
  bar.max = std::max(min, max);
  bar.position = std::clamp(bar.position, bar.min, bar.max);
}

void HeadlessDialog::SetScrollPosition(int id, int position) {
  Bar& bar = BarOf(id);
  bar.position = std::clamp(position, bar.min, bar.max);
}

int HeadlessDialog::ScrollPosition(int id) const {
  return BarOf(id).position;
}

void HeadlessDialog::InvalidateControl(int id) {
  // Called for its check alone: an unknown id throws before it is counted.
  Control(id);
  ++invalidations_[id];
}

void HeadlessDialog::Click(int id) {
  MustBeOpen();
  const ControlTemplate& control = Control(id);
  // The index is the distance from the first control, which needs Control to return a reference
  // into the template's own array, not to a copy. Focus moves before the logic hears of the click.
  if (TakesFocus(control.kind))
    FocusOn(static_cast<std::size_t>(&control - Template().controls.data()));
  switch (control.kind) {
    case ControlKind::PushButton:
      ButtonClicked(id);
      return;
    case ControlKind::RadioButton:
      // Check boxes share this map, so the kind is tested to leave them alone. One pass both
      // selects and clears: with radio buttons 10 and 11, a click on 11 sets 10 to false and 11 to
      // true.
      for (auto& [other, checked] : checked_)
        if (Control(other).kind == ControlKind::RadioButton) checked = other == id;
      ButtonClicked(id);
      return;
    case ControlKind::CheckBox:
      checked_[id] = !checked_[id];
      ButtonClicked(id);
      return;
    case ControlKind::Custom:
      CustomPressed(id);
      return;
    case ControlKind::HorizontalScrollBar:
      throw std::invalid_argument("a scroll bar is used with Scroll and DragThumb");
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::LabelCentre:
    case ControlKind::Icon:
      return;
  }
}

void HeadlessDialog::Scroll(int id, ScrollAction action) {
  MustBeOpen();
  Bar& bar = BarOf(id);
  int to = bar.position;
  switch (action) {
    case ScrollAction::LineLeft:
      to -= kLineStep;
      break;
    case ScrollAction::LineRight:
      to += kLineStep;
      break;
    case ScrollAction::PageLeft:
      to -= kPageStep;
      break;
    case ScrollAction::PageRight:
      to += kPageStep;
      break;
    case ScrollAction::Left:
      to = bar.min;
      break;
    case ScrollAction::Right:
      to = bar.max;
      break;
    case ScrollAction::ThumbTrack:
    case ScrollAction::ThumbPosition:
    case ScrollAction::EndScroll:
      throw std::invalid_argument("the thumb is dragged with DragThumb and ReleaseThumb");
  }
  // With a range of 0 to 25 and the bar at 20, PageRight asks for 30 and gets 25. The logic is
  // told even when the bar was at its end already and did not move.
  bar.position = std::clamp(to, bar.min, bar.max);
  Scrolled(id, action, bar.position);
  Scrolled(id, ScrollAction::EndScroll, bar.position);
}

void HeadlessDialog::DragThumb(int id, int position, bool release) {
  MustBeOpen();
  Bar& bar = BarOf(id);
  // The thumb is kept apart from the position. With a range of 0 to 10 and the bar at 3, a drag to
  // 15 reports 10 while ScrollPosition still gives 3; ReleaseThumb then moves the bar to 10.
  bar.thumb = std::clamp(position, bar.min, bar.max);
  Scrolled(id, ScrollAction::ThumbTrack, *bar.thumb);
  if (release) ReleaseThumb(id);
}

void HeadlessDialog::ReleaseThumb(int id) {
  MustBeOpen();
  Bar& bar = BarOf(id);
  if (!bar.thumb) throw std::logic_error("no thumb is being dragged");
  // Clamped again because the logic may have changed the range since the drag. The thumb is
  // cleared before the logic is told, so a second release without a new drag throws.
  bar.position = std::clamp(*bar.thumb, bar.min, bar.max);
  bar.thumb.reset();
  Scrolled(id, ScrollAction::ThumbPosition, bar.position);
  Scrolled(id, ScrollAction::EndScroll, bar.position);
}

std::optional<std::size_t> HeadlessDialog::FocusIndex() const {
  // The fallback is worked out on each call and not stored; it is empty when the dialog has no
  // stop.
  return focus_ ? focus_ : NextStop(std::nullopt, true);
}

std::optional<int> HeadlessDialog::Focused() const {
  const std::optional<std::size_t> index = FocusIndex();
  if (!index) return std::nullopt;
  return Template().controls[*index].id;
}

void HeadlessDialog::Press(DialogKey key) {
  MustBeOpen();
  const std::optional<std::size_t> focus = FocusIndex();
  const ControlTemplate* focused = focus ? &Template().controls[*focus] : nullptr;
  switch (key) {
    case DialogKey::Tab:
    case DialogKey::ShiftTab:
      if (const auto to = NextStop(focus, key == DialogKey::Tab)) FocusOn(*to);
      return;
    case DialogKey::Left:
    case DialogKey::Right:
    case DialogKey::Up:
    case DialogKey::Down: {
      if (focused == nullptr) return;
      const bool forward = key == DialogKey::Right || key == DialogKey::Down;
      if (focused->kind == ControlKind::HorizontalScrollBar)
        return Scroll(focused->id, forward ? ScrollAction::LineRight : ScrollAction::LineLeft);
      // `focused` is set only when `focus` holds an index, so `*focus` is valid here. Going
      // through Click moves the focus along with the mark.
      if (const auto to = RadioStep(*focus, forward)) Click(Template().controls[*to].id);
      return;
    }
    case DialogKey::Space:
      // Click throws for a scroll bar, so Space is ignored there.
      if (focused != nullptr && focused->kind != ControlKind::HorizontalScrollBar)
        Click(focused->id);
      return;
    case DialogKey::Enter: {
      // Enter goes to the OK button whatever has the focus, and leaves the focus where it is.
      // Without a push button of that id it does nothing.
      const ControlTemplate* ok = Find(kOkId);
      if (ok != nullptr && ok->kind == ControlKind::PushButton) ButtonClicked(kOkId);
      return;
    }
    case DialogKey::Escape:
      Cancelled();
      return;
  }
}

void HeadlessDialog::PressEscape() {
  MustBeOpen();
  Cancelled();
}

void HeadlessDialog::CloseBox() {
  MustBeOpen();
  Cancelled();
}

void HeadlessDialog::Pump(int steps) {
  MustBeOpen();
  host_.PumpWhileModal(steps);
  // PumpWhileModal does not say why it stopped, so the quit is asked for after it returns.
  if (app_.QuitRequested()) TakenAway();
}

void HeadlessDialog::EndFromOutside() {
  MustBeOpen();
  app_.EndFromOutside();
  TakenAway();
}

Rect HeadlessDialog::ControlRect(int id) const {
  return PixelRect(Control(id), DialogFontUnits());
}

void HeadlessDialog::RightClick(int id, Point at) {
  MustBeOpen();
  Control(id, ControlKind::Custom);
  CustomRightPressed(id, at);
}

std::optional<unsigned> HeadlessDialog::ShowMenu(int id, Point at,
                                                 std::span<const ContextMenuEntry> items) {
  Control(id);
  // Recorded before the answer is taken, so a menu closed without a choice is kept too. The items
  // are copied because the span only views the caller's.
  menusShown.push_back({id, at, {items.begin(), items.end()}});
  return host_.TakeMenuChoice(items);
}

std::string HeadlessDialog::RestPointer(int id, Point at) {
  MustBeOpen();
  Control(id, ControlKind::Custom);
  return ToolTip(id, at);
}

Bitmap HeadlessDialog::PaintControl(int id, int ratio) {
  const Rect r = ControlRect(id);
  Control(id, ControlKind::Custom);
  Bitmap picture(r.Width(), r.Height(), ratio);
  picture.Fill(DialogBackground());
  {
    // The block ends the device context before the picture it draws on is returned. The logic
    // paints in the control's own coordinates, from 0, 0, not at its place in the dialog.
    DeviceContext dc(picture);
    Paint(id, dc, {0, 0, r.Width(), r.Height()});
  }
  return picture;
}

int HeadlessDialog::Invalidations(int id) const {
  Control(id);
  // A control never invalidated has no entry and counts as 0.
  const auto found = invalidations_.find(id);
  return found == invalidations_.end() ? 0 : found->second;
}

}  // namespace quivane::platform
