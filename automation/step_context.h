#pragma once

// What a step of automatic play works on: the plain game state it changes, the cube it looks at
// (never changes: the turns go through the lists), the resolution a list starts at, and the
// outcome it adds what it shows to.

#include "model/cube_model.h"
#include "state/game_state.h"
#include "state/outcome.h"

namespace quivane {

struct StepContext {
  GameState& State;
  const CubeModel& Cube;
  TurnResolution Resolution;
  Outcome& Shows;
};

}  // namespace quivane
