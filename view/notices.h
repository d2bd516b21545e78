#pragma once

// The cube view's notices. All are posted, never sent, with lParam 0; the turn loop relies on
// their being handled in the order posted and before the next paint.

#include "platform/messages.h"

namespace quivane {

// To the main window at the end of every paint: redraw the speed meter from PaintRate.
constexpr unsigned WM_PAINTED = platform::WM_USER + 1;

// To the main window after a quarter turn was committed. wParam is one of:
//  - the move code 0-23 of a single turn (release that move button);
//  - kListEnded | slot when list `slot` has been played (release that function button);
//  - kListMovedOn (0) when a list's next turn has started.
// Move 0 and kListMovedOn are the same number. A reader tells them apart by the list player:
// a list that moved on is still playing when its notice is handled (PlayPos >= 0), while a
// single turn starts only when no list plays and leaves none playing.
constexpr unsigned WM_TURN_DONE = platform::WM_USER + 2;
constexpr platform::WParam kListEnded = 0x8000;
constexpr platform::WParam kListSlotMask = 0x3FFF;
constexpr platform::WParam kListMovedOn = 0;

// To the main window: run the next step of the solver, or of the demonstration.
constexpr unsigned WM_SOLVER_STEP = platform::WM_USER + 3;
constexpr unsigned WM_DEMO_STEP = platform::WM_USER + 4;

// To the main window: a solve replayed plays its next turns.
constexpr unsigned WM_REPLAY_STEP = platform::WM_USER + 20;

// To the main window: carry out a reset that was confirmed while a turn animated.
constexpr unsigned WM_RESET_NOW = platform::WM_USER + 5;

// To the main window: Esc was pressed while a fewest-moves play runs; stop it.
constexpr unsigned WM_STOP_FEWEST = platform::WM_USER + 10;

// To the cube view itself after a tick: wParam kAnimateGoesOn asks for the next tick,
// kAnimateCommitted says a quarter turn was just committed. Either delivers a pending reset.
constexpr unsigned WM_ANIMATE = platform::WM_USER + 6;
constexpr platform::WParam kAnimateGoesOn = 0;
constexpr platform::WParam kAnimateCommitted = 1;

}  // namespace quivane
