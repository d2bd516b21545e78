/*
 * Keeps one queue of posted messages, the list of registered windows and the timers, and hands out
 * one piece of work per PumpStep call to whichever host loop is running. Run drives the life
 * cycle, while modal boxes, dialogs and menus re-enter the same pump from inside a handler. Pump
 * state is therefore brought up to date before a handler is called, and iterators or references
 * into the lists are not used after it. Changes that give a sleeping loop something to do call
 * WakePump. Once an end from outside is flagged, modal calls return their cancelling answer.
 */
#include "platform/application.h"

#include <algorithm>
#include <cstdlib>

#include "platform/frame_window.h"

namespace quivane::platform {

Application::Application(Host& host, std::string name) : host_(host), name_(std::move(name)) {
  SetTextLanguage(language_);  // one left by an application before this one does not count
  host_.Attach(*this);
}

// Done here, not left to member destruction: topWindow_ is declared before the window, message and
// timer lists, so those would be gone before a window that unregisters itself.
Application::~Application() {
  DestroyTopWindow();
}

int Application::Run() {
  InitInstance();
  InitMainWindow();
  if (topWindow_ && !endingFromOutside_) topWindow_->Create();
  // Tested a second time because an end may also arrive while Create runs.
  const int code = endingFromOutside_ ? exitCode_ : host_.RunMessageLoop();
  DestroyTopWindow();
  return code;
}

void Application::EndFromOutside() {
  endingFromOutside_ = true;
  // A quit message already taken keeps its exit code; one still queued is never reached, since
  // PumpStep stops at quit_.
  if (!quit_) {
    quit_ = true;
    exitCode_ = 0;
  }
  host_.WakePump();
}

void Application::DestroyTopWindow() {
  if (!topWindow_) return;
  // The window is still reachable through TopWindow while Destroy runs; a second call finds no
  // window and does nothing.
  topWindow_->Destroy();
  topWindow_.reset();
}

void Application::Post(Window& to, unsigned id, WParam wParam, LParam lParam) {
  posted_.push_back({&to, {id, wParam, lParam}});
  host_.WakePump();
}

void Application::WakeIdle() {
  idleCount_ = 0;
  idleDone_ = false;
  host_.WakePump();
}

void Application::PostQuit(int exitCode) {
  // Quitting goes through the queue, so messages posted earlier are still delivered first.
  posted_.push_back({nullptr, {WM_QUIT, static_cast<WParam>(exitCode), 0}});
  host_.WakePump();
}

long Application::Deliver(Window& to, const Message& message, DeliveryKind kind) {
  if (onDelivery) onDelivery({kind, &to, message});
  return to.HandleMessage(message);
}

bool Application::PumpStep() {
  if (quit_) return false;
  if (!posted_.empty()) {
    // Copied and removed before delivery, because the handler may post or pump again and must not
    // meet this message twice.
    const Posted next = posted_.front();
    posted_.pop_front();
    idleCount_ = 0;
    idleDone_ = false;
    if (next.to == nullptr) {
      quit_ = true;
      exitCode_ = static_cast<int>(next.message.wParam);
    } else if (Alive(next.to)) {
      Deliver(*next.to, next.message, DeliveryKind::Posted);
    }
    return true;
  }
  bool paintWaiting = false;
  for (Window* window : windows_) {
    if (!window->invalid_) continue;
    if (!host_.CanPaintNow(*window)) {
      paintWaiting = true;
      continue;
    }
    idleCount_ = 0;
    idleDone_ = false;
    if (onDelivery) onDelivery({DeliveryKind::Paint, window, {}});
    window->DeliverPaint();
    // One paint per step: the paint may change windows_, which would invalidate this loop's
    // iterator.
    return true;
  }
  if (DeliverDueTimers()) return true;
  // A paint held back by the host lets timers through but keeps the idle step waiting.
  if (paintWaiting || idleDone_) return false;
  if (onDelivery) onDelivery({DeliveryKind::Idle, nullptr, {}});
  if (IdleAction(idleCount_++)) return true;
  idleDone_ = true;
  return false;
}

bool Application::PaintWaiting() const {
  return std::any_of(windows_.begin(), windows_.end(), [](Window* w) { return w->invalid_; });
}

std::int64_t Application::NextTimerDueMs() const {
  std::int64_t next = -1;
  for (const Timer& t : timers_)
    if (!t.quiet && (next < 0 || t.dueMs < next)) next = t.dueMs;
  return next;
}

// Serves the first due timer in list order. With period 50 and due time 100, delivery at 130 sets
// 150, while delivery at 230 sets 231; being at least now + 1, it cannot fire again in the same
// millisecond ahead of timers behind it.
bool Application::DeliverDueTimers() {
  const std::int64_t now = host_.NowMs();
  for (Timer& t : timers_) {
    if (t.quiet || t.dueMs > now) continue;
    // A late timer fires once, not once per missed period.
    t.dueMs = std::max(t.dueMs + t.periodMs, now + 1);
    idleCount_ = 0;
    idleDone_ = false;
    Window& window = *t.window;
    // The handler may set or kill timers, so t is not touched after this call.
    Deliver(window, {WM_TIMER, static_cast<WParam>(t.id), 0}, DeliveryKind::Timer);
    return true;
  }
  return false;
}

bool Application::SetTimer(Window& window, int id, int periodMs) {
  if (!host_.TimerAvailable()) return false;
  // Setting an existing id replaces that timer and restarts its period, and the new one is not
  // quiet.
  KillTimer(window, id);
  timers_.push_back({&window, id, periodMs, host_.NowMs() + periodMs});
  host_.WakePump();
  return true;
}

void Application::KillTimer(Window& window, int id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == &window && t.id == id; });
}

