#pragma once

// Shuffle, Auto and Demo on the main window: their questions, the solver's and the
// demonstration's steps as the cube view asks for them, and what automatic play shows on the
// panel. Shuffle and Demo change the whole cube, so they wait for a turn or list under way.

#include <random>
#include <string_view>

#include "automation/player_host.h"
#include "mainwin/panel.h"
#include "mainwin/whole_cube_changes.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"

namespace quivane {

class AutomaticPlay {
 public:
  AutomaticPlay(platform::Window& mainWindow, GameState& game, const Settings& options,
                CubeView& view, Panel& panel, PlayerHost& host, WholeCubeChanges& changes);

  // The shuffle's generator is seeded once, from the time the main window is set up.
  void SeedShuffle(unsigned seed) { random_.seed(seed); }

  void ShuffleCommand();
  void AutoCommand();
  void DemoCommand();

  // The cube view's requests for the next step.
  void OnSolverStep();
  void OnDemoStep();

 private:
  AutoPlay Play() { return {game_, host_}; }
  // False when the player declined; asks only when confirmations are on.
  bool Confirm(std::string_view question);
  void Shuffle();
  void StartDemo();

  platform::Window& main_;
  GameState& game_;
  const Settings& options_;
  CubeView& view_;
  Panel& panel_;
  PlayerHost& host_;
  WholeCubeChanges& changes_;
  std::mt19937 random_;
};

}  // namespace quivane
