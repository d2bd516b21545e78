#include "game/game.h"

#include <algorithm>

#include "automation/demonstration.h"
#include "automation/macro_runner.h"
#include "automation/solver.h"

namespace quivane {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// The lock-outs, by request. A zone click does not look at automatic mode: between the
// solver's lists a player may turn a layer. The record and function buttons do not respond
// while automatic play runs or a list plays; registering does not wait for a turn to end.
bool Game::Refuses(const Request& request) const {
  const bool automatic = state_.Auto.AutoMode;
  const bool animating = state_.Turn.TurnAnimating();
  const bool listPlaying = state_.List.ListPlaying();
  return std::visit(
      Overloaded{
          [&](const request::PlayerTurn& r) {
            switch (r.source) {
              case TurnSource::Zone:
                return animating || listPlaying;
              case TurnSource::Key:
              case TurnSource::MoveButton:
                break;
            }
            return automatic || animating || listPlaying;
          },
          [&](const request::PlayFunction&) { return automatic || listPlaying || animating; },
          [&](const request::StartRecording&) { return automatic || listPlaying; },
          [&](const request::AbandonRecording&) { return automatic || listPlaying; },
          [&](const request::RegisterRecording&) { return automatic || listPlaying; },
          [&](const request::SetGrid&) { return automatic; },
          [&](const request::Shuffle&) { return automatic; },
          [&](const request::BeginSolver&) { return automatic; },
          [&](const request::BeginDemo&) { return automatic; },
          [&](const request::BeginFewestMoves&) { return automatic; },
          [&](const request::Replay&) { return automatic; },
          [&](const request::Undo&) { return automatic || listPlaying || animating; },
          [&](const request::Redo&) { return automatic || listPlaying || animating; },
          [&](const request::Hint&) { return automatic || listPlaying || animating; },
          [](const auto&) { return false; },
      },
      request);
}

Outcome Game::Apply(const Request& request) {
  if (Refuses(request)) return {};
  Outcome out = std::visit([this](const auto& r) { return Handle(r); }, request);
  out.solveEnded = solves_.TakeEnded() || out.solveEnded;
  return out;
}

namespace {

bool LoadsFunctions(const Request& request) {
  return std::holds_alternative<request::LoadFunctions>(request);
}

// An undo or redo asked while the cube moves is dropped, not kept for later, as a key is.
bool TakenNowOrNever(const Request& request) {
  return std::holds_alternative<request::Undo>(request) ||
         std::holds_alternative<request::Redo>(request);
}

}  // namespace

// Applied later, its lock-outs hold as then: automatic play begun meanwhile owns the cube, and
// every whole-cube change is locked out during it.
Outcome Game::WhenStill(const Request& request) {
  if (!state_.TurnBusy() || TakenNowOrNever(request)) return Apply(request);
  std::erase_if(waiting_, [&](const Request& held) {
    return LoadsFunctions(held) == LoadsFunctions(request);
  });
  waiting_.push_back(request);
  return {};
}

Outcome Game::ApplyWaiting() {
  Outcome out;
  if (state_.TurnBusy()) return out;
  for (const Request& held : std::exchange(waiting_, {})) out.Append(Apply(held));
  return out;
}

void Game::StartPlayerTurn(int move) {
  state_.Turn.StartTurn(move, options_.Resolution());
  RecorderState& recorder = state_.Recorder;
  const int recordedBefore = recorder.RecordCount;
  recorder.RecordMove(move);
  flight_ = Flight::Player;
  flightTurn_ = {
      static_cast<std::int8_t>(move),
      static_cast<std::int8_t>(recorder.RecordCount != recordedBefore ? recorder.RecordCount : 0),
      recordingSession_};
  solves_.TurnStarted();
}

// A turn's step is taken when it commits, so a reset that abandons it leaves none.
void Game::Committed(int move, bool inList) {
  const bool solved = IsSolved(cube_);
  if (!inList) {
    bool byPlayer = true;
    switch (flight_) {
      case Flight::Player:
        if (!AutoRunCovers()) history_.Push(flightTurn_);
        break;
      case Flight::UndoTurn:
        history_.Undone();
        break;
      case Flight::RedoTurn:
        history_.Redone();
        break;
      default:
        byPlayer = false;
        break;
    }
    flight_ = Flight::None;
    solves_.TurnCommitted(move, byPlayer, solved);
    TakeAutoRunStart();
    return;
  }
  if (ListFlight()) {
    flightMoves_.push_back(move);
    if (!state_.List.ListPlaying()) FinishListFlight();
  }
  solves_.TurnCommitted(move, false, solved);
  TakeAutoRunStart();
}

// A list cut short by a reset counts for the moves it committed.
void Game::FinishListFlight() {
  const int played = static_cast<int>(flightMoves_.size());
  switch (flight_) {
    case Flight::Playback:
      if (played > 0 && !AutoRunCovers()) history_.Push(PlaybackOf(flightMoves_));
      break;
    case Flight::UndoPlayback: {
      auto& playback = std::get<step::Playback>(history_.ToUndo());
      if (played >= playback.count)
        history_.Undone();
      else
        playback.count = static_cast<std::uint8_t>(playback.count - played);
      break;
    }
    case Flight::RedoPlayback: {
      auto& playback = std::get<step::Playback>(history_.ToRedo());
      if (played > 0) {
        playback.count = static_cast<std::uint8_t>(std::min<int>(played, playback.count));
        history_.Redone();
      }
      break;
    }
    default:
      break;
  }
  flight_ = Flight::None;
  flightMoves_.clear();
}

void Game::PlayHistoryList(const MoveList& list, Flight flight, Outcome& out) {
  state_.List.MoveLists[kHistorySlot] = list;
  state_.List.PlaySlot = kHistorySlot;
  StartList({state_, cube_, options_.Resolution(), out});
  flight_ = flight;
  flightMoves_.clear();
  solves_.Helped();
}

// An undo or redo under way no longer names the step it set out from.
void Game::PushWholeCube(CubeChange change, const CubeModel::Position& before) {
  if (flight_ != Flight::Player && flight_ != Flight::Playback) flight_ = Flight::None;
  history_.Push(WholeCubeOf(change, before, committed_));
}

void Game::RestoreWhole(const PackedPosition& position, bool startsSolve, Outcome& out) {
  cube_.RestorePosition(position.Unpack());
  CubeChanged();
  solves_.WholeCubeChanged(startsSolve, IsSolved(cube_), cube_.Sticker());
  out.Show(PanelElement::StickerMap);
}

void Game::BeginAutoRun(CubeChange change) {
  if (autoRun_) CloseAutoRun(committed_);
  autoRun_.emplace();
  autoRun_->change = change;
  TakeAutoRunStart();
}

void Game::TakeAutoRunStart() {
  if (autoRun_ && !autoRun_->before && !state_.TurnBusy()) autoRun_->before = committed_;
}

void Game::CloseAutoRun(const CubeModel::Position& fallbackBefore) {
  const AutoRun run = *std::exchange(autoRun_, std::nullopt);
  PushWholeCube(run.change, run.before.value_or(fallbackBefore));
}

void Game::CloseEndedAutoRun() {
  if (autoRun_ && !state_.Auto.AutoMode) CloseAutoRun(committed_);
}

// Only a move button's turn shows on the record meter at once; a key's or a zone's is recorded
// all the same.
Outcome Game::Handle(const request::PlayerTurn& r) {
  Outcome out = Outcome::Acted(true);
  if (!IsMoveCode(r.move)) return out;
  const bool button = r.source == TurnSource::MoveButton;
  if (button) out.Show(PanelElement::MoveButton, r.move, true);
  StartPlayerTurn(r.move);
  if (button && state_.Recorder.Recording) out.Show(PanelElement::RecordMeter);
  return out;
}

// A turn under way is not cut short: its next report hands the reset over.
Outcome Game::Handle(const request::Reset& r) {
  if (r.now || !state_.Turn.TurnAnimating()) return ResetAll();
  state_.Turn.ResetPending = true;
  return {};
}

// Everything back to the start, but the viewer, the pause, the slots, the filter and the
// resolution; a change of the cube waiting for a still cube is dropped.
Outcome Game::ResetAll() {
  const CubeModel::Position before = committed_;
  if (ListFlight()) FinishListFlight();
  flight_ = Flight::None;
  RecorderState& recorder = state_.Recorder;
  recorder.Recording = false;
  recorder.RecordCount = 0;
  state_.List.PlayPos = -1;
  AutomaticPlay& automatic = state_.Auto;
  automatic.AutoMode = false;
  automatic.SolverNext = false;
  automatic.SolverActive = false;
  automatic.DemoNext = false;
  automatic.ReplayNext = false;
  replaying_ = false;
  automatic.StepNo = 0;
  automatic.FewestActive = false;
  automatic.FewestSearching = false;
  automatic.FewestTurns = 0;
  fewest_ = {};
  state_.Turn.CurMove = 0;
  state_.Turn.TicksLeft = 0;
  std::erase_if(waiting_, [](const Request& held) { return !LoadsFunctions(held); });
  cube_.ResetCube();
  CubeChanged();
  if (autoRun_)
    CloseAutoRun(before);
  else
    PushWholeCube(CubeChange::Reset, before);
  solves_.WholeCubeChanged(false, true, cube_.Sticker());
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::ResetElements);
  out.Append(ApplyWaiting());  // a function file opened meanwhile: nothing plays now
  return out;
}

