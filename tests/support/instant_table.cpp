#include "tests/support/instant_table.h"

#include "automation/demonstration.h"
#include "automation/solver.h"

namespace quivane::testing {

void InstantTable::Turn(int code) {
  cube.RotateSlice(code, 90);
  cube.CommitTurn(code);
  ++quarterTurns;
  wholeCubeTurns += code >= 18;
}

void InstantTable::Scramble(std::mt19937& random, int turns) {
  std::uniform_int_distribution<int> move(0, 17);
  for (int i = 0; i < turns; ++i) {
    const int code = move(random);
    cube.RotateSlice(code, 90);
    cube.CommitTurn(code);
  }
}

void InstantTable::Solve() {
  BeginSolver(turn, state);
  invalidated_ = true;
  Settle();
}

void InstantTable::StartDemo() {
  cube.ResetCube();
  BeginDemo(turn, state);
  invalidated_ = true;
}

void InstantTable::Settle(int demoSteps) {
  if (turn.DemoNext && demoSteps > 0) invalidated_ = true;
  while (invalidated_) Paint(demoSteps);
}

// One paint of the cube view: a whole list at once when one is playing, otherwise the notices
// of a paint without a turn. The steps it would post run after it, in posting order.
void InstantTable::Paint(int& demoSteps) {
  invalidated_ = false;
  bool solverStep = false;
  bool demoStep = false;
  if (turn.TicksLeft > 0) {
    Turn(turn.CurMove);
    turn.TicksLeft = 0;
    if (turn.ListPlaying()) {
      turn.CurMove = turn.MoveLists[turn.PlaySlot][++turn.PlayPos];
      if (turn.CurMove >= 0) {
        turn.StartTurn(turn.CurMove, resolution);
        invalidated_ = true;
      } else {
        turn.PlayPos = -1;
        solverStep = turn.SolverNext;
        demoStep = turn.DemoNext;
      }
    }
  } else {
    solverStep = turn.SolverNext;
    demoStep = turn.DemoNext;
  }
  if (solverStep) {
    turn.SolverNext = false;
    SolverStep(Play());
  }
  if (demoStep && demoSteps > 0) {
    --demoSteps;
    turn.DemoNext = false;
    DemoStep(Play());
  }
}

}  // namespace quivane::testing
