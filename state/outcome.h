#pragma once

// What a request did, as a value: whether it acted, the panel elements that show something new
// (in the order they are to be redrawn), whether the cube view needs a new picture, and a
// malfunction to tell the player about. The windows turn it into redraws and boxes.

#include <array>
#include <cstddef>

namespace quivane {

enum class PanelElement {
  MoveButton,          // index: the move; pressed while its turn animates
  FunctionButton,      // index: the slot; pressed while it plays
  AllFunctionButtons,  // each in the look of its slot
  RecordButton,
  RecordMeter,
  SolverMeter,
  FilterSwitch,
  FilterButton,  // index: the colour
  StickerMap,
  FilterAndStickerMap,  // the switch, the six filter buttons and the map, drawn together
  ResetElements,        // everything a reset puts back, drawn together
  WholePanel,           // the main window is painted again
};

struct ElementChange {
  PanelElement element;
  int index = 0;
  bool pressed = false;
  bool operator==(const ElementChange&) const = default;
};

struct Outcome {
  // A request that acted, and whether the cube view shows something new.
  static Outcome Acted(bool viewChanged = false) {
    Outcome out;
    out.acted = true;
    out.viewChanged = viewChanged;
    return out;
  }

  bool acted = false;          // false: refused, dropped, or put off till the cube stands still
  bool viewChanged = false;    // the cube view shows something new at its next paint
  bool malfunction = false;    // automatic play met a cube it cannot finish
  bool zoomChanged = false;    // a zoom button was held or let go
  bool solveEnded = false;     // a solve ended: the game's last solve says how
  bool searchStarted = false;  // a search started: its answer is to be asked for until it comes

  void Show(PanelElement element, int index = 0, bool pressed = false) {
    if (count_ < changes_.size()) changes_[count_++] = {element, index, pressed};
  }
  const ElementChange* begin() const { return changes_.data(); }
  const ElementChange* end() const { return changes_.data() + count_; }
  std::size_t size() const { return count_; }

  // What a later step of the same request did, after this one's.
  void Append(const Outcome& later) {
    acted = acted || later.acted;
    viewChanged = viewChanged || later.viewChanged;
    malfunction = malfunction || later.malfunction;
    zoomChanged = zoomChanged || later.zoomChanged;
    solveEnded = solveEnded || later.solveEnded;
    searchStarted = searchStarted || later.searchStarted;
    for (const ElementChange& change : later) Show(change.element, change.index, change.pressed);
  }

 private:
  std::array<ElementChange, 8> changes_{};  // a turn's end and the change that waited for it
  std::size_t count_ = 0;
};

}  // namespace quivane
