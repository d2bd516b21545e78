#include "app/quivane_app.h"

#include <chrono>

#include "app/default_functions.h"
#include "app/frame_placement.h"
#include "mainwin/menu_tables.h"
#include "settings/settings_file.h"

namespace quivane {

using namespace platform;

QuivaneApp::QuivaneApp(Host& host, std::filesystem::path settingsFile,
                       std::vector<std::filesystem::path> functionFolders,
                       std::filesystem::path solvesFile)
    : Application(host, "Quivane"),
      solves_(std::move(solvesFile)),
      settingsFile_(std::move(settingsFile), host.Files()),
      functionFolders_(std::move(functionFolders)) {}

void QuivaneApp::InitInstance() {
  SetAccelerators(kMainAccelerators, &kMoreAccelerators);
}

void QuivaneApp::InitMainWindow() {
  Options = settingsFile_.Read();
  // Before any window exists, so that everything shown is in it from the start.
  if (Options.Language) SetLanguage(*Options.Language);
  // Told once, before any window exists, so the box has no owner.
  if (!settingsFile_.StartUpProblem().empty())
    MessageBox(nullptr, settingsFile_.StartUpProblem(), Buttons::Ok, Icon::Exclamation);
  // Solves are timed on the host's clock, which tests move by hand.
  game_.emplace(Options, [this] { return host().NowMs(); });
  auto main = std::make_unique<MainWindow>(*this, *game_, Options, settingsFile_);
  mainWindow_ = main.get();
  mainWindow_->View().onSolveEnded = [this] { RecordSolve(); };
  statistics_ = std::make_unique<StatisticsCommands>(*this, *game_, *mainWindow_, solves_);
  mainWindow_->onStatistics = [this] { statistics_->Open(); };
  auto frame = std::make_unique<FrameWindow>(*this, "Quivane", std::move(main));
  frame->SetMenu(kMainMenu);
  // Only the normal state is kept, so the file gets the last placement before a maximise.
  frame->onPlacement = [this](const Rect& outer, FrameState state) {
    if (state == FrameState::Normal)
      Options.Window = {outer.left, outer.top, outer.Width(), outer.Height()};
  };
  // What the file holds may be anything; the frame gets, and the file keeps, what fits.
  Options.Window = PlacementOnDesktop(Options.Window, host().QueryDesktop());
  const WindowPlacement& w = Options.Window;
  frame->MoveWindow({w.x, w.y, w.x + w.cx, w.y + w.cy});
  SetTopWindow(std::move(frame));
  // The program goes on without the file, its slots empty.
  FunctionSlots slots{};
  if (const std::string problem = LoadDefaultFunctions(slots, functionFolders_); !problem.empty())
    MessageBox(nullptr, problem, Buttons::Ok, Icon::Stop);
  else
    game_->Apply(request::LoadFunctions{slots});
}

// A solve ended by the program's end is kept; a problem with the file is told only while the
// player plays on.
void QuivaneApp::RecordSolve() {
  const std::optional<SolveRecord>& solve = game_->LastSolve();
  if (!solve) return;
  solves_.Record(*solve, solve->startedAtUnixMs);
  if (mainWindow_ == nullptr || mainWindow_->Ending()) return;
  statistics_->SolvesChanged();
  if (const std::string problem = solves_.TakeProblemText(); !problem.empty())
    MessageBox(TopWindow(), problem, Buttons::Ok, Icon::Exclamation);
}

// What the main window would do at its end; a failure is not told, as nothing is on screen.
void QuivaneApp::SaveSettingsAtAbruptEnd() {
  if (mainWindow_ == nullptr) return;
  mainWindow_->ProgramEnds();
  settingsFile_.Write(Options);
}

// A box shown before the main window exists may pump, and find no view yet.
bool QuivaneApp::IdleAction(long) {
  return mainWindow_ != nullptr && View().IdleStep();
}

}  // namespace quivane
