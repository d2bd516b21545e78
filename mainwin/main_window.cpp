#include "mainwin/main_window.h"

#include "platform/application.h"
#include "settings/settings_file.h"

namespace quivane {

using namespace platform;

TSelvaris::TSelvaris(Application& app, Shared shared)
    : Window(app, nullptr, "QuivaneParent"), shared_(std::move(shared)) {
  Tools.MakeFaceBrushes(shared_.Options.FaceColours);
  shared_.Turn.MoveLists = EmptyMoveLists();
  try {
    view_ = std::make_unique<TMyChildWindow>(
        *this, "QuivaneChild",
        TMyChildWindow::Shared{shared_.Turn, shared_.Auto, shared_.Options, Tools, ColourShown});
  } catch (const DrawingObjectFailure&) {
    app.Fatal("5");  // the main window has no window yet, so the box has no owner
  }
  view_->SetWantsKeyboard(true);
}

// Settings are written only at the end of a run, and only while the frame still holds us.
TSelvaris::~TSelvaris() {
  if (Parent() != nullptr) WriteSettings(shared_.Options, shared_.SettingsFile);
}

void TSelvaris::SetupWindow() {
  Post(WM_COMMAND, kLayoutCommand);
}

void TSelvaris::Paint(DeviceContext& dc) {
  dc.FillRect(ClientRect(), Tools.GreyBrush);
}

long TSelvaris::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      if (message.wParam == kLayoutCommand) LayOutCubeView();
      return 0;
    case WM_SIZE:
      LayOutCubeView();
      Invalidate(true);
      return 0;
    default:
      return Window::HandleMessage(message);
  }
}

void TSelvaris::LayOutCubeView() {
  const Rect client = ClientRect();
  view_->MoveWindow({0, 0, client.Width() * 70 / 100, client.Height() * 70 / 100});
  Invalidate(true);
}

}  // namespace quivane
