#pragma once

// The macro runner: a move text becomes the macro list, and a list is started for the cube
// view's paints to play turn by turn.

#include <string_view>

#include "automation/step_context.h"

namespace quivane {

// Fill the macro list from the text and mark which player gets the next step when it has played.
void QueueSolverMacro(GameState& game, std::string_view text);
void QueueDemoMacro(GameState& game, std::string_view text);

// Starts list PlaySlot unless one is playing. A solver state that queued nothing ends up here
// with SolverNext clear: that is how the solver's malfunction is found.
void StartList(const StepContext& step);

// The solver met a cube it cannot finish: say so and leave automatic mode.
void StopWithMalfunction(const StepContext& step);

}  // namespace quivane
