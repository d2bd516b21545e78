#pragma once

// What the platform needs from the world around it: native windows and the desktop they go on, a
// clock, message boxes, file dialogs and dialogs, the file system, and a way to wake the pump. The
// Qt host gives real windows and the real file system; the headless host runs everything in
// memory for tests, and lets them script the file system's failures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/file_system.h"
#include "platform/geometry.h"
#include "platform/language.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/statistics_source.h"

namespace quivane::platform {

class Application;
class Bitmap;
class Window;

class Host {
 public:
  virtual ~Host() = default;

  // The application whose pump this host runs.
  virtual void Attach(Application& app) = 0;

  // A native counterpart for a window that is being created, and its removal.
  virtual void CreateNative(Window& window) = 0;
  virtual void DestroyNative(Window& window) = 0;
  // The window's native counterpart should take its new place.
  virtual void PlaceNative(Window& window) = 0;
  // The window's picture at its new size, white (for a window that paints every pixel, not yet
  // drawn at all): its own pixels, or the window system's buffer where the host can draw there
  // directly, so that showing it copies nothing.
  virtual void SizeSurface(Window& window, Bitmap& surface);
  // Drawing on `area` of the window's picture begins; PresentNative ends it and shows that part.
  // Both in the window's client coordinates.
  virtual void BeginDrawing(Window& window, const Rect& area) {
    (void)window;
    (void)area;
  }
  virtual void PresentNative(Window& window, const Rect& area) = 0;
  // The mouse pointer over the window: a cursor of the program's resources by name ("cur_ru"),
  // or the standard arrow for an empty name.
  virtual void SetNativeCursor(Window& window, std::string_view cursor) = 0;

  // Where top-level windows can go.
  virtual Desktop QueryDesktop() const = 0;

  // Milliseconds since some fixed start.
  virtual std::int64_t NowMs() const = 0;
  // Time of day as seconds 0-59 and hundredths, for the frame timing.
  virtual void TimeOfDay(int& seconds, int& hundredths) const = 0;
  // Whether a timer can be made now (the headless host can be told to refuse).
  virtual bool TimerAvailable() { return true; }

  // Whether the window may be painted now; false makes the pump wait for the next frame.
  virtual bool CanPaintNow(Window& window) = 0;
  // Something was posted, invalidated or set to run later: the pump should run soon.
  virtual void WakePump() = 0;

  virtual Answer ShowMessageBox(const MessageBoxRequest& request) = 0;
  // The system calls that reading and saving the player's and the program's files make.
  virtual FileSystem& Files() { return RealFileSystem(); }
  // The file chosen, or nothing when the dialog was cancelled. Pumps while open, as a box does.
  virtual std::optional<std::filesystem::path> ShowFileDialog(const FileDialogRequest& request) = 0;
  // A modal dialog built from `dialog`, its controls answered by `logic`; what closed it (the
  // id given to EndDialog, the OK or Cancel button's id; Cancel for Esc, the close box, and for
  // an end of its loop, of its owner or of the program). Pumps while open, as a box does.
  virtual int RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) = 0;
  // A context menu of `items` at `at`, a point of `window`'s client area; the id of the item
  // chosen, or nothing when it was closed without a choice. Pumps while open, as a box does.
  virtual std::optional<unsigned> ShowContextMenu(const Window& window, Point at,
                                                  std::span<const ContextMenuEntry> items) = 0;
  // The help window at one of the built-in help pages ("index.html"), placed beside `owner`'s
  // frame; it stays open beside the game until closed or until CloseHelp.
  virtual void ShowHelp(const Window* owner, std::string_view page) = 0;
  virtual void CloseHelp() = 0;
  // The statistics window showing `source`, placed beside `owner`'s frame, or brought forward
  // where the player left it; it stays open until closed or until CloseStatistics, and reads
  // `source` again at StatisticsChanged (a solve added or deleted) and at a change of language.
  virtual void ShowStatistics(const Window* owner, StatisticsSource& source) = 0;
  virtual void StatisticsChanged() = 0;
  // Only which of its actions can act changed (automatic play began or ended).
  virtual void StatisticsActionsChanged() = 0;
  virtual void CloseStatistics() = 0;
  // The player chose another language: what the host shows of its own (the menu bar, an open
  // help window, its standard texts) follows at once.
  virtual void LanguageChanged(Language language) { (void)language; }
  [[noreturn]] virtual void ExitProcess(int status) = 0;

  // Runs the pump until the quit message; returns its exit code.
  virtual int RunMessageLoop() = 0;

 protected:
  // The window's own pixels at its size and `ratio`, as SizeSurface gives them.
  static void OwnSurface(Window& window, Bitmap& surface, int ratio);
};

}  // namespace quivane::platform
