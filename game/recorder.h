#pragma once

// Recording the player's turns for the function buttons: up to 30 turns, registered into a
// slot by a click on a function button.

#include "game/move_list.h"

namespace quivane {

constexpr int kMaxRecordedMoves = 30;

struct RecorderState {
  int Recording = 0;          // 1 while the player's turns are being recorded
  int RecordCount = 0;        // turns recorded so far, at most 30
  int FunctionsModified = 0;  // 1 once a slot was registered since start-up or the last save
  MoveList RecordList = EmptyMoveList();

  // Every turn the player starts goes through here; a turn beyond the 30th is played but not
  // recorded.
  void RecordMove(int code) {
    if (Recording != 1 || RecordCount >= kMaxRecordedMoves) return;
    RecordList[RecordCount] = code;
    ++RecordCount;
    RecordList[RecordCount] = -1;
  }

  // Ends the recording into `slot`. With nothing recorded the slot keeps what it held; either
  // way the slots count as changed.
  void RegisterInto(MoveList& slot) {
    Recording = 0;
    if (RecordCount > 0) {
      for (int i = 0; i < RecordCount; ++i) slot[i] = RecordList[i];
      for (int i = RecordCount; i <= kMaxRecordedMoves; ++i) slot[i] = -1;
    }
    RecordCount = 0;
    FunctionsModified = 1;
  }

  // The turns recorded so far are dropped.
  void Abandon() {
    Recording = 0;
    RecordCount = 0;
  }
};

}  // namespace quivane
