/*
 * Finds a solution on a second thread, then plays it one face turn per macro list.
 * BeginFewestMoves sets the mode, the first FewestMovesStep starts the search, and
 * PollFewestSearch takes the answer and runs the next step itself. Later steps each queue one turn
 * until none is left or a stop was asked for. FewestSearching holds steps back while the answer is
 * out, and the thread hands over its result under the mutex.
 */
#include "automation/fewest_moves.h"

#include <algorithm>
#include <utility>

#include "automation/macro_runner.h"
#include "shortest/game_position.h"

namespace quivane {

namespace {

void EndPlay(const StepContext& step, FewestMovesPlay& play) {
  AutomaticPlay& state = step.State.Auto;
  state.FewestActive = false;
  state.FewestSearching = false;
  state.FewestTurns = 0;
  state.AutoMode = false;
  state.StepNo = 0;
  state.StepTotal = 0;
  play = {};
  step.Shows.Show(PanelElement::SolverMeter);
  step.Shows.viewChanged = true;  // the length goes from the view
}

// A cube the search cannot solve plays nothing: the command checks the cube before it asks.
FaceTurnCodes Search(const StickerGrid& grid) {
  FaceTurnCodes turns;
  const shortest::GameSolution solution = shortest::SolveStickers(grid);
  // An empty answer ends the play at its next step, since StepNo 0 is not below a size of 0.
  if (solution.problem != shortest::Problem::None) return turns;
  for (const shortest::FaceTurn& turn : solution.turns)
    turns.push_back(shortest::MoveCodes({turn}));
  return turns;
}

void Found(const StepContext& step, FewestMovesPlay& play, FaceTurnCodes turns) {
  play.searched = true;
  play.turns = std::move(turns);
  AutomaticPlay& state = step.State.Auto;
  state.FewestSearching = false;
  state.FewestTurns = static_cast<int>(play.turns.size());
  state.StepTotal = state.FewestTurns;
  state.StepNo = 0;
  step.Shows.viewChanged = true;  // the length shows from now on
}

}  // namespace

FewestSearch::~FewestSearch() {
  // Destroying a joinable std::thread terminates the program, and the search still writes to
  // members of this object.
  if (thread_.joinable()) thread_.join();
}

// A search still running from before is waited for: it takes a second at most.
void FewestSearch::Start(const StickerGrid& grid) {
  if (thread_.joinable()) thread_.join();
  // The id tells a late answer from the current one: if search 1 was given up and search 2
  // started, answered_ stays 1 and Take returns nothing until 2 is stored.
  const std::uint64_t id = ++started_;
  thread_ = std::thread([this, grid, id] {
    // Searched outside the lock, on a copy of the grid, so Take does not wait for the search.
    FaceTurnCodes turns = Search(grid);
    std::lock_guard lock(mutex_);
    answered_ = id;
    answer_ = std::move(turns);
  });
}

std::optional<FaceTurnCodes> FewestSearch::Take() {
  std::lock_guard lock(mutex_);
  if (answered_ != started_) return std::nullopt;
  // Ids given by Start begin at 1, so 0 marks the answer as taken and a second call finds none.
  answered_ = 0;
  return std::move(answer_);
}

void BeginFewestMoves(GameState& game, FewestMovesPlay& play) {
  play = {};
  AutomaticPlay& state = game.Auto;
  state.AutoMode = true;
  state.FewestActive = true;
  state.FewestTurns = 0;
  state.StepNo = 0;
  state.StepTotal = 0;
  state.SolverNext = true;
}

void FewestMovesStep(const StepContext& step, FewestMovesPlay& play, FewestSearch& search) {
  AutomaticPlay& state = step.State.Auto;
  if (!state.FewestActive || state.FewestSearching) return;  // a step left over
  if (!play.searched) {
    state.FewestSearching = true;
    search.Start(step.Cube.Sticker());
    step.Shows.searchStarted = true;
    return;
  }
  // With three turns, StepNo 0, 1 and 2 each play one and the fourth step ends the play.
  if (play.stopping || state.StepNo >= static_cast<int>(play.turns.size())) {
    EndPlay(step, play);
    return;
  }
  const std::vector<int>& turn = play.turns[static_cast<std::size_t>(state.StepNo)];
  // The entries after the one or two quarter turns stay empty and so end the list.
  MoveList list = EmptyMoveList();
  std::copy(turn.begin(), turn.end(), list.begin());
  step.State.List.MoveLists[kMacroSlot] = list;
  step.State.List.PlaySlot = kMacroSlot;
  state.SolverNext = true;
  ++state.StepNo;
  step.Shows.Show(PanelElement::SolverMeter);
  StartList(step);
}

void PollFewestSearch(const StepContext& step, FewestMovesPlay& play, FewestSearch& search) {
  if (!step.State.Auto.FewestSearching) return;
  std::optional<FaceTurnCodes> turns = search.Take();
  if (!turns) return;
  Found(step, play, std::move(*turns));
  // The step that started the search queued no list, so no list's end would bring this one. Found
  // has cleared FewestSearching, without which it would return at once.
  FewestMovesStep(step, play, search);
}

void StopFewestMoves(const StepContext& step, FewestMovesPlay& play) {
  if (!step.State.Auto.FewestActive) return;
  play.stopping = true;
  ListPlayer& list = step.State.List;
  if (!list.ListPlaying() || list.PlaySlot != kMacroSlot) {
    EndPlay(step, play);
    return;
  }
  // The turn loop reads the list's next entry when this turn commits.
  const int next = list.PlayPos + 1;
  // A half turn stopped in its first quarter has PlayPos 0, so entry 1 becomes -1 and the second
  // quarter is not played. The step that follows the list sees stopping and ends the play.
  if (next < kMoveListLength) list.MoveLists[kMacroSlot][static_cast<std::size_t>(next)] = -1;
}

}  // namespace quivane
