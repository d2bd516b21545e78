/*
 * Pins the text form of move lists to the byte, first for single lines, then for whole files,
 * where each line fills one slot. A move is a layer and a direction, so 1f,2r,ar stands for codes
 * 0, 10 and 21. The tables give short vectors, which are padded to full lists so that comparisons
 * cover the unused entries too. Line reads are also checked for the position they leave, because
 * the next slot's line starts there.
 */
#include "files/function_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/cube_model.h"

namespace quivane {
namespace {

using Moves = std::vector<int>;
using SlotMoves = std::vector<Moves>;

// Starts from an empty list, so the entries after the last move stay -1. The copy checks no
// bounds: the moves must fit the list.
MoveList Slot(const Moves& moves) {
  MoveList slot = EmptyMoveList();
  std::copy(moves.begin(), moves.end(), slot.begin());
  return slot;
}

// "2r,2r,...\r\n" with `count` moves.
std::string RepeatedMoveLine(int count) {
  // The first move has no comma before it, so it stands outside the loop, and a count below 1
  // still gives one move. A line takes 3 * count - 1 characters plus CR LF: 94 bytes for 31 moves,
  // 121 for 40.
  std::string line = "2r";
  for (int i = 1; i < count; ++i) line += ",2r";
  return line + "\r\n";
}

const std::string kHeader = "[version]\r\n1.10\r\n[function]\r\n";

std::string EmptyLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "\r\n";
  return lines;
}

TEST(FunctionFile, ReadMoveLine) {
  struct Case {
    const char* what;
    std::string bytes;
    LineRead result;
    Moves moves;
    std::size_t after;
  };
  // Positions include the byte that stops the reading: 1f,[2r ends at 4, just past the bracket. An
  // entry that ends the slot early still has its line read through, so 1f,0f,2f stands at 10. In
  // the last case move i starts at byte 3 * i, so byte 99 is the layer of move 33, and the bracket
  // stops the reader although the slot is already full.
  const Case cases[] = {
      {"CR LF", "1f,2r,ar\r\n", LineRead::Ok, {0, 10, 21}, 10},
      {"LF alone loses the last move", "1f,2r,ar\n", LineRead::Ok, {0, 10}, 9},
      {"every layer and direction",
       "9f,9r,af,cf,br,cr\r\n",
       LineRead::Ok,
       {8, 17, 18, 20, 22, 23},
       19},
      {"an empty line", "\r\nx", LineRead::Ok, {}, 2},
      {"any separator", "1f;2r 3x\r\n", LineRead::Ok, {0, 10, 2}, 10},
      {"the file ends", "1f,2r", LineRead::End, {0, 10}, 5},
      {"an empty file", "", LineRead::End, {}, 0},
      {"a line that begins with [", "[1f\r\n", LineRead::End, {}, 1},
      {"a [ after a move", "1f,[2r\r\n", LineRead::End, {0}, 4},
      {"a byte 26 keeps the layer read", "1f,2\x1a\r\n", LineRead::End, {0, 1}, 5},
      {"a comma too many", "1f,\r\n", LineRead::Ok, {0}, 5},
      // Layer bytes up to "9" that give no move code end the slot at that entry.
      {"'0' gives -1", "1f,0f,2f\r\n", LineRead::Ok, {0}, 10},
      {"'!' gives -16", "1f,!f,2f\r\n", LineRead::Ok, {0}, 10},
      {"a byte over 127 is negative", "1f,\x90r,2f\r\n", LineRead::Ok, {0}, 10},
      // Any other layer byte keeps the empty entry, which "r" then makes 8.
      {"a layer outside the notation", "1f,xr,2f\r\n", LineRead::Ok, {0, 8, 1}, 10},
      {"31 moves", RepeatedMoveLine(31) + "1f\r\n", LineRead::Ok, Moves(31, 10), 94},
      {"40 moves keep 31", RepeatedMoveLine(40) + "1f\r\n", LineRead::Ok, Moves(31, 10), 121},
      {"a [ among the moves past 31", RepeatedMoveLine(35).replace(99, 1, "["), LineRead::End,
       Moves(31, 10), 100},
  };
  for (const Case& c : cases) {
    ByteReader file(c.bytes);
    MoveList slot = EmptyMoveList();
    EXPECT_EQ(ReadMoveLine(file, slot), c.result) << c.what;
    EXPECT_EQ(slot, Slot(c.moves)) << c.what;
    EXPECT_EQ(file.Position(), c.after) << c.what;
  }
}

// The slot is not emptied first, but never leaves without its terminator.
TEST(FunctionFile, ReadMoveLineIntoAFullSlot) {
  struct Case {
    std::string bytes;
    Moves moves;
  };
  // The unknown layer x leaves the old 5 in place and f adds nothing to it, so xf reads as move 5.
  // An empty file leaves 31 old moves with the terminator after them. 0f ends the list at its
  // second entry, and the old fives behind it must go as well.
  const Case cases[] = {{"xf\r\n", {5}}, {"", Moves(31, 5)}, {"1f,0f\r\n", {0}}};
  for (const Case& c : cases) {
    MoveList slot;
    slot.fill(5);
    ByteReader file(c.bytes);
    (void)ReadMoveLine(file, slot);
    EXPECT_EQ(slot, Slot(c.moves)) << c.bytes;
  }
}

TEST(FunctionFile, WriteMoveLine) {
  struct Case {
    Moves moves;
    std::string line;
  };
  // The long case fixes the numbering: 0-8 are layers 1-9 with f, 9-17 the same with r, 18-20 af
  // to cf and 21-23 ar to cr. 99 is no move code: it is left out with its comma, and the move
  // after it is still written.
  const Case cases[] = {
      {{0, 10, 21}, "1f,2r,ar\r\n"},
      {{}, "\r\n"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
       "1f,2f,3f,4f,5f,6f,7f,8f,9f,1r,2r,3r,4r,5r,6r,7r,8r,9r,af,bf,cf,ar,br,cr\r\n"},
      {{0, 99, 1}, "1f,2f\r\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    WriteMoveLine(out, Slot(c.moves));
    EXPECT_EQ(out, c.line);
  }
}

TEST(FunctionFile, ThirtyMovesMakeALineOf89Characters) {
  Moves moves;
  // Steps of 7 go through the 24 codes without a repeat until all are used: 0, 7, 14, 21, 4 and so
  // on.
  for (int i = 0; i < 30; ++i) moves.push_back((7 * i) % kMoveCount);
  std::string out;
  WriteMoveLine(out, Slot(moves));
  // 30 moves of two characters and 29 commas make 89; CR LF adds 2.
  EXPECT_EQ(out.size(), 89u + 2u);
  EXPECT_EQ(out.find('\r'), 89u);
  ByteReader file(out);
  MoveList slot = EmptyMoveList();
  EXPECT_EQ(ReadMoveLine(file, slot), LineRead::Ok);
  EXPECT_EQ(slot, Slot(moves));
}

TEST(FunctionFile, Writing) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Moves>> lists;
    std::string bytes;
  };
  // Empty slots are written only where a later slot is filled: slot 4 alone takes four empty lines
  // before it, while a set with no moves gives just the header.
  const Case cases[] = {
      {"slots 0-2",
       {{0, {0}}, {1, {10, 21}}, {2, {23, 23, 23}}},
       kHeader + "1f\r\n2r,ar\r\ncr,cr,cr\r\n"},
      {"only slot 4", {{4, {17}}}, kHeader + "\r\n\r\n\r\n\r\n9r\r\n"},
      {"all empty", {}, kHeader},
      {"the lists after the slots are not written", {{15, {1}}, {kMacroSlot, {2}}}, kHeader},
      {"the last slot",
       {{kFunctionSlotCount - 1, {18}}, {kMacroSlot, {2}}},
       kHeader + EmptyLines(14) + "af\r\n"},
  };
  for (const Case& c : cases) {
    MoveListSet lists = EmptyMoveLists();
    for (const auto& [slot, moves] : c.lists) lists[slot] = Slot(moves);
    EXPECT_EQ(WriteFunctionFile(lists), c.bytes) << c.what;
  }
}