// The button stays pressed until the list's end is reported.
Outcome Game::Handle(const request::PlayFunction& r) {
  if (r.slot < 0 || r.slot >= kFunctionSlotCount || state_.List.SlotEmpty(r.slot)) return {};
  Outcome out = Outcome::Acted();
  out.Show(PanelElement::FunctionButton, r.slot, true);
  state_.List.PlaySlot = r.slot;
  StartList({state_, cube_, options_.Resolution(), out});
  flight_ = Flight::Playback;
  flightMoves_.clear();
  solves_.Helped();
  return out;
}

// The sticker editor's grid replaces the cube after a reset, and the whole main window shows
// it; a pattern file's is written over the cube as it is, reachable or not.
Outcome Game::Handle(const request::SetGrid& r) {
  const CubeModel::Position before = committed_;
  if (r.resetFirst) cube_.ResetCube();
  cube_.SetStickers(r.grid);
  CubeChanged();
  PushWholeCube(CubeChange::Grid, before);
  solves_.WholeCubeChanged(true, IsSolved(cube_), cube_.Sticker());
  Outcome out = Outcome::Acted(true);
  out.Show(r.resetFirst ? PanelElement::WholePanel : PanelElement::StickerMap);
  return out;
}

// Not animated and not recorded.
Outcome Game::Handle(const request::Shuffle& r) {
  const CubeModel::Position before = committed_;
  ShuffleCube(cube_, r.moves);
  CubeChanged();
  PushWholeCube(CubeChange::Shuffle, before);
  solves_.WholeCubeChanged(true, IsSolved(cube_), cube_.Sticker());
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::FilterAndStickerMap);
  return out;
}

