/*
 * Checks that a sticker grid and its text line turn into each other. The solved grid gives plain
 * lines to cut and alter, while in the staggered one a swapped face or a shifted sticker changes
 * the digits. Whole files need the marker line first; the single-line test looks at where the
 * reader stands after a line is taken or refused. Separators may vary, but a wrong digit or a
 * missing sticker refuses the whole grid.
 */
#include "files/pattern_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace quivane {
namespace {

const std::string kHeader = "[version]\r\n1.10\r\n[pat]\r\n";
// Sticker k of face f stands at byte 10 * f + k, and its digit is the colour index plus 1. The
// last sticker is byte 58, and CR LF follows it.
const std::string kSolvedLine = "111111111,222222222,333333333,444444444,555555555,666666666\r\n";
// Sticker k of face f has colour (f + k) % 6: it tells faces and stickers apart.
const std::string kStaggeredLine =
    "123456123,234561234,345612345,456123456,561234561,612345612\r\n";

StickerGrid Staggered() {
  StickerGrid grid{};
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) grid[f][k] = (f + k) % 6;
  return grid;
}

StickerGrid Solved() {
  return CubeModel().Sticker();
}

// The line with byte i replaced.
std::string With(std::string line, std::size_t i, char c) {
  line[i] = c;
  return line;
}

TEST(PatternFile, Writing) {
  EXPECT_EQ(WritePatternFile(Solved()), kHeader + kSolvedLine);
  EXPECT_EQ(WritePatternFile(Staggered()), kHeader + kStaggeredLine);
}

TEST(PatternFile, Reading) {
  StickerGrid tenOnes = Solved();
  // The grid that a '1' at byte 34, 10 * 3 + 4, must give: colour 0 then has ten stickers, and the
  // reader accepts that.
  tenOnes[3][4] = 0;
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<StickerGrid> grid;
  };
  // The cuts fall around the last sticker: 60 bytes keep the CR, 59 end on the sticker and 58 lose
  // it. '\xb1' is '1' with the top bit set, and it must not pass for a 1.
  const Case cases[] = {
      {"the solved cube", kHeader + kSolvedLine, Solved()},
      {"faces and stickers in order", kHeader + kStaggeredLine, Staggered()},
      {"semicolons", "[pat]\r\n123456123;234561234;345612345;456123456;561234561;612345612\r\n",
       Staggered()},
      {"blanks, and no CR", "[pat]\r\n123456123 234561234 345612345 456123456 561234561 612345612x",
       Staggered()},
      {"the line ends with the file", "[pat]\r\n" + kSolvedLine.substr(0, 60), Solved()},
      {"the file ends after the last sticker", kHeader + kStaggeredLine.substr(0, 59), Staggered()},
      {"a comment after the marker", "[pat] swirl\r\n" + kStaggeredLine, Staggered()},
      {"lines before the marker", "1111\r\n\r\n[version]\n[pat]\r\n" + kSolvedLine, Solved()},
      {"ten stickers of one colour", kHeader + With(kSolvedLine, 34, '1'), tenOnes},
      {"no marker", "[version]\r\n1.10\r\n" + kSolvedLine, std::nullopt},
      {"a capital marker", "[PAT]\r\n" + kSolvedLine, std::nullopt},
      {"an empty line after the marker", kHeader + "\r\n" + kSolvedLine, std::nullopt},
      {"a sticker '7'", kHeader + With(kSolvedLine, 58, '7'), std::nullopt},
      {"a sticker '0'", kHeader + With(kSolvedLine, 0, '0'), std::nullopt},
      {"a sticker over 127", kHeader + With(kSolvedLine, 30, '\xb1'), std::nullopt},
      {"the last sticker missing", kHeader + kSolvedLine.substr(0, 58), std::nullopt},
      {"the last face cut short", kHeader + kSolvedLine.substr(0, 55), std::nullopt},
      {"the marker ends the file", "[pat]", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadPatternFile(c.bytes), c.grid) << c.what;
}

TEST(PatternFile, StickerLineTakesSixtyBytes) {
  ByteReader file(kStaggeredLine);
  EXPECT_EQ(ReadStickerLine(file), Staggered());
  // 59 bytes of stickers and separators, then the CR; the LF is left unread.
  EXPECT_EQ(file.Position(), 60u);

  const std::string bad = With(kStaggeredLine, 20, '9');
  ByteReader refused(bad);
  // Starting at 1 tells a return to where the reader stood from a return to the file's start.
  refused.Seek(1);
  EXPECT_EQ(ReadStickerLine(refused), std::nullopt);
  EXPECT_EQ(refused.Position(), 1u);

  // Without the CR the reader stops at the file's end; one byte less and it does not move.
  const std::string_view noCr = std::string_view(kStaggeredLine).substr(0, 59);
  ByteReader unended(noCr);
  EXPECT_EQ(ReadStickerLine(unended), Staggered());
  EXPECT_TRUE(unended.AtEnd());
  ByteReader cut(noCr.substr(0, 58));
  EXPECT_EQ(ReadStickerLine(cut), std::nullopt);
  EXPECT_EQ(cut.Position(), 0u);
}

TEST(PatternFile, RandomGridsComeBackAsWritten) {
  std::mt19937 random(85);
  // Each sticker's colour is drawn on its own, so these need not be grids that a real cube can
  // show.
  std::uniform_int_distribution<int> colour(0, kFaceCount - 1);
  for (int round = 0; round < 200; ++round) {
    StickerGrid grid{};
    for (auto& face : grid)
      for (int& sticker : face) sticker = colour(random);
    EXPECT_EQ(ReadPatternFile(WritePatternFile(grid)), grid) << round;
  }
}

}  // namespace
}  // namespace quivane
