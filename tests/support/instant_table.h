#pragma once

// A stand-in for the cube view and main window that plays every started list at once on a bare
// model (each turn a RotateSlice of 90 degrees and its commit, as the shuffle does) and hands
// out solver and demonstration steps where the cube view's paints would.

#include <cstdint>
#include <random>

#include "automation/player_host.h"

namespace quivane::testing {

class InstantTable : public PlayerHost {
 public:
  CubeModel cube;
  TurnState turn;
  AutoState state;
  TurnResolution resolution;

  int quarterTurns = 0;
  int wholeCubeTurns = 0;
  int malfunctions = 0;
  int meterStep = -1;  // the last solver-meter length drawn, -1 when cleared

  AutoPlay Play() { return {turn, state, *this}; }

  // Runs the solver from the current cube to its end (or failure).
  void Solve();
  // Starts the demonstration on the current cube; `Settle` then plays as many steps as allowed.
  void StartDemo();
  // Delivers paints while one is wanted; at most `demoSteps` demonstration steps are handed out.
  void Settle(int demoSteps = 0);

  void Turn(int code);
  void Scramble(std::mt19937& random, int turns = 30);

  const CubeModel& Cube() const override { return cube; }
  TurnResolution Resolution() const override { return resolution; }
  void InvalidateCubeView() override { invalidated_ = true; }
  void ReportMalfunction() override { ++malfunctions; }
  void DrawSolverMeter(int stepNo, int) override { meterStep = stepNo; }
  void ClearSolverMeter() override { meterStep = -1; }

 private:
  void Paint(int& demoSteps);
  bool invalidated_ = false;
};

}  // namespace quivane::testing
