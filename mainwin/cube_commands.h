#pragma once

// The commands that change the whole cube or start automatic play: Reset, Shuffle, Auto and
// Demo, with their questions. Each gives the request the game is to apply; the command table
// says which wait for the cube to stand still.

#include <optional>
#include <random>

#include "game/requests.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "view/cube_view.h"

namespace quivane {

// The reset question, asked only when confirmations are on, with the cube view paused while it
// is open; false when the player declined. The menu's Reset and the panel's button both ask it.
bool ConfirmReset(platform::Window& mainWindow, const Settings& options, CubeView& view);

class CubeCommands {
 public:
  CubeCommands(platform::Window& mainWindow, const Settings& options, CubeView& view)
      : main_(mainWindow), options_(options), view_(view) {}

  // The shuffle's generator is seeded once, from the time the main window is set up.
  void SeedShuffle(unsigned seed) { random_.seed(seed); }

  std::optional<Request> Reset();
  std::optional<Request> Shuffle();
  std::optional<Request> Auto();
  std::optional<Request> Demo();

 private:
  platform::Window& main_;
  const Settings& options_;
  CubeView& view_;
  std::mt19937 random_;
};

}  // namespace quivane
