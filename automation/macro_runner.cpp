#include "automation/macro_runner.h"

#include "automation/notation.h"

namespace quivane {

namespace {

void FillMacroSlot(TurnState& turn, std::string_view text) {
  turn.MoveLists[kMacroSlot] = ReadMoveText(text);
  turn.PlaySlot = kMacroSlot;
}

}  // namespace

void QueueSolverMacro(TurnState& turn, std::string_view text) {
  FillMacroSlot(turn, text);
  turn.SolverNext = true;
}

void QueueDemoMacro(TurnState& turn, std::string_view text) {
  FillMacroSlot(turn, text);
  turn.DemoNext = true;
}

void StartList(const AutoPlay& play) {
  TurnState& turn = play.Turn;
  AutoState& state = play.Auto;
  if (state.StepNo >= 1 && !turn.SolverNext && state.SolverActive) {
    play.Host.ReportMalfunction();
    state.AutoMode = false;
    state.SolverActive = false;
    return;
  }
  if (turn.ListPlaying()) return;
  turn.PlayPos = 0;
  turn.StartTurn(turn.MoveLists[turn.PlaySlot][0], play.Host.Resolution());
  play.Host.InvalidateCubeView();
}

}  // namespace quivane
