#pragma once

// Function files (*.FUN): after the header, one line per function slot, slot 0 first, each the
// slot's moves in the move notation ("1f,2r,ar") and CR LF. Slots are written up to the last one
// that holds moves, empty ones before it as empty lines; readers take up to 15 lines and treat
// missing ones as empty slots.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/text_lines.h"
#include "state/move_list.h"

namespace quivane {

constexpr std::string_view kFunctionMarker = "[function]";

using FunctionSlots = std::array<MoveList, kFunctionSlotCount>;

enum class LineRead { Ok, End };

// Reads one slot line byte by byte in fixed phases of three: the layer character ("1"-"9" or
// "a"-"c"), the direction ("r" reverses, anything else does not) and a separator taken whatever
// it is, so that the CR after the last move closes it and the LF stores the terminator. The end of
// the file, a byte 26 or "[" reports End and keeps what was stored before it. The slot is not
// emptied first (a layer byte outside the notation leaves its entry as it was), and the line
// stops storing at 31 moves: the rest of it is read but not kept.
//
// Bytes are signed, and any byte up to "9" gives itself minus "1", so a line can produce codes
// outside 0-23 ("0" gives -1, "!" -16, a byte over 127 far less). No such code may reach the turn
// loop or the drawing, which index tables by it: the first entry outside 0-23 ends the slot
// there, and every entry after it becomes -1 too.
LineRead ReadMoveLine(ByteReader& file, MoveList& slot);

// The slot's moves up to its terminator, joined by ",", then CR LF; a code outside 0-23 writes
// nothing.
void WriteMoveLine(std::string& out, const MoveList& slot);

// The header and slot lines 0 up to the last function slot that holds moves; lists 15-19 are not
// function slots and are not written.
std::string WriteFunctionFile(const MoveListSet& lists);

// Nothing when no line begins with "[function]"; otherwise all 15 slots, those the file does not
// reach empty. Reading stops after the first line that reports End, so a 16th line is never read.
std::optional<FunctionSlots> ReadFunctionFile(std::string_view bytes);

}  // namespace quivane
