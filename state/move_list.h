#pragma once

// Move lists: up to 31 move codes in play order, ended by -1.

#include <array>

namespace quivane {

constexpr int kMoveListLength = 32;
constexpr int kMaxMovesInList = kMoveListLength - 1;
constexpr int kMoveListCount = 20;
constexpr int kFunctionSlotCount = 15;  // lists 0-14 belong to the function buttons
constexpr int kMacroSlot = 19;          // the list the solver and the demonstration play

using MoveList = std::array<int, kMoveListLength>;
using MoveListSet = std::array<MoveList, kMoveListCount>;

constexpr MoveList EmptyMoveList() {
  MoveList list{};
  list.fill(-1);
  return list;
}

constexpr MoveListSet EmptyMoveLists() {
  MoveListSet lists{};
  lists.fill(EmptyMoveList());
  return lists;
}

}  // namespace quivane
