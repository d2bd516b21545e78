#pragma once

// The turn loop, the heart of the animation. No part of the program turns the cube at once:
// a source of a turn only sets the turn state (or starts a list) and asks for a paint. Each
// paint of the cube view then runs the turn phase below, through the Game: the moving layer
// turns one step, the cube is drawn, the last step commits the quarter turn, and a list moves on
// to its next turn. What the phase leaves to be told comes back as a report, which the cube
// view posts as its notices; tests run the same code with a null display.

#include <array>
#include <cstddef>
#include <utility>

#include "model/cube_model.h"
#include "state/game_state.h"

namespace quivane {

enum class TurnEvent {
  TickWanted,     // the turn goes on: another paint is wanted
  TurnCommitted,  // a quarter turn was committed in this paint
  MoveDone,       // value: the move code of the single turn just committed
  ListMovedOn,    // the list's next turn started in this paint
  ListEnded,      // value: the slot of the list that has just been played
  SolverStepDue,
  DemoStepDue,
  ReplayStepDue,
};

struct DueNotice {
  TurnEvent event;
  int value = 0;
  bool operator==(const DueNotice&) const = default;
};

// The notices one paint leaves, in the order they must be told.
class TurnReport {
 public:
  void Add(TurnEvent event, int value = 0) { notices_[count_++] = {event, value}; }
  const DueNotice* begin() const { return notices_.data(); }
  const DueNotice* end() const { return notices_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  std::array<DueNotice, 4> notices_{};  // the end of a turn or list: at most four
  std::size_t count_ = 0;
};

class TurnLoop {
 public:
  TurnLoop(GameState& game, CubeModel& cube) : game_(game), cube_(cube) {}

  // One paint's turn phase. `draw` is called once with the cube as this paint shows it: the
  // moving layer already a step further, the quarter turn not yet committed. A list's next turn
  // takes `resolution`, the one in force when it starts.
  template <typename Draw>
  TurnReport RunTurnPhase(TurnResolution resolution, Draw&& draw) {
    const bool tick = game_.Turn.TicksLeft > 0;
    if (tick) cube_.RotateSlice(game_.Turn.CurMove, game_.Turn.StepAngle);
    std::forward<Draw>(draw)(std::as_const(cube_));
    return tick ? FinishTick(resolution) : Standstill();
  }

  // The view's own report after a tick (committed false) or a commit (true). True when a reset
  // confirmed meanwhile is due now: the turn is abandoned and no further tick is asked for.
  bool TakeReport(bool committed);

  // The idle step: whether the cube view should be painted now.
  bool TakeRedrawRequest(bool paused);

 private:
  TurnReport FinishTick(TurnResolution resolution);
  TurnReport Standstill();
  void AddPlayerSteps(TurnReport& report);

  GameState& game_;
  CubeModel& cube_;
};

}  // namespace quivane
