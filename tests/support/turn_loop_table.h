#pragma once

// Automatic play on a bare model, with no window: the real turn loop at the fastest resolution,
// its notices handled in the order they were reported and before the next paint, and the
// solver and demonstration steps run where the main window would run them.

#include <deque>
#include <random>

#include "automation/player_host.h"
#include "game/turn_loop.h"

namespace quivane::testing {

class TurnLoopTable : public PlayerHost {
 public:
  CubeModel cube;
  GameState game;
  TurnResolution resolution = kFastestResolution;

  int quarterTurns = 0;
  int wholeCubeTurns = 0;
  int malfunctions = 0;
  int meterStep = -1;  // the last solver-meter length drawn, -1 when cleared

  AutoPlay Play() { return {game, *this}; }

  // Runs the solver from the current cube to its end (or failure).
  void Solve();
  // Starts the demonstration on the solved cube; `Settle` then plays as many steps as allowed.
  void StartDemo();
  // Paints and handles notices until nothing is left; hands out at most `demoSteps`
  // demonstration steps and keeps the next one waiting.
  void Settle(int demoSteps = 0);

  const CubeModel& Cube() const override { return cube; }
  TurnResolution Resolution() const override { return resolution; }
  void InvalidateCubeView() override { paintWanted_ = true; }
  void ReportMalfunction() override { ++malfunctions; }
  void DrawSolverMeter(int stepNo, int) override { meterStep = stepNo; }
  void ClearSolverMeter() override { meterStep = -1; }

 private:
  void Paint();
  void Handle(const DueNotice& notice, int& demoSteps);

  TurnLoop loop_{game, cube};
  std::deque<DueNotice> notices_;
  bool paintWanted_ = false;
  bool demoStepWaiting_ = false;
};

}  // namespace quivane::testing
