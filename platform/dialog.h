#pragma once

// Modal dialogs built from templates. A template lists the dialog's controls with their ids,
// kinds, texts and places in dialog units; a window-free logic object holds the dialog's state
// and answers its set-up, clicks, scroll actions, right presses and tips. The Qt host builds a real
// dialog from the template, the headless host runs a test's script against it. Like a message box,
// an open dialog keeps the pump running. Both hosts take the keyboard by one set of rules, the
// session's stops (platform/dialog_session.h).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace quivane::platform {

class DeviceContext;

enum class ControlKind {
  PushButton,  // id 1 (OK) is the default button; ids 1 and 2 close the dialog with their id
  GroupBox,
  Label,  // static text: left, right or centre aligned
  LabelRight,
  LabelCentre,
  Icon,                 // the application's icon
  HorizontalScrollBar,  // line step 1, page step 10
  RadioButton,          // automatic: a click selects it and clears the other radio buttons
  CheckBox,             // automatic: a click toggles its mark
  Custom,  // painted by the logic; a left press notifies with `pressCode`, a right press and a
           // resting pointer ask the logic (RightPressed, ToolTipAt)
};

struct ControlTemplate {
  int id = -1;  // -1 for a control nothing refers to (labels, the icon)
  ControlKind kind = ControlKind::Label;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string_view text = {};        // UTF-8
  bool tabStop = false;
  std::string_view className = {};  // a custom control's window class
  int pressCode = 0;                // a custom control's notification code for a left press
};

struct DialogTemplate {
  std::string_view name;  // "COLORDIALOG", "304"
  std::string_view caption;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units, relative to the owner's client area
  std::span<const ControlTemplate> controls;
};

// The dialog font's measures that dialog units are defined by: a horizontal unit is a quarter
// of its average character width, a vertical unit an eighth of its character height. Pixels are
// rounded to the nearest, halves away from zero, and a rectangle's edges are converted each on
// its own, so that controls which touch in units touch in pixels.
struct DialogUnits {
  int averageCharWidth = 0;
  int charHeight = 0;

  int X(int units) const { return Scale(units, averageCharWidth, 4); }
  int Y(int units) const { return Scale(units, charHeight, 8); }
  Rect ToPixels(int x, int y, int cx, int cy) const { return {X(x), Y(y), X(x + cx), Y(y + cy)}; }

 private:
  static int Scale(int units, int measure, int parts) {
    const long long product = static_cast<long long>(units) * measure;
    return static_cast<int>((product >= 0 ? product + parts / 2 : product - parts / 2) / parts);
  }
};

// The interface's Japanese font at 9 points, which every dialog uses; both hosts measure it
// the same way, so a dialog has the same pixel geometry in tests and on screen. Measured once;
// needs the GUI application either host makes.
DialogUnits DialogFontUnits();

// Scroll actions as a bar reports them. For a line or page step and for a jump to either end
// the bar has already moved; ThumbTrack comes while the thumb is dragged, with the bar still
// where it was, ThumbPosition when it is let go at `thumb`, the bar's new position, and
// EndScroll after every action, once the mouse button or key is let go. For every action but
// ThumbTrack, `thumb` is the bar's position.
enum class ScrollAction {
  LineLeft,
  LineRight,
  PageLeft,
  PageRight,
  Left,
  Right,
  ThumbTrack,
  ThumbPosition,
  EndScroll,
};

constexpr int kButtonClicked = 0;  // a button's notification code
constexpr int kOkId = 1;
constexpr int kCancelId = 2;  // also what Esc and the close box give
// A scroll bar's range until its dialog's logic sets one.
constexpr int kDefaultScrollMin = 0;
constexpr int kDefaultScrollMax = 100;

// What a dialog's logic may do with its open dialog.
class DialogControls {
 public:
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetScrollRange(int id, int min, int max) = 0;
  virtual void SetScrollPosition(int id, int position) = 0;
  virtual int ScrollPosition(int id) const = 0;
  // A custom control is painted again, its background erased first.
  virtual void InvalidateControl(int id) = 0;
  // Closes the dialog once the handler returns; RunDialog then gives `result`.
  virtual void EndDialog(int result) = 0;
  // A message box owned by the dialog.
  virtual Answer MessageBox(std::string_view text, Buttons buttons, Icon icon) = 0;
  // A context menu of `items` at `at`, a point of control `id`; the id of the item chosen, or
  // nothing when it was closed without one. Pumps while open, as a box does.
  virtual std::optional<unsigned> ShowContextMenu(int id, Point at,
                                                  std::span<const ContextMenuEntry> items) = 0;

 protected:
  ~DialogControls() = default;
};

// A dialog's own state and handlers, with no window of its own.
class DialogLogic {
 public:
  virtual ~DialogLogic() = default;
  // The controls exist and the dialog is about to show.
  virtual void Init(DialogControls&) {}
  // A button was clicked (code kButtonClicked; radio buttons and check boxes have already
  // changed their marks) or a custom control was pressed (its pressCode). A click on OK or
  // Cancel comes here first; the dialog then closes with that id unless the handler ended it
  // already. Esc and the close box come here as a click on Cancel, whether or not the dialog
  // has that button. A dialog closed by the program's end, by its owner going or by the end of
  // its modal loop is closed with Cancel without coming here.
  virtual void Command(DialogControls&, int /*id*/, int /*code*/) {}
  virtual void Scroll(DialogControls&, int /*id*/, ScrollAction, int /*thumb*/) {}
  // Paints custom control `id`, whose client area is `area` (from 0, 0).
  virtual void PaintControl(int /*id*/, DeviceContext&, const Rect& /*area*/) {}
  // The right mouse button was pressed on custom control `id` at `at`, a point of its client
  // area.
  virtual void RightPressed(DialogControls&, int /*id*/, Point /*at*/) {}
  // The tip of custom control `id` where the pointer rests, in the language shown; empty for
  // none. It holds while the pointer stays on the control.
  virtual std::string ToolTipAt(int /*id*/, Point /*at*/) const { return {}; }
};

}  // namespace quivane::platform
