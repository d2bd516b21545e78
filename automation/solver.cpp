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
void QueueMatchingAlternatives(const SolverState& state, const StepContext& step) {
  for (const SolverAlternative& alternative : state.alternatives) {
    if (alternative.text.empty()) break;
    if (Holds(state, step.Cube, alternative.value)) QueueSolverMacro(step.State, alternative.text);
  }
}

void EndRun(const StepContext& step) {
  AutomaticPlay& state = step.State.Auto;
  state.SolverActive = false;
  state.StepNo = 0;
  step.Shows.Show(PanelElement::SolverMeter);
  state.AutoMode = false;
  if (!IsSolved(step.Cube)) step.Shows.malfunction = true;
}

}  // namespace

bool IsSolved(const CubeModel& cube) {
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      if (cube.GetSticker(f, k) != cube.GetSticker(f, 5)) return false;
  return true;
}

void BeginSolver(GameState& game) {
  AutomaticPlay& state = game.Auto;
  state.AutoMode = true;
  state.StepNo = 0;
  state.StepTotal = kSolverStepTotal;
  state.SolverNext = true;
  state.SolverActive = true;
}

// The meter is shown before the list starts: starting it can bring the malfunction box, which
// lets other messages run, and a reset handled there must be the last word.
void SolverStep(const StepContext& step) {
  AutomaticPlay& state = step.State.Auto;
  if (!state.SolverActive) return;  // posted before a reset ended the run
  bool startList = false;
  if (const SolverState* current = FindSolverState(state.StepNo)) {
    switch (current->kind) {
      case SolverStateKind::CubieTest:
      case SolverStateKind::StickerTest:
        if (Holds(*current, step.Cube, current->expected)) {
          state.StepNo = current->next;
          state.SolverNext = true;
          step.Shows.viewChanged = true;
          break;
        }
        // With nothing queued, the list start reports the malfunction, also at state 0, which
        // only a cube without all its centres (a damaged pattern file) can fail.
        QueueMatchingAlternatives(*current, step);
        state.StepNo = current->next;
        startList = true;
        break;
      case SolverStateKind::Fixed:
        QueueSolverMacro(step.State, current->fixedText);
        state.StepNo = current->next;
        startList = true;
        break;
      case SolverStateKind::End:
        state.StepNo = kSolverEnd;
        break;
    }
  }
  if (state.StepNo == kSolverEnd) {
    EndRun(step);
    return;
  }
  step.Shows.Show(PanelElement::SolverMeter);
  if (startList) StartList(step);
}

}  // namespace quivane
