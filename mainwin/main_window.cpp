#include "mainwin/main_window.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>

#include "automation/solver.h"
#include "mainwin/view_pause.h"
#include "platform/application.h"
#include "settings/settings_file.h"
#include "view/notices.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kExitQuestion = "Quivaneを終了します。";
constexpr std::string_view kUnsavedFunctionsQuestion =
    "ファンクションボタンが更新されています。\n本当に終了しますか。";

}  // namespace

// Every command's pause comes from here, so its handler holds only the modal part.
std::span<const MainWindow::Command> MainWindow::CommandTable() {
  // clang-format off
  static constexpr Command kCommands[] = {
      {kOpenPatternCommand,   false, &MainWindow::OpenPattern},
      {kSavePatternCommand,   false, &MainWindow::SavePattern},
      {kResetCommand,         true,  &MainWindow::Reset},
      {kShuffleCommand,       false, &MainWindow::Shuffle},
      {kManualShuffleCommand, false, &MainWindow::ManualShuffle},
      {kAutoCommand,          false, &MainWindow::Auto},
      {kDemoCommand,          false, &MainWindow::Demo},
      {kExitCommand,          true,  &MainWindow::Exit},
      {kOpenFunctionsCommand, true,  &MainWindow::OpenFunctions},
      {kSaveFunctionsCommand, true,  &MainWindow::SaveFunctions},
      {kViewOptionsCommand,   true,  &MainWindow::ViewOptions},
      {kColourCommand,        true,  &MainWindow::Colours},
      {kHelpContentsCommand,  true,  &MainWindow::HelpContents},
      {kHelpOnHelpCommand,    true,  &MainWindow::HelpOnHelp},
      {kAboutCommand,         true,  &MainWindow::About},
      {kLayoutCommand,        false, &MainWindow::LayOutCubeView},
  };
  // clang-format on
  return kCommands;
}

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
  panel_ = std::make_unique<Panel>(*this, game_, options_, Tools, *view_, *this);
  play_ = std::make_unique<AutomaticPlay>(*this, game_, options_, *view_, *panel_, *this, changes_);
  files_ = std::make_unique<FileCommands>(*this, game_, *view_, *panel_, changes_);
  dialogs_ = std::make_unique<DialogCommands>(*this, game_, options_, Tools, *view_, changes_);
}

// Settings are written only at the end of a run, and only while the frame still holds us. A
// failed save has kept the old file; the box has no owner, as our windows are going.
MainWindow::~MainWindow() {
  App().host().CloseHelp();  // the help pages go with the program
  if (Parent() == nullptr) return;
  const std::string failure = settingsFile_.Write(options_);
  if (!failure.empty()) App().MessageBox(nullptr, failure, Buttons::Ok, Icon::Stop);
}

void MainWindow::SetupWindow() {
  if (const auto missing = panel_->LoadBitmaps()) App().Fatal(*missing, this);
  play_->SeedShuffle(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  Post(WM_COMMAND, kLayoutCommand);
}

void MainWindow::Paint(DeviceContext& dc) {
  panel_->Paint(dc, ClientRect().Width(), ClientRect().Height());
}

long MainWindow::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      OnCommand(static_cast<unsigned>(message.wParam));
      return 0;
    case WM_LBUTTONDOWN:
      panel_->MouseDown(LowWord(message.lParam), HighWord(message.lParam));
      return 0;
    case WM_LBUTTONUP:
      panel_->MouseUp();
      return 0;
    case WM_PAINTED:
      panel_->OnPainted();
      return 0;
    case WM_TURN_DONE:
      panel_->OnTurnDone(message.wParam);
      changes_.OnTurnDone();
      return 0;
    case WM_SOLVER_STEP:
      play_->OnSolverStep();
      return 0;
    case WM_DEMO_STEP:
      play_->OnDemoStep();
      return 0;
    case WM_RESET_NOW:
      panel_->ResetAll();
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

// An id the table does not have does nothing, as a command nobody handles.
void MainWindow::OnCommand(unsigned id) {
  const std::span<const Command> table = CommandTable();
  const auto entry =
      std::find_if(table.begin(), table.end(), [id](const Command& c) { return c.id == id; });
  if (entry == table.end()) return;
  std::optional<ViewPause> pause;
  if (entry->pausesView) pause.emplace(View());
  (this->*entry->handler)();
}

void MainWindow::ReportMalfunction() {
  App().MessageBox(this, kMalfunctionMessage, Buttons::Ok, Icon::Stop);
}

void MainWindow::HelpContents() {
  App().host().ShowHelp("index.html");
}

void MainWindow::HelpOnHelp() {
  App().host().ShowHelp("howto.html");
}

// Through the frame's close path, as its close box: the close query once, then the end.
void MainWindow::Exit() {
  if (Window* frame = Parent()) frame->Send(WM_CLOSE);
}

// Asked whatever the confirmation setting says. The first box's default is OK, the second's
// Cancel.
bool MainWindow::CanClose() {
  ViewPause pause(View());
  const bool agreed = App().MessageBox(this, kExitQuestion, Buttons::OkCancel) == Answer::Ok &&
                      (game_.Recorder.FunctionsModified == 0 ||
                       App().MessageBox(this, kUnsavedFunctionsQuestion, Buttons::OkCancel,
                                        Icon::Exclamation, 1) == Answer::Ok);
  if (agreed) pause.Keep();
  return agreed;
}

}  // namespace quivane
