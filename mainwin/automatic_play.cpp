#include "mainwin/automatic_play.h"

#include "automation/demonstration.h"
#include "automation/shuffle.h"
#include "automation/solver.h"
#include "mainwin/commands.h"
#include "platform/application.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kShuffleQuestion = "本当にバラバラにしてもいいですね。";
constexpr std::string_view kAutoQuestion = "自動解法ルーチンを起動します。";
constexpr std::string_view kDemoQuestion = "デモンストレーションを開始します。";

}  // namespace

AutomaticPlay::AutomaticPlay(Window& mainWindow, GameState& game, const Settings& options,
                             CubeView& view, Panel& panel, PlayerHost& host,
                             WholeCubeChanges& changes)
    : main_(mainWindow),
      game_(game),
      options_(options),
      view_(view),
      panel_(panel),
      host_(host),
      changes_(changes) {
  changes_.Define(kShuffleCommand, [this] { Shuffle(); });
  changes_.Define(kDemoCommand, [this] { StartDemo(); });
}

bool AutomaticPlay::Confirm(std::string_view question) {
  return options_.ConfirmDialogs == 0 ||
         main_.App().MessageBox(&main_, question, Buttons::OkCancel) == Answer::Ok;
}

void AutomaticPlay::ShuffleCommand() {
  if (game_.Auto.AutoMode || !Confirm(kShuffleQuestion)) return;
  changes_.Request(kShuffleCommand);  // the question may have let the turn end meanwhile
}

// The cube is not reset: the solver starts from whatever it shows. A turn under way brings the
// first step when it ends.
void AutomaticPlay::AutoCommand() {
  if (game_.Auto.AutoMode || !Confirm(kAutoQuestion)) return;
  BeginSolver(game_);
  host_.InvalidateCubeView();
}

void AutomaticPlay::OnSolverStep() {
  SolverStep(Play());
}

void AutomaticPlay::OnDemoStep() {
  DemoStep(Play());
}

void AutomaticPlay::DemoCommand() {
  if (game_.Auto.AutoMode || !Confirm(kDemoQuestion)) return;
  changes_.Request(kDemoCommand);
}

// Not animated and not recorded.
void AutomaticPlay::Shuffle() {
  ShuffleCube(view_.Cube(), random_);
  panel_.RedrawFilterAndStickerMap();
  host_.InvalidateCubeView();
}

// The show starts from the solved cube; the next paint brings its first step.
void AutomaticPlay::StartDemo() {
  game_.Auto.AutoMode = true;
  view_.ResetCube();
  panel_.RedrawStickerMap();
  BeginDemo(game_);
  host_.InvalidateCubeView();
}

}  // namespace quivane
