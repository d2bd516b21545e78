#pragma once

// The real game with a null display: no window and no picture. Each paint runs the game's turn
// phase with nothing drawn; the notices it leaves are delivered in the order reported and
// before the next paint, each as the request the windows make of it; a redraw request becomes
// the next paint as the idle step makes it. For the solver's and the demonstration's long runs,
// where a picture would only cost time.

#include <cstdint>
#include <deque>
#include <random>

#include "game/game.h"

namespace quivane::testing {

class NullDisplay {
 public:
  // The fastest resolution, three paints a quarter turn, unless `pit` says otherwise.
  explicit NullDisplay(int pit = 5);
  NullDisplay(const NullDisplay&) = delete;
  NullDisplay& operator=(const NullDisplay&) = delete;

  Settings options;
  std::int64_t clockMs = 0;  // the solve clock: moves only when a test moves it
  std::int64_t wallMs = 0;   // the wall clock, the same
  Game game{options, [this] { return clockMs; }, [this] { return wallMs; }};

  int quarterTurns = 0;
  int wholeCubeTurns = 0;
  int malfunctions = 0;
  int solvesEnded = 0;  // outcomes that said a solve ended
  int meterStep = -1;   // how far the solver meter was last drawn, -1 when cleared

  const CubeModel& Cube() const { return game.Cube(); }
  const GameState& State() const { return game.State(); }

  // Applies `request` (now, or once the cube stands still) and takes in what it shows.
  Outcome Apply(const Request& request);
  Outcome WhenStill(const Request& request);
  // Puts `grid` on the solved cube, as the sticker editor does.
  void SetCube(const CubeModel& cube) { Apply(request::SetGrid{cube.Sticker(), true}); }
  // 30 random single-slice turns at once, as the shuffle makes them.
  void Shuffle(std::mt19937& random) { Apply(request::Shuffle{DrawShuffle(random)}); }

  // Runs the solver from the current cube to its end (or failure).
  void Solve();
  // Starts the demonstration; `Settle` then plays as many steps as allowed.
  void StartDemo() { Apply(request::BeginDemo{}); }
  // Paints and delivers notices until nothing is left; hands out at most `demoSteps`
  // demonstration steps and keeps the next one waiting.
  void Settle(int demoSteps = 0);
  // One paint, and the notices it leaves delivered.
  void PaintOnce();

 private:
  Outcome TakeIn(const Outcome& outcome);
  void Paint();
  void Deliver(const DueNotice& notice, int& demoSteps);

  std::deque<DueNotice> notices_;
  bool paintWanted_ = false;
  bool demoStepWaiting_ = false;
  bool resetDue_ = false;
};

}  // namespace quivane::testing