// Beats missed while quiet are skipped, not made up.
void Application::QuietTimer(Window& window, int id, bool quiet) {
  for (Timer& t : timers_) {
    if (t.window != &window || t.id != id || t.quiet == quiet) continue;
    t.quiet = quiet;
    if (quiet) return;
    const std::int64_t now = host_.NowMs();
    // Rounds the missed time up to whole periods, so the rhythm is kept: due 100, period 50, now
    // 230 gives 3 periods and a due time of 250.
    if (t.dueMs < now) t.dueMs += (now - t.dueMs + t.periodMs - 1) / t.periodMs * t.periodMs;
    host_.WakePump();
  }
}

void Application::ForgetTimers(Window& window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == &window; });
}

// Messages still queued for the window stay there; PumpStep drops them when Alive fails.
void Application::Unregister(Window& window) {
  std::erase(windows_, &window);
  ForgetTimers(window);
}

bool Application::Alive(const Window* window) const {
  // The search compares addresses only and must come first, since the pointer may belong to a
  // window already destroyed.
  return std::find(windows_.begin(), windows_.end(), window) != windows_.end() &&
         window->IsCreated();
}

bool Application::TranslateAccelerator(unsigned virtualKey, KeyModifiers held) {
  if (accelerators_ == nullptr || !topWindow_ || !topWindow_->IsCreated()) return false;
  std::optional<unsigned> command = accelerators_->CommandFor(virtualKey, held);
  if (!command && moreAccelerators_ != nullptr)
    command = moreAccelerators_->CommandFor(virtualKey, held);
  if (!command) return false;
  auto* frame = dynamic_cast<FrameWindow*>(topWindow_.get());
  Window& target = frame ? frame->Client() : *topWindow_;
  // Posted, not delivered at once, so the command takes its turn behind messages already waiting.
  target.Post(WM_COMMAND, *command);
  return true;
}

Answer Application::MessageBox(const Window* owner, std::string_view text, Buttons buttons,
                               Icon icon, int defaultButton) {
  return ShowMessageBox({owner, std::string(text), name_, buttons, icon, defaultButton});
}

Answer Application::ShowMessageBox(const MessageBoxRequest& request) {
  if (endingFromOutside_) return EscapeAnswer(request.buttons);
  MessageBoxRequest shown = request;
  shown.text = Translate(request.text);
  shown.caption = Translate(request.caption);
  const Answer answer = RunModal([&] { return host_.ShowMessageBox(shown); });
  // An end that came while the box was open closed it: whatever was clicked does not count.
  return endingFromOutside_ ? EscapeAnswer(request.buttons) : answer;
}

int Application::RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) {
  if (endingFromOutside_) return kCancelId;
  const int result = RunModal([&] { return host_.RunDialog(owner, dialog, logic); });
  // As for a box: the end closed it, so how it was closed does not count.
  return endingFromOutside_ ? kCancelId : result;
}

std::optional<std::filesystem::path> Application::ShowFileDialog(const FileDialogRequest& request) {
  if (endingFromOutside_) return std::nullopt;
  FileDialogRequest shown = request;
  shown.filter = TranslateFilter(request.filter);
  std::optional<std::filesystem::path> chosen =
      RunModal([&] { return host_.ShowFileDialog(shown); });
  // As for a box: the end closed it, so what was chosen does not count.
  if (endingFromOutside_) return std::nullopt;
  return chosen;
}

std::optional<unsigned> Application::ShowContextMenu(const Window& window, Point at,
                                                     std::span<const ContextMenuEntry> items) {
  if (endingFromOutside_) return std::nullopt;
  const std::optional<unsigned> chosen =
      RunModal([&] { return host_.ShowContextMenu(window, at, items); });
  // As for a box: the end closed it, so what was chosen does not count.
  if (endingFromOutside_) return std::nullopt;
  return chosen;
}

void Application::Fatal(std::string_view mark, const Window* owner) {
  // The mark is joined on before ShowMessageBox translates, so Translate receives the whole text.
  // During an end from outside no box appears and the process exits directly.
  MessageBox(owner, "not enough memory " + std::string(mark), Buttons::Ok);
  host_.ExitProcess(-1);
  std::abort();  // unreachable: hosts never return from ExitProcess
}

}  // namespace quivane::platform
