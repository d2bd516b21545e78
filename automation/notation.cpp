/*
 * Converts between move text and lists of move codes. Reading goes by character position and
 * reports no errors; writing stops at the first negative code.
 */
#include "automation/notation.h"

#include <array>

#include "model/cube_model.h"

namespace quivane {

namespace {

// Indexed by move code, so the order must match LayerCode plus the "r" offsets in ReadMoveText.
constexpr std::array<std::string_view, 24> kTokens{
    "1f", "2f", "3f", "4f", "5f", "6f", "7f", "8f", "9f", "1r", "2r", "3r",
    "4r", "5r", "6r", "7r", "8r", "9r", "af", "bf", "cf", "ar", "br", "cr",
};

}  // namespace

MoveList ReadMoveText(std::string_view text) {
  MoveList list = EmptyMoveList();
  int count = 0;
  int code = -1;
  for (std::size_t i = 0; i < text.size() && count < kMaxMovesInList; ++i) {
    switch (i % 3) {
      case 0:
        code = LayerCode(text[i]);
        break;
      case 1:
        if (code < 0) break;
        // "4r" is 3 + 9 = 12 and "cr" is 20 + 3 = 23; any character other than "r" counts as "f".
        if (text[i] == 'r') code += code < 18 ? 9 : 3;
        list[count++] = code;
        break;
      default:  // the separator
        break;
    }
  }
  return list;
}

std::string WriteMoveText(const MoveList& list) {
  std::string text;
  for (int code : list) {
    if (code < 0) break;
    const std::string_view token = MoveToken(code);
    // Skipped before the comma is added, so a code above 23 leaves no empty token.
    if (token.empty()) continue;
    if (!text.empty()) text += ',';
    text += token;
  }
  return text;
}

std::string_view MoveToken(int code) {
  return IsMoveCode(code) ? kTokens[code] : std::string_view{};
}

int LayerCode(char c) {
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'a' && c <= 'c') return 18 + (c - 'a');
  return -1;
}

}  // namespace quivane
