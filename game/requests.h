#pragma once

// Every change the windows ask of the game, as a value. The Game applies each in one place,
// with its lock-outs, and answers with an Outcome.

#include <variant>
#include <vector>

#include "automation/shuffle.h"
#include "files/function_file.h"
#include "model/cube_model.h"
#include "state/move_list.h"

namespace quivane {

// Where a player's turn came from: each source has its own lock-outs.
enum class TurnSource {
  Key,         // refused during automatic play and while a turn or list is under way
  Zone,        // a click on the cube view: refused only while a turn or list is under way
  MoveButton,  // refused while anything animates or plays, or automatic play runs
};

namespace request {

// `move` -1 is a key that turns nothing: it is still refused or taken as a key is.
struct PlayerTurn {
  int move = -1;
  TurnSource source = TurnSource::Key;
};
// The Reset command and the panel's button: a turn that animates hands the reset over at its
// next report. `Now` is that report (and the reset proper).
struct Reset {
  bool now = false;
};
struct PlayFunction {
  int slot = 0;
};
// All 54 stickers at once: the sticker editor resets first, a pattern file does not.
struct SetGrid {
  StickerGrid grid{};
  bool resetFirst = false;
};
struct Shuffle {
  ShuffleMoves moves{};
};
struct BeginSolver {};
struct BeginDemo {};
struct SolverStep {};
struct DemoStep {};
struct StartRecording {};
struct AbandonRecording {};
struct RegisterRecording {
  int slot = 0;
};
struct LoadFunctions {
  FunctionSlots lists{};
};
struct FunctionsSaved {};
struct ToggleFilter {};
struct ToggleFilterColour {
  int colour = 0;
};
struct MoveViewer {
  int step = 0;
};
struct HoldZoom {
  int button = 0;  // 0 nearer, 1 farther
};
struct ReleaseZoom {};
struct RepeatZoom {};
// The main window heard that a turn or list was committed: the single turn's move, or the slot
// of the list that ended (-1 for neither).
struct TurnDone {
  int move = -1;
  int listSlot = -1;
};
// The last step taken back, or the last one taken back done again.
struct Undo {};
struct Redo {};
// The cube view was paused or goes on: a solve's time leaves the pause out.
struct PauseChanged {
  bool paused = false;
};
// The first turn of a shortest solution was shown to the player, not made: the solve it helps
// is assisted. Refused as a key's turn is.
struct Hint {
  int move = -1;
};

// The program ends, by whatever way: a solve under way ends there, abandoned.
struct ProgramEnds {};
// A shortest solution played as automatic play is, and its stop after the turn under way.
struct BeginFewestMoves {};
struct StopFewestMoves {};
// Asked from time to time while the search runs.
struct PollFewestSearch {};
// A solve played again: its start loaded and its turns played, in automatic mode.
struct Replay {
  StickerGrid start{};
  std::vector<int> turns;
};
struct ReplayStep {};

}  // namespace request

using Request =
    std::variant<request::PlayerTurn, request::Reset, request::PlayFunction, request::SetGrid,
                 request::Shuffle, request::BeginSolver, request::BeginDemo, request::SolverStep,
                 request::DemoStep, request::StartRecording, request::AbandonRecording,
                 request::RegisterRecording, request::LoadFunctions, request::FunctionsSaved,
                 request::ToggleFilter, request::ToggleFilterColour, request::MoveViewer,
                 request::HoldZoom, request::ReleaseZoom, request::RepeatZoom, request::TurnDone,
                 request::Undo, request::Redo, request::PauseChanged, request::ProgramEnds,
                 request::Hint, request::BeginFewestMoves, request::StopFewestMoves,
                 request::PollFewestSearch, request::Replay, request::ReplayStep>;

}  // namespace quivane
