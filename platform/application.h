#pragma once

// The application object and its message pump. Posted messages are delivered strictly in the
// order posted, across all windows; a window is painted only when no posted message waits; due
// timers come next, and the idle step runs only when none of that is left, again and again for
// as long as it asks. Message boxes, file dialogs and dialogs pump the same queue while they are
// open, so a handler that asks a question may find other messages delivered before the answer
// comes back.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "platform/window.h"

namespace quivane::platform {

// What the pump hands out, in the order it does, for tests that check that order.
enum class DeliveryKind { Posted, Sent, Timer, Paint, Idle };
struct Delivery {
  DeliveryKind kind;
  const Window* window;  // nullptr for an idle call
  Message message;       // empty for a paint or an idle call
};

class Application {
 public:
  Application(Host& host, std::string name);
  virtual ~Application();

  // Hooks, run by Run() in this order; InitMainWindow must hand over the main window.
  virtual void InitInstance() {}
  virtual void InitMainWindow() = 0;
  // Called while nothing else waits; return true to be called again.
  virtual bool IdleAction(long count) {
    (void)count;
    return false;
  }

  // InitInstance, InitMainWindow, creates the main window, pumps until the quit message, then
  // releases the main window. Returns the quit message's exit code. An end from outside during
  // start-up leaves the windows uncreated and the pump unstarted.
  int Run();

  void SetTopWindow(std::unique_ptr<Window> window) { topWindow_ = std::move(window); }
  Window* TopWindow() { return topWindow_.get(); }
  void DestroyTopWindow();

  void Post(Window& to, unsigned id, WParam wParam = 0, LParam lParam = 0);
  void PostQuit(int exitCode);
  // The idle step is asked again once nothing else waits: what it looks at changed without a
  // message to say so.
  void WakeIdle();
  long Deliver(Window& to, const Message& message, DeliveryKind kind = DeliveryKind::Sent);

  // One step of the pump: a posted message, a paint, the due timers or an idle call. False when
  // nothing is left to do for now (a paint may be waiting for the next frame).
  bool PumpStep();
  bool QuitRequested() const { return quit_; }
  // The program is told to end from outside (a signal): the loop ends with 0 and delivers
  // nothing more, the windows are destroyed as after a close, without its questions. From then
  // on a message box is not shown; it gives its escape answer at once. Nor is a file dialog; it
  // counts as cancelled. Nor is a dialog; it gives Cancel.
  void EndFromOutside();
  bool EndingFromOutside() const { return endingFromOutside_; }
  int ExitCode() const { return exitCode_; }
  bool PaintWaiting() const;
  // When the next timer falls due, or -1 when there is none.
  std::int64_t NextTimerDueMs() const;

  // The keyboard accelerators, applied to every key pressed in the program's windows outside a
  // modal box. A key that is one posts WM_COMMAND with its command to the top window's client
  // (the window itself when it is no frame) and goes no further: true then. A key is looked up
  // in `table` first, then in `after`, which takes the chords added later.
  void SetAccelerators(const AcceleratorTable& table, const AcceleratorTable* after = nullptr) {
    accelerators_ = &table;
    moreAccelerators_ = after;
  }
  bool TranslateAccelerator(unsigned virtualKey, KeyModifiers held);

  Answer MessageBox(const Window* owner, std::string_view text, Buttons buttons,
                    Icon icon = Icon::None, int defaultButton = 0);
  // A box asked for in full, caption included: an open dialog's own boxes name their dialog.
  Answer ShowMessageBox(const MessageBoxRequest& request);
  // A modal dialog from its template, run by its logic; what closed it: the id given to
  // EndDialog, OK (1) or Cancel (2). While the program is being ended from outside none opens
  // and Cancel comes back at once; such an end while it is open closes it with Cancel.
  int RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic);
  // The file chosen in an open or save dialog; nothing when it was cancelled, when the program
  // is being ended from outside, and when such an end came while the dialog was open.
  std::optional<std::filesystem::path> ShowFileDialog(const FileDialogRequest& request);
  // The id of the item chosen in a context menu of `items` at `at` in `window`; nothing when
  // it was closed without a choice, and as for a file dialog, when the program is being ended
  // from outside.
  std::optional<unsigned> ShowContextMenu(const Window& window, Point at,
                                          std::span<const ContextMenuEntry> items);
  // Runs `loop`, a modal loop of the host (a box, a file dialog, a dialog, a menu), and gives
  // back what it returns. Such a loop runs the pump only once it is woken, and the handler that
  // opens it is inside a pump step whose end would have woken it for what still waits (a paint
  // held for the next frame, a timer, the idle step, a message posted before the step): so it
  // is woken here, and all of that goes on while the loop is open.
  template <typename Loop>
  decltype(auto) RunModal(Loop&& loop) {
    host_.WakePump();
    return std::forward<Loop>(loop)();
  }
  // A drawing object could not be made: "not enough memory <mark>", then the process ends.
  [[noreturn]] void Fatal(std::string_view mark, const Window* owner = nullptr);

  Host& host() { return host_; }
  // The language everything shown is in; Japanese until chosen otherwise.
  platform::Language Language() const { return language_; }
  void SetLanguage(platform::Language language) {
    if (language == language_) return;
    language_ = language;
    SetTextLanguage(language);
    host_.LanguageChanged(language);
  }
  const std::string& Name() const { return name_; }

  // Sees every delivery as it happens; for tests.
  std::function<void(const Delivery&)> onDelivery;

 private:
  friend class Window;
  struct Posted {
    Window* to;  // nullptr for the quit message
    Message message;
  };
  struct Timer {
    Window* window;
    int id;
    int periodMs;
    std::int64_t dueMs;
    bool quiet = false;
  };

  void Register(Window& window) { windows_.push_back(&window); }
  void Unregister(Window& window);
  bool Alive(const Window* window) const;
  bool SetTimer(Window& window, int id, int periodMs);
  void KillTimer(Window& window, int id);
  void QuietTimer(Window& window, int id, bool quiet);
  void ForgetTimers(Window& window);
  bool DeliverDueTimers();

  Host& host_;
  std::string name_;
  platform::Language language_ = platform::Language::Japanese;
  std::unique_ptr<Window> topWindow_;
  std::vector<Window*> windows_;
  std::deque<Posted> posted_;
  std::vector<Timer> timers_;
  const AcceleratorTable* accelerators_ = nullptr;
  const AcceleratorTable* moreAccelerators_ = nullptr;
  long idleCount_ = 0;
  bool idleDone_ = false;
  bool quit_ = false;
  bool endingFromOutside_ = false;
  int exitCode_ = 0;
};

}  // namespace quivane::platform