TEST(FunctionFile, Reading) {
  std::string fifteenLines;
  for (int i = 0; i < kFunctionSlotCount; ++i)
    fifteenLines += std::string(1, '1' + i % 9) + "f\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<SlotMoves> slots;  // the first ones; the rest are empty
  };
  // A missing marker gives no slots at all, while a marker with nothing after it gives empty ones.
  // With LF alone each line loses its last move, so 3f leaves slot 1 empty and 4f,5f leaves only
  // code 3.
  const Case cases[] = {
      {"no marker", "[version]\r\n1.10\r\n1f\r\n", std::nullopt},
      {"a capital F", "[Function]\r\n1f\r\n", std::nullopt},
      {"a comment after the marker", "[function] corners\r\n1f,2r,ar\r\n", SlotMoves{{0, 10, 21}}},
      {"lines before the marker", "1f\r\n[pat]\r\n; mine\n" + kHeader + "2f\r\n", SlotMoves{{1}}},
      {"only slot 4", kHeader + "\r\n\r\n\r\n\r\n9r\r\n", SlotMoves{{}, {}, {}, {}, {17}}},
      {"all empty", kHeader, SlotMoves{}},
      {"the marker ends the file", "[function]", SlotMoves{}},
      {"no line end at the end", kHeader + "1f,2f", SlotMoves{{0, 1}}},
      {"LF alone", "[function]\n1f,2r,ar\n3f\n4f,5f\n", SlotMoves{{0, 10}, {}, {3}}},
      {"a line that begins with [ ends the reading", kHeader + "1f\r\n[x\r\n2f\r\n",
       SlotMoves{{0}}},
      {"a byte 26 ends the reading", kHeader + "1f\r\n2f\x1a\r\n3f\r\n", SlotMoves{{0}, {1}}},
      {"40 moves keep 31, the next line is the next slot",
       kHeader + RepeatedMoveLine(40) + "1f\r\n", SlotMoves{Moves(31, 10), {0}}},
      {"a 16th slot line is not read", kHeader + fifteenLines + "cr\r\n",
       SlotMoves{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {0}, {1}, {2}, {3}, {4}, {5}}},
  };
  for (const Case& c : cases) {
    const std::optional<FunctionSlots> slots = ReadFunctionFile(c.bytes);
    ASSERT_EQ(slots.has_value(), c.slots.has_value()) << c.what;
    if (!slots) continue;
    FunctionSlots want;
    // Slots the case does not list are expected to be empty, not ignored.
    want.fill(EmptyMoveList());
    for (std::size_t i = 0; i < c.slots->size(); ++i) want[i] = Slot((*c.slots)[i]);
    EXPECT_EQ(*slots, want) << c.what;
  }
}

