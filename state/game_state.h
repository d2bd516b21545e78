#pragma once

// The plain state of one game: the turn under way, the list player, automatic play, the
// viewer, the colour filter and the recorder. Only the Game changes it; everything else reads
// it. Members keep the names the rest of the design uses for them.

#include <array>

#include "state/move_list.h"
#include "state/recorder.h"
#include "state/turn_resolution.h"

namespace quivane {

// The quarter turn under way, and the requests around the paints that animate it.
struct TurnState {
  int CurMove = 0;    // the turn animating, or the last one; -1 after a list has ended
  int TicksLeft = 0;  // paints still to come in this quarter turn; 0 when none animates
  int StepAngle = 15;
  bool ResetPending = false;     // a confirmed reset waits for the turn's next report
  bool RedrawRequested = false;  // the cube view wants its next paint; the idle step takes it

  bool TurnAnimating() const { return TicksLeft != 0; }

  void StartTurn(int move, TurnResolution resolution) {
    CurMove = move;
    StepAngle = resolution.DegreesPerTick;
    TicksLeft = resolution.TicksPerTurn;
  }
};

// The move lists and the one being played. Lists 0-14 belong to the function buttons, 19 to the
// solver and the demonstration.
struct ListPlayer {
  int PlayPos = -1;  // index into the list playing, -1 when none plays
  int PlaySlot = 0;
  MoveListSet MoveLists = EmptyMoveLists();

  bool ListPlaying() const { return PlayPos >= 0; }
  bool SlotEmpty(int slot) const { return MoveLists[slot][0] < 0; }
};

// The solver or the demonstration. StepNo is the step of whichever runs.
struct AutomaticPlay {
  bool AutoMode = false;  // locks out the turn keys, the move buttons and the cube commands
  bool SolverActive = false;
  int StepNo = 0;
  int StepTotal = 0;        // the solver meter's denominator
  bool SolverNext = false;  // the next paint without a turn (or the end of a list) runs a step
  bool DemoNext = false;
  // The fewest-moves play, whose steps come as the solver's do; StepNo counts its face turns.
  bool FewestActive = false;
  bool FewestSearching = false;  // its search runs; the play starts with the answer
  int FewestTurns = 0;      // its solution's length in face turns, once found; 0 when none plays
  bool ReplayNext = false;  // a replayed solve plays its next turns at the end of the list
};

constexpr int kMinViewDistance = 1000;
constexpr int kMaxViewDistance = 1200000;

// How far the viewer stands, and the panel's zoom buttons that move it while held.
struct ViewerState {
  int ViewDistance = 12000;
  bool ZoomInHeld = false;
  bool ZoomOutHeld = false;

  bool ZoomHeld() const { return ZoomInHeld || ZoomOutHeld; }

  // Moves the viewer by `step`, kept within the distances the projection allows.
  void MoveViewer(int step) {
    const long long moved = static_cast<long long>(ViewDistance) + step;
    ViewDistance = static_cast<int>(moved < kMinViewDistance   ? kMinViewDistance
                                    : moved > kMaxViewDistance ? kMaxViewDistance
                                                               : moved);
  }

  // Held zoom buttons, once per timer tick: coarse steps far away, fine ones close up. The test
  // against 20000 comes before the step, so 20000 itself zooms out by only 1000. True when a
  // button was held.
  bool RepeatZoom() {
    if (ZoomInHeld) MoveViewer(ViewDistance > 20000 ? -10000 : -1000);
    if (ZoomOutHeld) MoveViewer(ViewDistance > 20000 ? 10000 : 1000);
    return ZoomHeld();
  }
};

// Which colours the cube shows filled; a hidden colour is drawn as an outline only.
// ColourShown is all true while the filter is off and equals FilterButtons while it is on.
struct ColourFilter {
  std::array<bool, 6> ColourShown{true, true, true, true, true, true};
  bool FilterOn = false;
  std::array<bool, 6> FilterButtons{false, false, false, false, true, false};  // kept filled

  void Apply() {
    if (FilterOn)
      ColourShown = FilterButtons;
    else
      ColourShown.fill(true);
  }
};

struct GameState {
  TurnState Turn;
  ListPlayer List;
  AutomaticPlay Auto;
  ViewerState Viewer;
  ColourFilter Filter;
  RecorderState Recorder;

  // A turn animates or a list plays: new turns are refused, not queued.
  bool TurnBusy() const { return Turn.TurnAnimating() || List.ListPlaying(); }
};

}  // namespace quivane
