/*
 * Steps the application's pump on a clock that moves only by request, and answers boxes, file
 * dialogs, menus and dialogs from queues. RunUntilIdle pumps whether or not anything woke the
 * pump; PumpWhileModal pumps only when wakeAtMs_ has come due. A scripted box, file dialog or menu
 * is recorded, takes the front of its queue, pumps the steps asked for, may end the program from
 * outside, and then gives its answer. Attach must come before any call that pumps, since app_ is
 * null until then.
 */
#include "platform/headless_host.h"

#include <QGuiApplication>
#include <algorithm>

#include "platform/application.h"
#include "platform/frame_window.h"

namespace quivane::platform {

namespace {

// Text needs Qt's font database, which needs a GUI application; the offscreen platform gives
// one without a display.
void EnsureGuiApplication() {
  // Qt allows one application object, so an existing one is used. The platform variable must be
  // set before the constructor, which reads it, and argc and argv are static because Qt refers to
  // them as long as the application lives.
  if (QGuiApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quivane-headless";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace

HeadlessHost::HeadlessHost() {
  EnsureGuiApplication();
}

void HeadlessHost::CreateNative(Window& window) {
  auto* frame = dynamic_cast<FrameWindow*>(&window);
  if (frame && frame->GetMenu()) frame->HostMenuBarHeight(menuBarHeight);
}

void HeadlessHost::SizeSurface(Window& window, Bitmap& surface) {
  OwnSurface(window, surface, pixelRatio);
  if (leftoverColour && window.PaintsEveryPixel()) surface.Fill(*leftoverColour);
}

void HeadlessHost::PresentNative(Window& window, const Rect& area) {
  ++presents[&window];
  if (!keepScreens) return;
  const Bitmap& picture = window.Surface();
  Bitmap& screen = screens[&window];
  // A picture of another size or ratio starts a new black screen, dropping what was shown before.
  // Only `area` is then copied, so painting that was never presented does not appear.
  if (screen.Width() != picture.Width() || screen.Height() != picture.Height() ||
      screen.Ratio() != picture.Ratio()) {
    screen = Bitmap(picture.Width(), picture.Height(), picture.Ratio());
    screen.Fill(Colour::Rgb(0, 0, 0));
  }
  DeviceContext dc(screen);
  dc.Copy(area.left, area.top, area.Width(), area.Height(), picture, area.left, area.top);
}

bool HeadlessHost::ChooseMenuItem(unsigned id) {
  auto* frame = dynamic_cast<FrameWindow*>(app_->TopWindow());
  return frame != nullptr && frame->ChooseMenuItem(id);
}

void HeadlessHost::PressKey(Window& focus, unsigned virtualKey, KeyModifiers held) {
  if (app_->TranslateAccelerator(virtualKey, held)) return;
  // A key taken as an accelerator never gets here, and one that opens the context menu sends only
  // that message, with no key-down.
  if (OpensContextMenu(virtualKey, held)) {
    focus.Post(WM_CONTEXTMENU, 0, kFromKeyboard);
    return;
  }
  focus.Post(Holds(held, KeyModifiers::Alt) ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey);
}

// A run of the outer loop, which the test drives: the pump's timer fired, whatever woke it.
int HeadlessHost::RunUntilIdle(int limit) {
  wakeAtMs_.reset();
  int steps = 0;
  while (app_->PumpStep()) {
    // With a limit of 3, three steps may run and the fourth throws.
    if (++steps > limit) throw std::runtime_error("the message pump never settles");
  }
  // Wakes asked for during the run are dropped, as the pump has just run dry; only the next timer
  // arms it again.
  wakeAtMs_.reset();
  WakeForNextTimer();
  return steps;
}

void HeadlessHost::WakeForNextTimer() {
  const std::int64_t due = app_->NextTimerDueMs();
  // A negative due time arms nothing, and an earlier wake is kept: with a wake at 100, a timer due
  // at 150 changes nothing, but one due at 80 moves it to 80.
  if (due >= 0 && (!wakeAtMs_ || due < *wakeAtMs_)) wakeAtMs_ = due;
}

void HeadlessHost::PumpWhileModal(int steps) {
  int done = 0;
  while (done < steps && !app_->QuitRequested() && wakeAtMs_ && *wakeAtMs_ <= nowMs_) {
    // Disarmed before the steps run, so a wake that one of them asks for is still there afterwards
    // and starts another round.
    wakeAtMs_.reset();
    bool more = true;
    while (done < steps && (more = app_->PumpStep())) ++done;
    // `more` stays true when the step limit ended the inner loop. With 2 steps allowed and three
    // waiting, two run and the next call goes on at once with the third.
    if (more)
      wakeAtMs_ = nowMs_;  // stopped with work left: the real pump would go on at once
    else
      WakeForNextTimer();
  }
}

void HeadlessHost::AdvanceClockAndRun(std::int64_t ms) {
  const std::int64_t end = nowMs_ + ms;
  // Work already waiting runs at the old time, before the clock moves.
  RunUntilIdle();
  // Once the loop has ended no timer fires, so none can be waited for.
  for (std::int64_t due = app_->NextTimerDueMs(); due >= 0 && due <= end && !app_->QuitRequested();
       due = app_->NextTimerDueMs()) {
    // Handlers see the clock at their timer's due time; the max keeps an overdue timer from
    // turning it back. From 100, advancing 50 with timers due at 120 and 140 runs them at those
    // times and ends at 150.
    nowMs_ = std::max(nowMs_, due);
    RunUntilIdle();
  }
  nowMs_ = end;
  RunUntilIdle();
}

void HeadlessHost::TimeOfDay(int& seconds, int& hundredths) const {
  // At 75430 ms this gives 15 seconds and 43 hundredths; whole minutes are dropped.
  seconds = static_cast<int>(nowMs_ / 1000 % 60);
  hundredths = static_cast<int>(nowMs_ / 10 % 100);
}

bool HeadlessHost::TimerAvailable() {
  if (timerRefusals <= 0) return true;
  --timerRefusals;
  return false;
}

Answer HeadlessHost::ShowMessageBox(const MessageBoxRequest& request) {
  boxesShown.push_back(request);
  // Without a script nothing is pumped. Default button 0 is the first button and any other value
  // the second, so YesNo with default 1 answers No.
  if (answers.empty()) {
    switch (request.buttons) {
      case Buttons::Ok:
        return Answer::Ok;
      case Buttons::OkCancel:
        return request.defaultButton == 0 ? Answer::Ok : Answer::Cancel;
      case Buttons::RetryCancel:
        return request.defaultButton == 0 ? Answer::Retry : Answer::Cancel;
      case Buttons::YesNo:
        return request.defaultButton == 0 ? Answer::Yes : Answer::No;
    }
  }
  // Copied and removed before pumping, because a step may show another box, which must take the
  // next answer and not this one again.
  const ScriptedAnswer next = answers.front();
  answers.pop_front();
  PumpWhileModal(next.pumpStepsFirst);
  // The application, not the box, turns the answer into the escape answer then.
  if (next.endFromOutside) app_->EndFromOutside();
  return next.answer;
}

std::optional<std::filesystem::path> HeadlessHost::ShowFileDialog(
    const FileDialogRequest& request) {
  fileDialogsShown.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  const ScriptedFile next = fileAnswers.front();
  fileAnswers.pop_front();
  PumpWhileModal(next.pumpStepsFirst);
  // The application turns the choice into a cancel then.
  if (next.endFromOutside) app_->EndFromOutside();
  if (!next.chosen) return std::nullopt;
  return WithDefaultExtensionOnDisk(*next.chosen, request.defaultExtension);
}

int HeadlessHost::RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) {
  dialogsShown.emplace_back(dialog.name);
  HeadlessDialog open(*this, *app_, owner, dialog, logic);
  open.Init();
  // A dialog its set-up ended never waits for the player.
  if (open.Ended()) return open.Result();
  if (!dialogScripts.empty()) {
    // Moved out of the queue before it runs, so a dialog opened while this one is up takes the
    // next script.
    const std::function<void(HeadlessDialog&)> script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    script(open);
  }
  // CloseBox throws on a dialog that has ended, so it is called only when the script left it open.
  if (!open.Ended()) open.CloseBox();
  return open.Result();
}

std::optional<unsigned> HeadlessHost::ShowContextMenu(const Window& window, Point at,
                                                      std::span<const ContextMenuEntry> items) {
  contextMenusShown.push_back({&window, at, {items.begin(), items.end()}});
  return TakeMenuChoice(items);
}

std::optional<unsigned> HeadlessHost::TakeMenuChoice(std::span<const ContextMenuEntry> items) {
  if (menuChoices.empty()) return std::nullopt;
  const ScriptedMenuChoice next = menuChoices.front();
  menuChoices.pop_front();
  PumpWhileModal(next.pumpStepsFirst);
  // The application turns the choice into none then.
  if (next.endFromOutside) app_->EndFromOutside();
  // An id of 0 is refused before the search, so it cannot match an entry whose id is 0.
  if (!next.chosen || *next.chosen == 0) return std::nullopt;
  const auto item = std::find_if(items.begin(), items.end(),
                                 [&](const ContextMenuEntry& e) { return e.id == *next.chosen; });
  if (item == items.end() || !item->enabled) return std::nullopt;
  return item->id;
}

// Returns as soon as the pump is idle, without waiting for a quit or for later timers.
int HeadlessHost::RunMessageLoop() {
  RunUntilIdle();
  return app_->ExitCode();
}

std::optional<ToolTip> HeadlessHost::RestPointer(Window& window, Point at) {
  std::optional<ToolTip> tip = window.ToolTipAt(at);
  // A tip with empty text counts as none: it is neither recorded nor returned.
  if (tip && tip->text.empty()) tip.reset();
  if (tip) toolTipsShown.push_back(*tip);
  return tip;
}

}  // namespace quivane::platform
