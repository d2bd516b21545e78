#pragma once

// A shortest solution played in automatic mode: searched for when the cube first stands still,
// then played one face turn per list (a half turn as two quarter turns), its steps coming as the
// solver's do. A stop lets the quarter turn under way end and plays nothing more.

#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "automation/step_context.h"

namespace quivane {

// Face turns, each as its quarter turns; nothing for a cube the search cannot solve.
using FaceTurnCodes = std::vector<std::vector<int>>;

// The search on a thread of its own, so that the window goes on answering while it runs; its
// owner asks for the answer from time to time. Only the search last started is heard.
class FewestSearch {
 public:
  FewestSearch() = default;
  FewestSearch(const FewestSearch&) = delete;
  FewestSearch& operator=(const FewestSearch&) = delete;
  ~FewestSearch();  // waits for a search under way

  void Start(const StickerGrid& grid);
  // The answer of the search last started, once, when it is there.
  std::optional<FaceTurnCodes> Take();

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::uint64_t started_ = 0;
  std::uint64_t answered_ = 0;
  FaceTurnCodes answer_;
};

// The face turns still to play, each as its quarter turns.
struct FewestMovesPlay {
  bool searched = false;
  bool stopping = false;
  std::vector<std::vector<int>> turns;
};

// Enters automatic mode; the search starts with the first step, once the cube stands still.
void BeginFewestMoves(GameState& game, FewestMovesPlay& play);

// One step: the search's start at the first, then the next face turn, or the end.
void FewestMovesStep(const StepContext& step, FewestMovesPlay& play, FewestSearch& search);

// While the search runs: its answer, when it is there, starts the play.
void PollFewestSearch(const StepContext& step, FewestMovesPlay& play, FewestSearch& search);

// The list under way ends after its turn under way, and the play with it; with no list under
// way (or the search still running) the play ends at once.
void StopFewestMoves(const StepContext& step, FewestMovesPlay& play);

}  // namespace quivane
