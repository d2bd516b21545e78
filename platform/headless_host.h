#pragma once

// Runs the program with no display: a synchronous pump, a clock that moves only when told,
// message boxes, file dialogs and dialogs answered from a script, and windows that are only
// their surfaces.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/headless_dialog.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "platform/scripted_file_system.h"
#include "platform/window.h"

namespace quivane::platform {

class Application;

// Thrown where the program would end the process.
struct ProcessExit : std::runtime_error {
  explicit ProcessExit(int code) : std::runtime_error("process exit"), status(code) {}
  int status;
};

class HeadlessHost : public Host {
 public:
  HeadlessHost();

  void Attach(Application& app) override { app_ = &app; }

  // Pumps until nothing is left to do; returns how many steps ran. Throws past `limit`, which
  // catches a loop that never settles.
  int RunUntilIdle(int limit = 1'000'000);
  void AdvanceClock(std::int64_t ms) { nowMs_ += ms; }
  // Moves the clock and lets the timers that fall due in that time fire, each at its moment.
  void AdvanceClockAndRun(std::int64_t ms);
  // Up to `steps` pump steps inside a modal loop, run the way the real host's loop runs them:
  // only once the pump is woken (by a post, a paint asked for, a timer set, or the end of a pump
  // run that left a timer waiting, once it falls due), and then until nothing is left. What a
  // handler leaves waiting when it opens a box, and nothing wakes, stays waiting.
  void PumpWhileModal(int steps);

  // Scripted answers to message boxes, taken in order; each may first let up to so many pump
  // steps run, as a box open on screen would (see PumpWhileModal), and may then be ended from
  // outside, as by a signal that comes while the box is open (whatever the answer, the box then
  // gives its escape answer). Without a script a box is answered with its default button.
  struct ScriptedAnswer {
    Answer answer = Answer::Ok;
    int pumpStepsFirst = 0;
    bool endFromOutside = false;
  };
  std::deque<ScriptedAnswer> answers;
  std::vector<MessageBoxRequest> boxesShown;

  // Scripted file dialogs, the same way: the file the player chooses (nothing: Cancel), which
  // gets the default extension as a name typed without one would. Whether it exists, and the
  // question before an existing file is replaced, are the real dialog's business; the script
  // gives the final choice. Without a script a dialog is cancelled.
  struct ScriptedFile {
    std::optional<std::filesystem::path> chosen;
    int pumpStepsFirst = 0;
    bool endFromOutside = false;
  };
  std::deque<ScriptedFile> fileAnswers;
  std::vector<FileDialogRequest> fileDialogsShown;

  // The real file system, but for the failures a test scripts into it.
  ScriptedFileSystem files;

  // Scripted dialogs, taken in order: each plays the player in one dialog, which is open, its
  // logic's Init done, while the script runs. A dialog its script leaves open is closed with
  // its close box; without a script, it is closed so at once. The boxes its logic shows are
  // answered from `answers`.
  std::deque<std::function<void(HeadlessDialog&)>> dialogScripts;
  std::vector<std::string> dialogsShown;  // template names

  // Scripted context menus, the same way: the id of the item the player chooses (nothing: the
  // menu closed with Esc or a click elsewhere). A greyed item, a separator or an id the menu
  // does not have cannot be chosen: the menu closes without a choice. Without a script a menu
  // is closed so at once.
  struct ScriptedMenuChoice {
    std::optional<unsigned> chosen;
    int pumpStepsFirst = 0;
    bool endFromOutside = false;
  };
  std::deque<ScriptedMenuChoice> menuChoices;
  struct ShownContextMenu {
    const Window* window;
    Point at;
    std::vector<ContextMenuEntry> items;
  };
  std::vector<ShownContextMenu> contextMenusShown;
  // The next scripted choice among `items`, as a menu shown now takes it; what the host's menus
  // and a dialog's menus both answer with.
  std::optional<unsigned> TakeMenuChoice(std::span<const ContextMenuEntry> items);