// The cube is not reset: the solver starts from whatever it shows. A turn under way brings the
// first step when it ends.
Outcome Game::Handle(const request::BeginSolver&) {
  BeginAutoRun(CubeChange::Auto);
  solves_.Helped();
  BeginSolver(state_);
  return Outcome::Acted(true);
}

// The show starts from the solved cube; the next paint brings its first step.
Outcome Game::Handle(const request::BeginDemo&) {
  BeginAutoRun(CubeChange::Demo);
  state_.Auto.AutoMode = true;
  cube_.ResetCube();
  CubeChanged();
  solves_.WholeCubeChanged(false, true, cube_.Sticker());
  BeginDemo(state_);
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::StickerMap);
  return out;
}

Outcome Game::Handle(const request::SolverStep&) {
  Outcome out = Outcome::Acted();
  if (state_.Auto.FewestActive)
    FewestMovesStep({state_, cube_, options_.Resolution(), out}, fewest_, search_);
  else
    SolverStep({state_, cube_, options_.Resolution(), out});
  CloseEndedAutoRun();
  return out;
}

Outcome Game::Handle(const request::DemoStep&) {
  Outcome out = Outcome::Acted();
  DemoStep({state_, cube_, options_.Resolution(), out});
  CloseEndedAutoRun();
  return out;
}

Outcome Game::Handle(const request::StartRecording&) {
  state_.Recorder.Recording = true;
  ++recordingSession_;
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::RecordButton);
  return out;
}

Outcome Game::Handle(const request::AbandonRecording&) {
  state_.Recorder.Abandon();
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::RecordMeter);
  out.Show(PanelElement::RecordButton);
  return out;
}

Outcome Game::Handle(const request::RegisterRecording& r) {
  if (r.slot < 0 || r.slot >= kFunctionSlotCount) return {};
  state_.Recorder.RegisterInto(state_.List.MoveLists[r.slot]);
  Outcome out = Outcome::Acted();
  out.Show(PanelElement::RecordButton);
  out.Show(PanelElement::FunctionButton, r.slot);
  out.Show(PanelElement::RecordMeter);
  return out;
}

