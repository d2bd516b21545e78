#pragma once

// What each element of the function panel says when the pointer rests on it, in the player's
// language: made from the layout and the state alone, so that no window is needed to read it.

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "state/game_state.h"
#include "state/panel_layout.h"

namespace quivane {

struct PanelTip {
  std::string text;
  platform::Rect area;  // the element's rectangle, where the tip stays shown
};

// What the panel shows besides the game's state.
struct PanelTipState {
  const GameState& Game;
  const PanelLayout& Layout;
  int PaintRate = 0;
};

// The tip of the element under `at` (main-window client coordinates); none between elements.
std::optional<PanelTip> PanelTipAt(const PanelTipState& shows, platform::Point at);

// A move button's words: its token, the layer it turns and which way, as the player sees the
// cube from the front.
std::string MoveTip(int code);

}  // namespace quivane