  // The player chooses an item of the top window's menu, as a click on it would: WM_COMMAND
  // with its id is posted to the frame's client. False, and nothing posted, for an id the menu
  // does not have.
  bool ChooseMenuItem(unsigned id);
  // A key pressed in `focus`, as the Qt host takes it: an accelerator becomes its command, any
  // other key its key-down (a system key-down with Alt held).
  void PressKey(Window& focus, unsigned virtualKey, KeyModifiers held = KeyModifiers::None);

  // The pointer rests at `at` in `window`, as the Qt host asks on a tooltip event: the tip the
  // window gives, kept in toolTipsShown.
  std::optional<ToolTip> RestPointer(Window& window, Point at);
  std::vector<ToolTip> toolTipsShown;

  // What a frame's menu bar takes from the top of its area; no bar is drawn.
  int menuBarHeight = 0;

  Desktop desktop{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};  // one full-HD screen
  int timerRefusals = 0;                  // the next so many timers cannot be made
  std::map<const Window*, int> presents;  // pictures shown, per window
  std::map<const Window*, std::vector<std::string>> cursorsSet;  // in order, per window
  std::vector<std::string> helpPagesShown;
  const Window* helpOwner = nullptr;  // the window the help was last placed beside
  bool helpOpen = false;

  void CreateNative(Window& window) override;
  void DestroyNative(Window&) override {}
  void PlaceNative(Window&) override {}
  // Every window's picture at this device pixel ratio, as a high-density screen gives it.
  int pixelRatio = 1;
  // When set, a new picture of a window that paints every pixel holds this colour, as memory
  // that other pictures left would: whatever its paint misses shows it.
  std::optional<Colour> leftoverColour;
  void SizeSurface(Window& window, Bitmap& surface) override;
  // When set, what the window system would show of each window: the parts of its picture
  // presented, copied as they were then, on black where nothing was presented yet.
  bool keepScreens = false;
  std::map<const Window*, Bitmap> screens;
  void PresentNative(Window& window, const Rect& area) override;
  void SetNativeCursor(Window& window, std::string_view cursor) override {
    cursorsSet[&window].emplace_back(cursor);
  }
  Desktop QueryDesktop() const override { return desktop; }
  std::int64_t NowMs() const override { return nowMs_; }
  void TimeOfDay(int& seconds, int& hundredths) const override;
  bool TimerAvailable() override;
  bool CanPaintNow(Window&) override { return true; }
  void WakePump() override { wakeAtMs_ = nowMs_; }
  Answer ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<std::filesystem::path> ShowFileDialog(const FileDialogRequest& request) override;
  FileSystem& Files() override { return files; }
  int RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) override;
  std::optional<unsigned> ShowContextMenu(const Window& window, Point at,
                                          std::span<const ContextMenuEntry> items) override;
  void ShowHelp(const Window* owner, std::string_view page) override {
    helpPagesShown.emplace_back(page);
    helpOwner = owner;
    helpOpen = true;
  }
  void CloseHelp() override { helpOpen = false; }
  // The statistics window: the source it would show while open, and how often it was opened
  // and asked to read its source again.
  StatisticsSource* statistics = nullptr;
  const Window* statisticsOwner = nullptr;
  int statisticsShown = 0;
  int statisticsReread = 0;
  int statisticsActionsUpdated = 0;
  void ShowStatistics(const Window* owner, StatisticsSource& source) override {
    statistics = &source;
    statisticsOwner = owner;
    ++statisticsShown;
  }
  void StatisticsChanged() override {
    if (statistics != nullptr) ++statisticsReread;
  }
  void StatisticsActionsChanged() override {
    if (statistics != nullptr) ++statisticsActionsUpdated;
  }
  void CloseStatistics() override { statistics = nullptr; }
  [[noreturn]] void ExitProcess(int status) override { throw ProcessExit(status); }
  int RunMessageLoop() override;

 private:
  // The end of a pump run: the pump is woken again when the next timer falls due.
  void WakeForNextTimer();

  Application* app_ = nullptr;
  std::int64_t nowMs_ = 0;
  // When the real host's pump timer would fire next; nothing while it is not armed.
  std::optional<std::int64_t> wakeAtMs_;
};

}  // namespace quivane::platform