MoveListSet ListsOf(const FunctionSlots& slots) {
  MoveListSet lists = EmptyMoveLists();
  std::copy(slots.begin(), slots.end(), lists.begin());
  return lists;
}

TEST(FunctionFile, RandomSlotsComeBackAsWritten) {
  std::mt19937 random(1110);
  std::uniform_int_distribution<int> code(0, kMoveCount - 1);
  std::uniform_int_distribution<int> length(-10, kMaxMovesInList);  // a third of them empty
  for (int round = 0; round < 200; ++round) {
    MoveListSet lists = EmptyMoveLists();
    for (MoveList& list : lists) {
      const int moves = length(random);
      for (int i = 0; i < moves; ++i) list[i] = code(random);
    }
    const std::string bytes = WriteFunctionFile(lists);
    const std::optional<FunctionSlots> slots = ReadFunctionFile(bytes);
    ASSERT_TRUE(slots.has_value());
    for (int i = 0; i < kFunctionSlotCount; ++i) ASSERT_EQ((*slots)[i], lists[i]) << round;
    // The lists after the slots were random too but are empty here, so equal bytes also show that
    // they do not reach the file.
    EXPECT_EQ(WriteFunctionFile(ListsOf(*slots)), bytes);
  }
}

// Binary mode keeps CR LF as it is on Windows, where text mode would turn it into LF. A file that
// cannot be opened gives an empty string.
std::string ReadWholeFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FunctionFile, DefaultFileFillsEverySlot) {
  const std::string bytes = ReadWholeFile(QUIVANE_DEFAULT_FUNCTIONS);
  const std::optional<FunctionSlots> slots = ReadFunctionFile(bytes);
  ASSERT_TRUE(slots.has_value());
  for (const MoveList& slot : *slots) {
    EXPECT_GE(slot[0], 0);
    EXPECT_EQ(slot[30], -1);  // what a recording could hold
  }
  // Below its comment lines the file is exactly what saving those slots writes.
  const std::size_t header = bytes.find("[version]\r\n");
  ASSERT_NE(header, std::string::npos);
  EXPECT_EQ(bytes.substr(header), WriteFunctionFile(ListsOf(*slots)));
}

}  // namespace
}  // namespace quivane
