#include "automation/macro_runner.h"

#include "automation/notation.h"

namespace quivane {

namespace {

void FillMacroSlot(ListPlayer& list, std::string_view text) {
  list.MoveLists[kMacroSlot] = ReadMoveText(text);
  list.PlaySlot = kMacroSlot;
}

}  // namespace

void QueueSolverMacro(GameState& game, std::string_view text) {
  FillMacroSlot(game.List, text);
  game.Auto.SolverNext = true;
}

void QueueDemoMacro(GameState& game, std::string_view text) {
  FillMacroSlot(game.List, text);
  game.Auto.DemoNext = true;
}

void StartList(const StepContext& step) {
  GameState& game = step.State;
  if (game.Auto.StepNo >= 1 && !game.Auto.SolverNext && game.Auto.SolverActive) {
    StopWithMalfunction(step);
    return;
  }
  ListPlayer& list = game.List;
  if (list.ListPlaying()) return;
  list.PlayPos = 0;
  game.Turn.StartTurn(list.MoveLists[list.PlaySlot][0], step.Resolution);
  step.Shows.viewChanged = true;
}

// Automatic mode ends before the box is shown: it lets other messages run, and a reset or a new
// run started from it must not be undone afterwards.
void StopWithMalfunction(const StepContext& step) {
  step.State.Auto.AutoMode = false;
  step.State.Auto.SolverActive = false;
  step.Shows.malfunction = true;
}

}  // namespace quivane
