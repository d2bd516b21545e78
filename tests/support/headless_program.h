#pragma once

// The whole program on the headless host, with its settings file in a fresh temporary folder of
// its own.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/default_functions.h"
#include "app/quivane_app.h"
#include "platform/headless_host.h"
#include "tests/support/scramble.h"

namespace quivane::testing {

// A temporary folder, removed with everything in it when it goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class HeadlessProgram {
 public:
  // `settings` is the settings file's text, read at start-up as usual (none when empty).
  // `prepare` sets up the host before the program starts (scripted answers, refused timers).
  explicit HeadlessProgram(const std::string& settings = {},
                           const std::function<void(platform::HeadlessHost&)>& prepare = {});
  ~HeadlessProgram();

  // Ends the run as the program's end does (the settings are written), then starts a new one
  // with `settings` as the file's text, or with the file the last run left when empty.
  void Restart(const std::string& settings = {});

  ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.Path();
  // Where the default function file is looked for at the next start: the program's own lookup.
  std::vector<std::filesystem::path> functionFolders = DefaultFunctionFolders();
  std::filesystem::path SettingsFile() const { return folder / "QUIVANE.INI"; }
  std::filesystem::path SolvesFile() const { return folder / "data" / "Quivane" / "solves.sqlite"; }
  platform::HeadlessHost host;
  std::unique_ptr<QuivaneApp> app;

  CubeView& View() { return app->View(); }
  quivane::Game& Game() { return app->Core(); }
  const GameState& State() { return app->Core().State(); }
  const CubeModel& Cube() { return app->Core().Cube(); }
  const PanelLayout& Layout() { return app->Main().Layout(); }
  // States reached through the game's own requests, both windows then painted again.
  void Shuffle(const ShuffleMoves& moves) { Ask(request::Shuffle{moves}); }
  void Shuffle(unsigned seed) { Shuffle(testing::ScrambleMoves(seed)); }
  void SetGrid(const StickerGrid& grid, bool resetFirst = true) {
    Ask(request::SetGrid{grid, resetFirst});
  }
  // A slot registered with nothing recorded: it keeps its moves, the slots count as changed.
  void ModifyFunctions() {
    Ask(request::StartRecording{});
    Ask(request::RegisterRecording{0});
  }
  // Automatic play running, on the cube as it is: the solver, begun.
  void StartSolver() { Ask(request::BeginSolver{}); }
  void ViewFrom(int distance) { Ask(request::MoveViewer{distance - State().Viewer.ViewDistance}); }
  // The function slots as a file would give them: `moves` in `slot`, the others empty.
  void FillSlot(int slot, std::initializer_list<int> moves) {
    FunctionSlots lists{};
    lists.fill(EmptyMoveList());
    for (int i = 0; i < kFunctionSlotCount; ++i) lists[i] = State().List.MoveLists[i];
    lists[slot] = EmptyMoveList();
    std::copy(moves.begin(), moves.end(), lists[slot].begin());
    Ask(request::LoadFunctions{lists});
  }
  void EmptySlots() {
    FunctionSlots lists{};
    lists.fill(EmptyMoveList());
    Ask(request::LoadFunctions{lists});
  }
  // The colour filter on, showing filled just the colours marked.
  void ShowOnly(const std::array<bool, 6>& shown) {
    for (int c = 0; c < kFaceCount; ++c)
      if (State().Filter.FilterButtons[c] != shown[c]) Ask(request::ToggleFilterColour{c});
    if (!State().Filter.FilterOn) Ask(request::ToggleFilter{});
  }
  // Applied and shown as the windows show what a request did.
  void Ask(const Request& request) { app->Main().Show(Game().Apply(request)); }

  // The cube view's picture, as on screen.
  platform::Colour PixelAt(int x, int y) { return View().Surface().PixelAt(x, y); }
  void Key(char c) { View().Post(platform::WM_CHAR, static_cast<unsigned char>(c)); }
  void Run() { host.RunUntilIdle(); }
  int ViewPaints() { return host.presents[&View()]; }

 private:
  void Start(const std::string& settings);
};

}  // namespace quivane::testing
