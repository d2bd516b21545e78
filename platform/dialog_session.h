#pragma once

// An open dialog as both hosts have it: its template, owner and logic, where its controls go in
// pixels, how clicks, presses, scroll actions, Esc and the close box reach the logic and close
// it, and the message boxes it owns. Each host adds the controls' marks and bars.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/dialog.h"
#include "platform/graphics.h"

namespace quivane::platform {

class Application;
class Window;

// What a custom control is erased to before its logic paints it.
Colour DialogBackground();

// The keys a dialog answers.
enum class DialogKey { Tab, ShiftTab, Left, Right, Up, Down, Space, Enter, Escape };

class DialogSession : public DialogControls {
 public:
  DialogSession(Application& app, const Window* owner, const DialogTemplate& dialog,
                DialogLogic& logic);
  DialogSession(const DialogSession&) = delete;
  DialogSession& operator=(const DialogSession&) = delete;

  const DialogTemplate& Template() const { return template_; }
  const Window* Owner() const { return owner_; }
  // The control with `id`, or nullptr.
  const ControlTemplate* Find(int id) const;
  // Where a control goes in the dialog's client area. An icon takes the icon's own size, 32
  // pixels square, at the control's top left, as a static icon does.
  static Rect PixelRect(const ControlTemplate& control, const DialogUnits& units);
  static constexpr int kIconSize = 32;
  // The client area's size and place (from the owner's client area), in pixels.
  static Rect PixelRect(const DialogTemplate& dialog, const DialogUnits& units);

  // The keyboard's way through the dialog, the same in both hosts; controls are named by their
  // index in the template. Its stops, in the template's order: every push button, every control
  // the template marks as a tab stop, and each run of radio buttons as one stop; custom
  // controls, labels, group boxes and the icon never are. Tab goes to the next stop and
  // Shift+Tab to the one before, round the ends, from the focused control or, with none, from
  // before the first; into a run it goes to the run's checked button, or its first. Nullopt for
  // a dialog without stops.
  std::optional<std::size_t> NextStop(std::optional<std::size_t> from, bool forward) const;
  // Within a run of radio buttons, Right and Down go to the next button and Left and Up to the
  // one before, round the run's ends, and check it as a click does; nullopt when `from` is no
  // radio button. Elsewhere the arrows do nothing, but on a scroll bar, which they step.
  std::optional<std::size_t> RadioStep(std::size_t from, bool forward) const;
  // A control a click gives the focus to.
  static bool TakesFocus(ControlKind kind);

  bool Ended() const { return ended_; }
  // What it closes with; meaningful once ended.
  int Result() const { return result_; }

  void EndDialog(int result) override;
  Answer MessageBox(std::string_view text, Buttons buttons, Icon icon) override;
  // As the application's context menu: none while the program is being ended from outside, and
  // what was chosen does not count when such an end came while it was open.
  std::optional<unsigned> ShowContextMenu(int id, Point at,
                                          std::span<const ContextMenuEntry> items) override;

  // What happens to the open dialog, for the hosts to pass on. Nothing reaches the logic once
  // it has ended.
  void Init();
  // A button was clicked, its mark already changed: the logic's Command, then OK and Cancel
  // close it with their id unless the handler ended it.
  void ButtonClicked(int id);
  void CustomPressed(int id);
  // The right button on a custom control, at a point of its client area.
  void CustomRightPressed(int id, Point at);
  // The tip of a custom control at a point of its client area; empty for none, and once ended.
  std::string ToolTip(int id, Point at) const;
  // Esc or the close box: as a click on Cancel.
  void Cancelled();
  void Scrolled(int id, ScrollAction action, int thumb);
  void Paint(int id, DeviceContext& dc, const Rect& area);
  // The end of the program, of the owner or of the modal loop took it away: Cancel, and the
  // logic is not asked.
  void TakenAway();

 protected:
  ~DialogSession() = default;
  // It has ended and no handler is running: the host takes it off the screen.
  virtual void Close() {}
  // The host's menu at a point of control `id`; nothing for a control it cannot show one on.
  virtual std::optional<unsigned> ShowMenu(int /*id*/, Point /*at*/,
                                           std::span<const ContextMenuEntry> /*items*/) {
    return std::nullopt;
  }

 private:
  template <typename Call>
  void Handle(Call call);

  Application& app_;
  const Window* owner_;
  const DialogTemplate& template_;
  DialogLogic& logic_;
  int handling_ = 0;  // handlers under way, nested when one opens a box that pumps
  bool ended_ = false;
  bool closed_ = false;
  int result_ = kCancelId;
};

}  // namespace quivane::platform
