#pragma once

// The real program's host: every platform window becomes a Qt widget, Qt's input events become
// posted window messages, and the pump runs inside Qt's event loop. A window is painted at most
// once per display refresh, so animations run at the screen's pace. The program takes no command
// line, so Qt gets none either. SIGTERM, SIGHUP and SIGINT end the program from outside.

#include <memory>

#include "platform/host.h"

namespace quivane::platform {

class QtHost : public Host {
 public:
  // Without a display, says so on stderr and ends the process with status 1.
  QtHost();
  ~QtHost() override;

  void Attach(Application& app) override;
  void CreateNative(Window& window) override;
  void DestroyNative(Window& window) override;
  void PlaceNative(Window& window) override;
  void SizeSurface(Window& window, Bitmap& surface) override;
  void BeginDrawing(Window& window, const Rect& area) override;
  void PresentNative(Window& window, const Rect& area) override;
  void SetNativeCursor(Window& window, std::string_view cursor) override;
  Desktop QueryDesktop() const override;
  std::int64_t NowMs() const override;
  void TimeOfDay(int& seconds, int& hundredths) const override;
  bool CanPaintNow(Window& window) override;
  void WakePump() override;
  Answer ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<std::filesystem::path> ShowFileDialog(const FileDialogRequest& request) override;
  int RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) override;
  std::optional<unsigned> ShowContextMenu(const Window& window, Point at,
                                          std::span<const ContextMenuEntry> items) override;
  void ShowHelp(const Window* owner, std::string_view page) override;
  void CloseHelp() override;
  void ShowStatistics(const Window* owner, StatisticsSource& source) override;
  void StatisticsChanged() override;
  void StatisticsActionsChanged() override;
  void CloseStatistics() override;
  void LanguageChanged(Language language) override;
  [[noreturn]] void ExitProcess(int status) override;
  int RunMessageLoop() override;

  struct State;

 private:
  // The frame's menu bar in the language now shown.
  void RetitleMenuBars();

  std::unique_ptr<State> state_;
};

}  // namespace quivane::platform
