/*
 * Checks the move notation in both directions, from text to a list of codes ended by -1 and back.
 * Layers 1 to 9 give codes 0 to 8 with "f" and 9 to 17 with "r"; a to c give 18 to 20 and 21 to
 * 23. So "4f" is 3 and "9r" is 8 + 9 = 17.
 */
#include "automation/notation.h"

#include <gtest/gtest.h>

#include <vector>

namespace quivane {
namespace {

// Stops at the first negative code, so whatever follows the terminator is not compared.
std::vector<int> Moves(const MoveList& list) {
  std::vector<int> moves;
  for (int code : list) {
    if (code < 0) break;
    moves.push_back(code);
  }
  return moves;
}

// The terminator comes from the empty list underneath, so the codes must be fewer than the list's
// entries.
MoveList ListOf(std::initializer_list<int> codes) {
  MoveList list = EmptyMoveList();
  std::copy(codes.begin(), codes.end(), list.begin());
  return list;
}

TEST(Notation, ReadsTokens) {
  struct Case {
    const char* text;
    std::vector<int> moves;
  };
  const Case cases[] = {
      {"cf,cf,cf,cf", {20, 20, 20, 20}},
      {"1r", {9}},
      {"ar", {21}},
      {"9r,4f", {17, 3}},
      {"cr,cr", {23, 23}},
      {"1f,2f,3f,4f,5f,6f,7f,8f,9f", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"af,bf,cf,ar,br,cr", {18, 19, 20, 21, 22, 23}},
      {"", {}},
      // Fixed stride: the separator is skipped whatever it is, a dangling layer is dropped.
      {"1f;2r 3f", {0, 10, 2}},
      {"1f,2", {0}},
      // A layer outside the notation drops its token; a direction other than "r" is "f".
      {"xf,2r,0f,4x", {10, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Moves(ReadMoveText(c.text)), c.moves) << c.text;
}

TEST(Notation, LongestStoredTextFillsTwentyEntries) {
  const MoveList list = ReadMoveText("1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r");
  EXPECT_EQ(Moves(list).size(), 20u);
  EXPECT_EQ(list[19], 9);
  EXPECT_EQ(list[20], -1);
}

// Forty moves are offered; the last entry must stay free for the -1.
TEST(Notation, CutsTextsLongerThanAList) {
  std::string text = "1f";
  for (int i = 1; i < 40; ++i) text += ",2r";
  const MoveList list = ReadMoveText(text);
  EXPECT_EQ(Moves(list).size(), static_cast<std::size_t>(kMaxMovesInList));
  EXPECT_EQ(list[kMoveListLength - 1], -1);
}

TEST(Notation, WritesTheCanonicalForm) {
  EXPECT_EQ(WriteMoveText(ListOf({17, 3})), "9r,4f");
  EXPECT_EQ(WriteMoveText(ListOf({20, 20})), "cf,cf");
  EXPECT_EQ(WriteMoveText(EmptyMoveList()), "");
  EXPECT_EQ(WriteMoveText(ListOf({0, 10, 21})), "1f,2r,ar");
  // Nothing after the terminator is read.
  MoveList stale = ListOf({5});
  // The list now reads 5, -1, 7, and only the 5 may be written.
  stale[2] = 7;
  EXPECT_EQ(WriteMoveText(stale), "6f");
}

TEST(Notation, EveryCodeRoundTrips) {
  MoveList all = EmptyMoveList();
  for (int code = 0; code < 24; ++code) all[code] = code;
  // Whole lists are compared here, so the entries after the last move must match too.
  EXPECT_EQ(ReadMoveText(WriteMoveText(all)), all);
}

}  // namespace
}  // namespace quivane
