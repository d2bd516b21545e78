#include "automation/solver.h"

#include "automation/macro_runner.h"
#include "automation/solver_table.h"

namespace quivane {

namespace {

bool Holds(const SolverState& state, const CubeModel& cube, int value) {
  if (state.kind == SolverStateKind::CubieTest) return cube.GetCubieAt(value) == state.piece;
  return value == kAnyOtherColour || cube.GetSticker(state.piece, state.index) == value;
}

// Queues the text of every alternative that holds (exactly one does for a real cube).
bool QueueMatchingAlternatives(const SolverState& state, const AutoPlay& play) {
  bool queued = false;
  for (const SolverAlternative& alternative : state.alternatives) {
    if (alternative.text.empty()) break;
    if (!Holds(state, play.Host.Cube(), alternative.value)) continue;
    QueueSolverMacro(play.Game, alternative.text);
    queued = true;
  }
  return queued;
}

void EndRun(const AutoPlay& play) {
  AutoState& state = play.Game.Auto;
  state.SolverActive = false;
  state.StepNo = 0;
  play.Host.ClearSolverMeter();
  state.AutoMode = false;
  if (!IsSolved(play.Host.Cube())) play.Host.ReportMalfunction();
}

}  // namespace

bool IsSolved(const CubeModel& cube) {
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      if (cube.GetSticker(f, k) != cube.GetSticker(f, 5)) return false;
  return true;
}

void BeginSolver(GameState& game) {
  AutoState& state = game.Auto;
  state.AutoMode = true;
  state.StepNo = 0;
  state.StepTotal = kSolverStepTotal;
  state.SolverNext = true;
  state.SolverActive = true;
}

void SolverStep(const AutoPlay& play) {
  AutoState& state = play.Game.Auto;
  if (const SolverState* current = FindSolverState(state.StepNo)) {
    switch (current->kind) {
      case SolverStateKind::CubieTest:
      case SolverStateKind::StickerTest:
        if (Holds(*current, play.Host.Cube(), current->expected)) {
          state.StepNo = current->next;
          state.SolverNext = true;
          play.Host.InvalidateCubeView();
          break;
        }
        // State 0 would start whatever list is left over; only a cube without all its centres
        // (a damaged pattern file) gets there, so report it as the later states do.
        if (!QueueMatchingAlternatives(*current, play) && state.StepNo == 0) {
          StopWithMalfunction(play);
          state.StepNo = current->next;
          break;
        }
        StartList(play);
        state.StepNo = current->next;
        break;
      case SolverStateKind::Fixed:
        QueueSolverMacro(play.Game, current->fixedText);
        StartList(play);
        state.StepNo = current->next;
        break;
      case SolverStateKind::End:
        state.StepNo = kSolverEnd;
        break;
    }
  }
  if (state.StepNo == kSolverEnd)
    EndRun(play);
  else
    play.Host.DrawSolverMeter(state.StepNo, state.StepTotal);
}

}  // namespace quivane
