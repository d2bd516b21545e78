#include "files/function_file.h"

#include "automation/notation.h"
#include "model/cube_model.h"

namespace quivane {

namespace {

constexpr signed char kLineFeed = '\n';
constexpr signed char kEndOfText = 26;

// The slot keeps its moves up to the first entry the turn loop could not play, and never more
// than a list holds.
void EndAtFirstUnplayable(MoveList& slot) {
  slot[kMaxMovesInList] = -1;
  bool ended = false;
  for (int& entry : slot) {
    ended = ended || !IsMoveCode(entry);
    if (ended) entry = -1;
  }
}

}  // namespace

LineRead ReadMoveLine(ByteReader& file, MoveList& slot) {
  // Entry kMaxMovesInList is kept for the terminator: the index stops there.
  int entry = 0;
  int phase = 0;
  LineRead result = LineRead::End;
  while (const std::optional<char> next = file.Next()) {
    const auto c = static_cast<signed char>(*next);
    if (c == kEndOfText || c == '[') break;
    if (c == kLineFeed) {
      slot[entry] = -1;
      result = LineRead::Ok;
      break;
    }
    const bool storing = entry < kMaxMovesInList;
    if (phase == 0) {
      // Below the digits a character stores its distance from "1", never a move; above them,
      // outside the notation, it stores nothing.
      const int layer = LayerCode(static_cast<char>(c));
      if (storing && (layer >= 0 || c <= '9')) slot[entry] = layer >= 0 ? layer : c - '1';
    } else if (phase == 1) {
      if (c == 'r' && storing) slot[entry] += slot[entry] >= 18 ? 3 : 9;
    } else if (storing) {
      ++entry;
    }
    phase = (phase + 1) % 3;
  }
  EndAtFirstUnplayable(slot);
  return result;
}

void WriteMoveLine(std::string& out, const MoveList& slot) {
  WriteTextLine(out, WriteMoveText(slot));
}

std::string WriteFunctionFile(const MoveListSet& lists) {
  std::string out;
  WriteFileHeader(out, kFunctionMarker);
  int last = -1;
  for (int i = 0; i < kFunctionSlotCount; ++i)
    if (!WriteMoveText(lists[i]).empty()) last = i;
  for (int i = 0; i <= last; ++i) WriteMoveLine(out, lists[i]);
  return out;
}

std::optional<FunctionSlots> ReadFunctionFile(std::string_view bytes) {
  ByteReader file(bytes);
  if (!FindMarkerLine(file, kFunctionMarker)) return std::nullopt;
  FunctionSlots slots;
  slots.fill(EmptyMoveList());
  for (MoveList& slot : slots)
    if (ReadMoveLine(file, slot) == LineRead::End) break;
  return slots;
}

}  // namespace quivane
