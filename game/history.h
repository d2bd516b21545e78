#pragma once

// The steps the player can take back and do again: a turn, a function's playback, or a change of
// the whole cube with the positions before and after it. Kept in memory only, newest last; a
// step taken after an undo drops what could have been redone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>
#include <vector>

#include "model/cube_model.h"
#include "state/move_list.h"

namespace quivane {

// At least this many of the latest steps are kept; older ones are forgotten.
constexpr std::size_t kHistoryLimit = 10000;
// The list an undo or redo of a playback plays: one no function button owns.
constexpr int kHistorySlot = 15;

// The quarter turn that takes `move` back: a slice the other way, the whole cube the other way.
constexpr int InverseMove(int move) {
  if (move < 9) return move + 9;
  if (move < 18) return move - 9;
  if (move < 21) return move + 3;
  return move - 3;
}

// A position between turns in its smallest exact form. Every coordinate then lies on the grid
// (one of four values) and every other entry is small, so the cube packs into a few hundred
// bytes; a position that does not fit (a damaged grid's odd colours) is kept whole, and the
// solved cube takes no bytes at all.
class PackedPosition {
 public:
  PackedPosition() = default;  // the solved cube
  explicit PackedPosition(const CubeModel::Position& position);
  CubeModel::Position Unpack() const;
  std::size_t HeapBytes() const { return bytes_.capacity(); }
  bool operator==(const PackedPosition&) const = default;

 private:
  std::vector<std::uint8_t> bytes_;
};

// What kind of whole-cube change a step was.
enum class CubeChange : std::uint8_t { Shuffle, Reset, Grid, Auto, Demo };

namespace step {

struct Turn {
  std::int8_t move = 0;
  std::int8_t recordedAs = 0;  // its place in the recording, 1-30; 0 when not recorded
  std::uint32_t session = 0;   // the recording it went into
};
struct Playback {
  std::uint8_t count = 0;
  std::array<std::int8_t, kMaxMovesInList> moves{};
};
struct WholeCube {
  struct Positions {
    PackedPosition before;
    PackedPosition after;
  };
  CubeChange change = CubeChange::Shuffle;
  std::unique_ptr<const Positions> positions;  // on the heap: turns are the common step
};

}  // namespace step

using HistoryStep = std::variant<step::Turn, step::Playback, step::WholeCube>;

class History {
 public:
  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return cursor_ < steps_.size(); }
  // The step an undo takes back, and the one a redo does again.
  HistoryStep& ToUndo() { return steps_[cursor_ - 1]; }
  HistoryStep& ToRedo() { return steps_[cursor_]; }
  void Undone() { --cursor_; }
  void Redone() { ++cursor_; }

  // A new step: what could be redone is dropped, and the oldest beyond the limit.
  void Push(HistoryStep step);

  // What the steps kept cost in memory, their slots and what they hold on the heap.
  std::size_t BytesUsed() const;
  std::size_t Size() const { return steps_.size(); }

 private:
  std::deque<HistoryStep> steps_;
  std::size_t cursor_ = 0;  // steps before it are done, from it on undone
};

// A playback's step from the moves committed, in the order played.
step::Playback PlaybackOf(const std::vector<int>& moves);
step::WholeCube WholeCubeOf(CubeChange change, const CubeModel::Position& before,
                            const CubeModel::Position& after);

}  // namespace quivane