Outcome Game::Handle(const request::LoadFunctions& r) {
  std::copy(r.lists.begin(), r.lists.end(), state_.List.MoveLists.begin());
  Outcome out = Outcome::Acted();
  out.Show(PanelElement::AllFunctionButtons);
  return out;
}

Outcome Game::Handle(const request::FunctionsSaved&) {
  state_.Recorder.FunctionsModified = false;
  return Outcome::Acted();
}

Outcome Game::Handle(const request::ToggleFilter&) {
  ColourFilter& filter = state_.Filter;
  filter.FilterOn = !filter.FilterOn;
  filter.Apply();
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::FilterSwitch);
  return out;
}

Outcome Game::Handle(const request::ToggleFilterColour& r) {
  if (r.colour < 0 || r.colour >= kFaceCount) return {};
  ColourFilter& filter = state_.Filter;
  filter.FilterButtons[r.colour] = !filter.FilterButtons[r.colour];
  filter.Apply();
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::FilterButton, r.colour);
  out.Show(PanelElement::FilterSwitch);
  return out;
}

Outcome Game::Handle(const request::MoveViewer& r) {
  state_.Viewer.MoveViewer(r.step);
  return Outcome::Acted(true);
}

// A press moves the viewer once at once; the zoom timer repeats it while the button is held.
Outcome Game::Handle(const request::HoldZoom& r) {
  ViewerState& viewer = state_.Viewer;
  (r.button == 0 ? viewer.ZoomInHeld : viewer.ZoomOutHeld) = true;
  viewer.MoveViewer(r.button == 0 ? -1000 : 1000);
  Outcome out = Outcome::Acted(true);
  out.zoomChanged = true;
  return out;
}

Outcome Game::Handle(const request::ReleaseZoom&) {
  state_.Viewer.ZoomInHeld = false;
  state_.Viewer.ZoomOutHeld = false;
  Outcome out = Outcome::Acted();
  out.zoomChanged = true;
  return out;
}

Outcome Game::Handle(const request::RepeatZoom&) {
  if (!state_.Viewer.RepeatZoom()) return {};
  return Outcome::Acted(true);
}

// The element whose turn or list was committed is released and the sticker map follows; then
// a change that waited for the cube to stand still is carried out.
Outcome Game::Handle(const request::TurnDone& r) {
  Outcome out = Outcome::Acted();
  if (r.listSlot >= 0) {
    if (r.listSlot < kFunctionSlotCount) out.Show(PanelElement::FunctionButton, r.listSlot);
  } else if (IsMoveCode(r.move)) {
    out.Show(PanelElement::MoveButton, r.move);
  }
  out.Show(PanelElement::StickerMap);
  out.Append(ApplyWaiting());
  return out;
}

// A turn taken back leaves the recording when it was the last one recorded.
Outcome Game::Handle(const request::Undo&) {
  if (!history_.CanUndo()) return {};
  Outcome out = Outcome::Acted(true);
  std::visit(Overloaded{
                 [&](step::Turn& turn) {
                   RecorderState& recorder = state_.Recorder;
                   if (recorder.Recording && turn.recordedAs > 0 &&
                       turn.session == recordingSession_ &&
                       turn.recordedAs == recorder.RecordCount) {
                     recorder.RecordList[--recorder.RecordCount] = -1;
                     out.Show(PanelElement::RecordMeter);
                   }
                   turn.recordedAs = 0;
                   state_.Turn.StartTurn(InverseMove(turn.move), options_.Resolution());
                   flight_ = Flight::UndoTurn;
                   solves_.TurnStarted();
                 },
                 [&](const step::Playback& playback) {
                   MoveList list = EmptyMoveList();
                   for (int i = 0; i < playback.count; ++i)
                     list[i] = InverseMove(playback.moves[playback.count - 1 - i]);
                   PlayHistoryList(list, Flight::UndoPlayback, out);
                 },
                 [&](const step::WholeCube& whole) {
                   history_.Undone();
                   RestoreWhole(whole.positions->before, whole.change != CubeChange::Shuffle, out);
                 },
             },
             history_.ToUndo());
  return out;
}

