#pragma once

// The game: the one owner of the cube and of all the state the program shares. Windows read it
// (a const model, the plain state) and change it only through requests, which are applied here
// with their lock-outs and their wait for a still cube; what happened comes back as an Outcome.
// It drives the turn loop and runs the solver's and the demonstration's steps. Nothing here
// draws or knows a window: tests run it whole with a null display.

#include <optional>
#include <utility>
#include <vector>

#include "automation/fewest_moves.h"
#include "game/history.h"
#include "game/requests.h"
#include "game/solve_tracker.h"
#include "game/turn_loop.h"
#include "model/cube_model.h"
#include "settings/settings.h"
#include "state/game_state.h"
#include "state/outcome.h"

namespace quivane {

class Game {
 public:
  // `options` gives the turn resolution in force whenever a turn starts.
  // `clock` times the player's solves, `wallClock` dates them.
  explicit Game(const Settings& options, SolveClock clock = SteadyMilliseconds,
                SolveClock wallClock = UnixMilliseconds)
      : options_(options), solves_(std::move(clock), std::move(wallClock)) {
    state_.Turn.StepAngle = options_.Resolution().DegreesPerTick;
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const CubeModel& Cube() const { return cube_; }
  const GameState& State() const { return state_; }
  bool AutoMode() const { return state_.Auto.AutoMode; }
  // Whether there is a step to take back, or one taken back to do again.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // What the steps kept cost in memory.
  std::size_t HistoryBytes() const { return history_.BytesUsed(); }
  // The solve that ended last, completed or abandoned, and whether one is under way.
  const std::optional<SolveRecord>& LastSolve() const { return solves_.LastSolve(); }
  bool SolveRunning() const { return solves_.Running(); }
  // The solve under way's time so far, paused time left out; none when none runs.
  std::optional<std::int64_t> RunningSolveMs() const { return solves_.RunningMs(); }

  // Applies `request` now, unless its lock-outs refuse it.
  Outcome Apply(const Request& request);
  // Whether `request` would be refused now: automatic play, a turn or a list under way, each
  // request as the player's source of it allows.
  bool Refuses(const Request& request) const;
  // A change of the whole cube or of the function slots: applied now, or once no turn animates
  // and no list plays, so that no layer goes on animating over a cube changed beneath it and no
  // list plays moves loaded over it. Of each kind the latest waits; a reset drops a waiting
  // change of the cube, and automatic play running when it would be applied refuses it. An undo
  // or redo is never kept: while the cube moves it is dropped.
  Outcome WhenStill(const Request& request);

  // One paint's turn phase: `draw` gets the cube as this paint shows it.
  template <typename Draw>
  TurnReport RunTurnPhase(Draw&& draw) {
    const bool commits = state_.Turn.TicksLeft == 1;
    const int move = state_.Turn.CurMove;
    const bool inList = state_.List.ListPlaying();
    const TurnReport report = loop_.RunTurnPhase(options_.Resolution(), std::forward<Draw>(draw));
    if (commits) {
      committed_ = cube_.TakePosition();
      Committed(move, inList);
    }
    return report;
  }
  // The cube view's report after a tick or a commit: true when a reset is due now.
  bool TakeReport(bool committed) { return loop_.TakeReport(committed); }
  // The idle step: whether the cube view should be painted now.
  bool TakeRedrawRequest(bool paused) { return loop_.TakeRedrawRequest(paused); }

  // The cube as of its last commit, reset or change: a layer that is turning is not in it.
  const CubeModel::Position& TakePosition() const { return committed_; }
  // Puts the cube at `position` with no turn animating and no list playing.
  Outcome RestorePosition(const CubeModel::Position& position);

 private:
  Outcome Handle(const request::PlayerTurn& r);
  Outcome Handle(const request::Reset& r);
  Outcome Handle(const request::PlayFunction& r);
  Outcome Handle(const request::SetGrid& r);
  Outcome Handle(const request::Shuffle& r);
  Outcome Handle(const request::BeginSolver& r);
  Outcome Handle(const request::BeginDemo& r);
  Outcome Handle(const request::SolverStep& r);
  Outcome Handle(const request::DemoStep& r);
  Outcome Handle(const request::StartRecording& r);
  Outcome Handle(const request::AbandonRecording& r);
  Outcome Handle(const request::RegisterRecording& r);
  Outcome Handle(const request::LoadFunctions& r);
  Outcome Handle(const request::FunctionsSaved& r);
  Outcome Handle(const request::ToggleFilter& r);
  Outcome Handle(const request::ToggleFilterColour& r);
  Outcome Handle(const request::MoveViewer& r);
  Outcome Handle(const request::HoldZoom& r);
  Outcome Handle(const request::ReleaseZoom& r);
  Outcome Handle(const request::RepeatZoom& r);
  Outcome Handle(const request::TurnDone& r);
  Outcome Handle(const request::Undo& r);
  Outcome Handle(const request::Redo& r);
  Outcome Handle(const request::PauseChanged& r);
  Outcome Handle(const request::ProgramEnds& r);
  Outcome Handle(const request::Hint& r);
  Outcome Handle(const request::BeginFewestMoves& r);
  Outcome Handle(const request::StopFewestMoves& r);
  Outcome Handle(const request::PollFewestSearch& r);
  Outcome Handle(const request::Replay& r);
  Outcome Handle(const request::ReplayStep& r);
  Outcome ResetAll();
  Outcome ApplyWaiting();
  void StartPlayerTurn(int move);
  void CubeChanged() { committed_ = cube_.TakePosition(); }

  // What the turn or list under way is, for the history: its step is taken when it commits.
  enum class Flight { None, Player, UndoTurn, RedoTurn, Playback, UndoPlayback, RedoPlayback };
  bool ListFlight() const {
    return flight_ == Flight::Playback || flight_ == Flight::UndoPlayback ||
           flight_ == Flight::RedoPlayback;
  }
  void Committed(int move, bool inList);
  void FinishListFlight();
  void PlayHistoryList(const MoveList& list, Flight flight, Outcome& out);
  void PushWholeCube(CubeChange change, const CubeModel::Position& before);
  void RestoreWhole(const PackedPosition& position, bool startsSolve, Outcome& out);
  // Automatic play is one step from its start to its end or the reset that stops it; its
  // position before is taken once the turn or list it was begun during has ended.
  struct AutoRun {
    CubeChange change = CubeChange::Auto;
    std::optional<CubeModel::Position> before;
  };
  bool AutoRunCovers() const { return autoRun_ && autoRun_->before; }
  void BeginAutoRun(CubeChange change);
  void TakeAutoRunStart();
  void CloseAutoRun(const CubeModel::Position& fallbackBefore);
  void CloseEndedAutoRun();

  const Settings& options_;
  CubeModel cube_;
  GameState state_;
  CubeModel::Position committed_ = cube_.TakePosition();
  std::vector<Request> waiting_;  // held till the cube stands still, in the order asked
  TurnLoop loop_{state_, cube_};
  History history_;
  Flight flight_ = Flight::None;
  step::Turn flightTurn_;
  std::vector<int> flightMoves_;  // the list's moves committed so far
  std::optional<AutoRun> autoRun_;
  FewestMovesPlay fewest_;
  FewestSearch search_;  // last: its thread may still use nothing else of the game
  std::uint32_t recordingSession_ = 0;
  SolveTracker solves_;
  std::vector<int> replay_;  // the turns of the solve replayed
  std::size_t replayed_ = 0;
  bool replaying_ = false;
};

}  // namespace quivane
