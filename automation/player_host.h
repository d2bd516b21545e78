#pragma once

// What automatic play needs from the program around it: the cube to test, the current turn
// resolution, and the few things it shows. The main window implements it on screen; tests
// implement it with a bare model.

#include "game/game_state.h"
#include "model/cube_model.h"

namespace quivane {

class PlayerHost {
 public:
  virtual const CubeModel& Cube() const = 0;
  virtual TurnResolution Resolution() const = 0;
  virtual void InvalidateCubeView() = 0;
  virtual void ReportMalfunction() = 0;
  virtual void DrawSolverMeter(int stepNo, int stepTotal) = 0;
  virtual void ClearSolverMeter() = 0;

 protected:
  ~PlayerHost() = default;
};

struct AutoPlay {
  GameState& Game;
  PlayerHost& Host;
};

}  // namespace quivane