Outcome Game::Handle(const request::Redo&) {
  if (!history_.CanRedo()) return {};
  Outcome out = Outcome::Acted(true);
  std::visit(Overloaded{
                 [&](step::Turn& turn) {
                   const int move = turn.move;
                   StartPlayerTurn(move);
                   flight_ = Flight::RedoTurn;
                   turn.recordedAs = flightTurn_.recordedAs;
                   turn.session = flightTurn_.session;
                   if (state_.Recorder.Recording) out.Show(PanelElement::RecordMeter);
                 },
                 [&](const step::Playback& playback) {
                   MoveList list = EmptyMoveList();
                   for (int i = 0; i < playback.count; ++i) list[i] = playback.moves[i];
                   PlayHistoryList(list, Flight::RedoPlayback, out);
                 },
                 [&](const step::WholeCube& whole) {
                   history_.Redone();
                   RestoreWhole(whole.positions->after, true, out);
                 },
             },
             history_.ToRedo());
  return out;
}

Outcome Game::Handle(const request::PauseChanged& r) {
  solves_.Paused(r.paused);
  return Outcome::Acted();
}

Outcome Game::Handle(const request::ProgramEnds&) {
  solves_.ProgramEnds();
  return Outcome::Acted();
}

// The hinted move's button shows pressed; the turn itself is the player's to make.
Outcome Game::Handle(const request::Hint& r) {
  solves_.Helped();
  Outcome out = Outcome::Acted();
  if (IsMoveCode(r.move)) out.Show(PanelElement::MoveButton, r.move, true);
  return out;
}

// As Auto: one step of undo, an assisted solve, and a turn under way ends before the search.
Outcome Game::Handle(const request::BeginFewestMoves&) {
  BeginAutoRun(CubeChange::Auto);
  solves_.Helped();
  BeginFewestMoves(state_, fewest_);
  return Outcome::Acted(true);
}

Outcome Game::Handle(const request::StopFewestMoves&) {
  if (!state_.Auto.FewestActive) return {};
  Outcome out = Outcome::Acted();
  StopFewestMoves({state_, cube_, options_.Resolution(), out}, fewest_);
  CloseEndedAutoRun();
  return out;
}

Outcome Game::Handle(const request::PollFewestSearch&) {
  if (!state_.Auto.FewestSearching) return {};
  Outcome out = Outcome::Acted();
  PollFewestSearch({state_, cube_, options_.Resolution(), out}, fewest_, search_);
  CloseEndedAutoRun();
  return out;
}

Outcome Game::RestorePosition(const CubeModel::Position& position) {
  cube_.RestorePosition(position);
  committed_ = position;
  state_.Turn.TicksLeft = 0;
  state_.Turn.ResetPending = false;
  state_.List.PlayPos = -1;
  flight_ = Flight::None;
  flightMoves_.clear();
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::StickerMap);
  return out;
}

// The whole replay is one change of the cube, from before its start was loaded to its end, and
// no solve of the player's.
Outcome Game::Handle(const request::Replay& r) {
  const CubeModel::Position before = committed_;
  cube_.ResetCube();
  cube_.SetStickers(r.start);
  CubeChanged();
  BeginAutoRun(CubeChange::Auto);
  autoRun_->before = before;
  state_.Auto.AutoMode = true;
  state_.Auto.StepNo = 0;
  solves_.WholeCubeChanged(false, IsSolved(cube_), cube_.Sticker());
  replay_ = r.turns;
  replayed_ = 0;
  replaying_ = true;
  Outcome out = Outcome::Acted(true);
  out.Show(PanelElement::WholePanel);
  out.Append(Handle(request::ReplayStep{}));
  return out;
}

// The turns go in lists of as many as one holds; a reset meanwhile has ended automatic mode.
Outcome Game::Handle(const request::ReplayStep&) {
  Outcome out = Outcome::Acted();
  if (!replaying_) return out;
  MoveList list = EmptyMoveList();
  for (int i = 0; i < kMaxMovesInList && replayed_ < replay_.size(); ++replayed_)
    if (IsMoveCode(replay_[replayed_])) list[static_cast<std::size_t>(i++)] = replay_[replayed_];
  if (!state_.Auto.AutoMode || list[0] < 0) {
    state_.Auto.AutoMode = false;
    replaying_ = false;
    CloseEndedAutoRun();
    return out;
  }
  state_.List.MoveLists[kMacroSlot] = list;
  state_.List.PlaySlot = kMacroSlot;
  state_.Auto.ReplayNext = true;
  StartList({state_, cube_, options_.Resolution(), out});
  return out;
}

}  // namespace quivane
