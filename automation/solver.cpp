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
void QueueMatchingAlternatives(const SolverState& state, const AutoPlay& play) {
  for (const SolverAlternative& alternative : state.alternatives) {
    if (alternative.text.empty()) break;
    if (Holds(state, play.Host.Cube(), alternative.value))
      QueueSolverMacro(play.Game, alternative.text);
  }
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

// The meter is drawn before the list starts: starting it can show the malfunction box, which
// lets other messages run, and a reset handled there must be the last word.
void SolverStep(const AutoPlay& play) {
  AutoState& state = play.Game.Auto;
  if (!state.SolverActive) return;  // posted before a reset ended the run
  bool startList = false;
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
        // With nothing queued, the list start reports the malfunction, also at state 0, which
        // only a cube without all its centres (a damaged pattern file) can fail.
        QueueMatchingAlternatives(*current, play);
        state.StepNo = current->next;
        startList = true;
        break;
      case SolverStateKind::Fixed:
        QueueSolverMacro(play.Game, current->fixedText);
        state.StepNo = current->next;
        startList = true;
        break;
      case SolverStateKind::End:
        state.StepNo = kSolverEnd;
        break;
    }
  }
  if (state.StepNo == kSolverEnd) {
    EndRun(play);
    return;
  }
  play.Host.DrawSolverMeter(state.StepNo, state.StepTotal);
  if (startList) StartList(play);
}

}  // namespace quivane
