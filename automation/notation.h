#pragma once

// The move notation: one two-character token per quarter turn, joined by ",". A digit d names
// move code d - 1 (slice d - 1), "a", "b", "c" the whole cube about x, z, y (18, 19, 20); "f" is
// clockwise seen from the positive end of the axis, "r" the other way ("r" adds 9 to a digit's
// code and 3 to a letter's). Example: "4r,9r,4f" is 12, 17, 3.

#include <string>
#include <string_view>

#include "state/move_list.h"

namespace quivane {

// Reads by fixed stride: every third character starts a token and the one after the direction
// is skipped whatever it is. A token whose layer character is outside the notation is dropped;
// moves beyond the list's 31 are cut off.
MoveList ReadMoveText(std::string_view text);

// The canonical form: the tokens of the list up to its terminator, joined by ",".
std::string WriteMoveText(const MoveList& list);

// The two characters of a move code 0-23, or an empty view for any other value.
std::string_view MoveToken(int code);

// The move code of a token's layer character with direction "f": "1"-"9" slices 0-8, "a"-"c"
// the whole cube 18-20; -1 for any other character.
int LayerCode(char c);

}  // namespace quivane
