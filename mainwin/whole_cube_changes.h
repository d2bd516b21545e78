#pragma once

// Commands that change the whole cube (Shuffle, Demo, a pattern opened) wait for a turn or list
// still under way, so that no layer goes on animating over a cube changed beneath it. One waits
// at a time, the latest chosen. A reset drops it (it clears CommandWaiting), and automatic play
// started meanwhile drops it when it would run, since the cube is then automatic play's.

#include <functional>
#include <map>

#include "game/game_state.h"

namespace quivane {

class WholeCubeChanges {
 public:
  explicit WholeCubeChanges(GameState& game) : game_(game) {}

  // What `command` does to the cube once it may.
  void Define(unsigned command, std::function<void()> change) {
    changes_[command] = std::move(change);
  }

  // Carries the change out now, or once the cube stands still.
  void Request(unsigned command) {
    if (game_.TurnBusy())
      game_.Turn.CommandWaiting = command;
    else
      CarryOut(command);
  }

  // A turn or list has been committed.
  void OnTurnDone() {
    if (game_.TurnBusy() || game_.Turn.CommandWaiting == 0) return;
    const unsigned command = game_.Turn.CommandWaiting;
    game_.Turn.CommandWaiting = 0;
    CarryOut(command);
  }

 private:
  void CarryOut(unsigned command) {
    if (game_.Auto.AutoMode) return;
    if (const auto change = changes_.find(command); change != changes_.end()) change->second();
  }

  GameState& game_;
  std::map<unsigned, std::function<void()>> changes_;
};

}  // namespace quivane
