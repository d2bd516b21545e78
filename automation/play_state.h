#pragma once

// The state shared by every source of a turn, the cube view's paints and the automatic players.
// One of each exists; the program owns them and hands out references.

#include "automation/move_list.h"

namespace quivane {

// How an animated quarter turn is cut up: DegreesPerTick x TicksPerTurn = 90.
struct TurnResolution {
  int DegreesPerTick = 15;
  int TicksPerTurn = 6;
};

struct TurnState {
  int CurMove = 0;    // the turn animating, or the last one; -1 after a list has ended
  int TicksLeft = 0;  // paints still to come in this quarter turn; 0 when none animates
  int StepAngle = 15;
  int PlayPos = -1;  // index into the list playing, -1 when none plays
  int PlaySlot = 0;
  MoveListSet MoveLists = EmptyMoveLists();
  bool SolverNext = false;  // the next paint without a turn (or the end of a list) runs a step
  bool DemoNext = false;
  bool ResetPending = false;
  bool RedrawRequested = false;
  bool ZoomInHeld = false;
  bool ZoomOutHeld = false;
  int ViewDistance = 12000;

  bool TurnAnimating() const { return TicksLeft != 0; }
  bool ListPlaying() const { return PlayPos >= 0; }

  void StartTurn(int move, TurnResolution resolution) {
    CurMove = move;
    StepAngle = resolution.DegreesPerTick;
    TicksLeft = resolution.TicksPerTurn;
  }
};

// Automatic play: the solver or the demonstration. StepNo is the step of whichever runs.
struct AutoState {
  bool AutoMode = false;  // locks out the turn keys, the move buttons and the cube commands
  bool SolverActive = false;
  int StepNo = 0;
  int StepTotal = 0;  // the solver meter's denominator
};

}  // namespace quivane
