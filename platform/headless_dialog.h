#pragma once

// A dialog open in the headless host, played by a test's script as a player would: clicks,
// scroll bars, the keyboard and the close box, with the pump running while it is open. Its controls
// have the pixel places the Qt host gives them. A script that acts on a control the dialog does
// not have, in a way that control cannot be used, or on a dialog that has closed, gets an
// exception: that is a mistake in the test.

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog_session.h"
#include "platform/graphics.h"

namespace quivane::platform {

class HeadlessHost;

class HeadlessDialog final : public DialogSession {
 public:
  HeadlessDialog(HeadlessHost& host, Application& app, const Window* owner,
                 const DialogTemplate& dialog, DialogLogic& logic);

  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void SetScrollRange(int id, int min, int max) override;
  void SetScrollPosition(int id, int position) override;
  int ScrollPosition(int id) const override;
  void InvalidateControl(int id) override;

  // A push button: Command, then OK and Cancel close it. A radio button is selected and the
  // dialog's other radio buttons cleared, a check box toggles, then Command. A custom control
  // gives Command with its press code. A group box, a label or the icon does nothing.
  void Click(int id);
  // The right button pressed on a custom control at `at`, a point of its client area. A menu
  // its logic shows is answered from the host's menuChoices and kept in menusShown.
  void RightClick(int id, Point at);
  struct ShownMenu {
    int id;
    Point at;
    std::vector<ContextMenuEntry> items;
  };
  std::vector<ShownMenu> menusShown;
  // The pointer rests on a custom control at `at`: the tip its logic gives, empty for none.
  std::string RestPointer(int id, Point at);
  // A line or page step (1 or 10) or a jump to either end, kept within the bar's range, as
  // the bar's arrows, trough and keys do: the bar moves, then the logic gets the action and
  // EndScroll. The thumb is dragged with DragThumb.
  void Scroll(int id, ScrollAction action);
  // The thumb dragged to `position` (kept within the range): ThumbTrack, the bar unmoved. Let go
  // at once unless `release` is false; ReleaseThumb lets it go later.
  void DragThumb(int id, int position, bool release = true);
  // The bar takes the thumb's position: ThumbPosition, then EndScroll.
  void ReleaseThumb(int id);
  // A key, as the Qt host's dialog takes it. Tab and Shift+Tab move the focus by the session's
  // stops, an arrow steps a focused scroll bar (LineLeft or LineRight, as Scroll) or checks the
  // next or previous radio button of a run as a click does, Space clicks the focused button,
  // Enter clicks OK and Esc cancels. When the dialog opens the first stop has the focus; a
  // click gives it to the button or bar clicked.
  void Press(DialogKey key);
  // The id of the control with the focus; nullopt when none has it.
  std::optional<int> Focused() const;
  void PressEscape();
  void CloseBox();
  // While it is open the program runs on: up to `steps` pump steps, as the host runs them in a
  // modal loop. A quit delivered meanwhile ends the modal loop, which takes the dialog away.
  void Pump(int steps);
  // The program is ended from outside while the dialog is open (a signal): it is taken away.
  void EndFromOutside();

  // In pixels, relative to the dialog's client area.
  Rect ControlRect(int id) const;
  // The custom control as it shows: erased to the dialog's background, then painted by the
  // logic, at the control's size and at `ratio` device pixels to each of its pixels.
  Bitmap PaintControl(int id, int ratio = 1);
  // How often the logic asked for the control to be painted again.
  int Invalidations(int id) const;

 private:
  std::optional<unsigned> ShowMenu(int id, Point at,
                                   std::span<const ContextMenuEntry> items) override;

  struct Bar {
    int min = kDefaultScrollMin;
    int max = kDefaultScrollMax;
    int position = kDefaultScrollMin;
    std::optional<int> thumb;  // being dragged
  };

  const ControlTemplate& Control(int id) const;
  const ControlTemplate& Control(int id, ControlKind kind) const;
  Bar& BarOf(int id);
  const Bar& BarOf(int id) const;
  void MustBeOpen() const;
  std::optional<std::size_t> FocusIndex() const;
  void FocusOn(std::size_t index) { focus_ = index; }

  HeadlessHost& host_;
  Application& app_;
  std::map<int, bool> checked_;
  std::map<int, Bar> bars_;
  std::map<int, int> invalidations_;
  // Where the player put the focus; until then, the first stop.
  std::optional<std::size_t> focus_;
};

}  // namespace quivane::platform
