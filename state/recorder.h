#pragma once

// Recording the player's turns for the function buttons: up to 30 turns, registered into a
// slot by a click on a function button.

#include "state/move_list.h"

namespace quivane {

constexpr int kMaxRecordedMoves = 30;

struct RecorderState {
  bool Recording = false;          // while the player's turns are being recorded
  int RecordCount = 0;             // turns recorded so far, at most 30
  bool FunctionsModified = false;  // a slot was registered since start-up or the last save
  MoveList RecordList = EmptyMoveList();

  // Every turn the player starts goes through here; a turn beyond the 30th is played but not
  // recorded.
  void RecordMove(int code) {
    if (!Recording || RecordCount >= kMaxRecordedMoves) return;
    RecordList[RecordCount] = code;
    ++RecordCount;
    RecordList[RecordCount] = -1;
  }

  // Ends the recording into `slot`. With nothing recorded the slot keeps what it held; either
  // way the slots count as changed.
  void RegisterInto(MoveList& slot) {
    Recording = false;
    if (RecordCount > 0) {
      for (int i = 0; i < RecordCount; ++i) slot[i] = RecordList[i];
      for (int i = RecordCount; i <= kMaxRecordedMoves; ++i) slot[i] = -1;
    }
    RecordCount = 0;
    FunctionsModified = true;
  }

  // The turns recorded so far are dropped.
  void Abandon() {
    Recording = false;
    RecordCount = 0;
  }
};

}  // namespace quivane
