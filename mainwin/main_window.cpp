#include "mainwin/main_window.h"

#include "platform/application.h"
#include "settings/settings_file.h"

namespace quivane {

using namespace platform;

MainWindow::MainWindow(Application& app, GameState& game, Settings& options,
                       SettingsFile& settingsFile)
    : Window(app, nullptr, "QuivaneParent"),
      game_(game),
      options_(options),
      settingsFile_(settingsFile) {
  Tools.MakeFaceBrushes(options_.FaceColours);
  game_.List.MoveLists = EmptyMoveLists();
  try {
    view_ = std::make_unique<CubeView>(*this, "QuivaneChild", game_, options_, Tools);
  } catch (const DrawingObjectFailure&) {
    app.Fatal("5");  // the main window has no window yet, so the box has no owner
  }
  view_->SetWantsKeyboard(true);
}

// Settings are written only at the end of a run, and only while the frame still holds us. A
// failed save has kept the old file; the box has no owner, as our windows are going.
MainWindow::~MainWindow() {
  if (Parent() == nullptr) return;
  const std::string failure = settingsFile_.Write(options_);
  if (!failure.empty()) App().MessageBox(nullptr, failure, Buttons::Ok, Icon::Stop);
}

void MainWindow::SetupWindow() {
  Post(WM_COMMAND, kLayoutCommand);
}

void MainWindow::Paint(DeviceContext& dc) {
  dc.FillRect(ClientRect(), Tools.GreyBrush);
}

long MainWindow::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      if (message.wParam == kLayoutCommand) LayOutCubeView();
      return 0;
    case WM_SIZE:
      game_.Layout = ComputePanelLayout(ClientRect().Width(), ClientRect().Height());
      LayOutCubeView();
      Invalidate(true);
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

void MainWindow::LayOutCubeView() {
  const Rect client = ClientRect();
  view_->MoveWindow({0, 0, client.Width() * 70 / 100, client.Height() * 70 / 100});
  Invalidate(true);
}

}  // namespace quivane
