#pragma once

// A shortest solution played in automatic mode: searched for when the cube first stands still,
// then played one face turn per list (a half turn as two quarter turns), its steps coming as the
// solver's do. A stop lets the quarter turn under way end and plays nothing more.

#include <vector>

#include "automation/step_context.h"

namespace quivane {

// The face turns still to play, each as its quarter turns.
struct FewestMovesPlay {
  bool searched = false;
  bool stopping = false;
  std::vector<std::vector<int>> turns;
};

// Enters automatic mode; the search comes with the first step, once the cube stands still.
void BeginFewestMoves(GameState& game, FewestMovesPlay& play);

// One step: the search at the first, then the next face turn, or the end.
void FewestMovesStep(const StepContext& step, FewestMovesPlay& play);

// The list under way ends after its turn under way, and the play with it; with no list under
// way the play ends at once.
void StopFewestMoves(const StepContext& step, FewestMovesPlay& play);

}  // namespace quivane
