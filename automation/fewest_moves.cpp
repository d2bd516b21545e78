#include "automation/fewest_moves.h"

#include <algorithm>

#include "automation/macro_runner.h"
#include "shortest/game_position.h"

namespace quivane {

namespace {

void EndPlay(const StepContext& step, FewestMovesPlay& play) {
  AutomaticPlay& state = step.State.Auto;
  state.FewestActive = false;
  state.FewestTurns = 0;
  state.AutoMode = false;
  state.StepNo = 0;
  state.StepTotal = 0;
  play = {};
  step.Shows.Show(PanelElement::SolverMeter);
  step.Shows.viewChanged = true;  // the length goes from the view
}

// A cube the search cannot solve plays nothing: the command checks the cube before it asks.
void Search(const StepContext& step, FewestMovesPlay& play) {
  play.searched = true;
  const shortest::GameSolution solution = shortest::SolveStickers(step.Cube.Sticker());
  if (solution.problem != shortest::Problem::None) return;
  for (const shortest::FaceTurn& turn : solution.turns)
    play.turns.push_back(shortest::MoveCodes({turn}));
  AutomaticPlay& state = step.State.Auto;
  state.FewestTurns = static_cast<int>(play.turns.size());
  state.StepTotal = state.FewestTurns;
  state.StepNo = 0;
  step.Shows.viewChanged = true;  // the length shows from now on
}

}  // namespace

void BeginFewestMoves(GameState& game, FewestMovesPlay& play) {
  play = {};
  AutomaticPlay& state = game.Auto;
  state.AutoMode = true;
  state.FewestActive = true;
  state.FewestTurns = 0;
  state.StepNo = 0;
  state.StepTotal = 0;
  state.SolverNext = true;
}

void FewestMovesStep(const StepContext& step, FewestMovesPlay& play) {
  AutomaticPlay& state = step.State.Auto;
  if (!state.FewestActive) return;  // posted before a reset or a stop ended the play
  if (!play.searched) Search(step, play);
  if (play.stopping || state.StepNo >= static_cast<int>(play.turns.size())) {
    EndPlay(step, play);
    return;
  }
  const std::vector<int>& turn = play.turns[static_cast<std::size_t>(state.StepNo)];
  MoveList list = EmptyMoveList();
  std::copy(turn.begin(), turn.end(), list.begin());
  step.State.List.MoveLists[kMacroSlot] = list;
  step.State.List.PlaySlot = kMacroSlot;
  state.SolverNext = true;
  ++state.StepNo;
  step.Shows.Show(PanelElement::SolverMeter);
  StartList(step);
}

void StopFewestMoves(const StepContext& step, FewestMovesPlay& play) {
  if (!step.State.Auto.FewestActive) return;
  play.stopping = true;
  ListPlayer& list = step.State.List;
  if (!list.ListPlaying() || list.PlaySlot != kMacroSlot) {
    EndPlay(step, play);
    return;
  }
  // The turn loop reads the list's next entry when this turn commits.
  const int next = list.PlayPos + 1;
  if (next < kMoveListLength) list.MoveLists[kMacroSlot][static_cast<std::size_t>(next)] = -1;
}

}  // namespace quivane
