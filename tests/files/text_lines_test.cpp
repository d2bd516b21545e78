/*
 * Checks how a line is added to a text and how a marker line is found by its first bytes. The
 * search is run over different line ends, byte 26 and long lines. What counts is the position it
 * leaves, just past the marker's line, where the content begins.
 */
#include "files/text_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quivane {
namespace {

TEST(TextLines, WriteTextLineEndsWithCrLf) {
  // The text already there shows that lines are appended and do not replace it.
  std::string out = "x";
  WriteTextLine(out, "[pat]");
  WriteTextLine(out, "");
  EXPECT_EQ(out, "x[pat]\r\n\r\n");
}

TEST(TextLines, FindMarkerLine) {
  // A line of n bytes in all, its LF the last of them.
  const auto line = [](std::size_t n) { return std::string(n - 1, 'x') + "\n"; };
  struct Case {
    const char* what;
    std::string bytes;
    const char* marker;
    std::optional<std::size_t> after;  // where the reader stands when found
  };
  // The rest of the marker's line is skipped with it, so [function] mine leaves the reader at 17.
  // The length limit and the stop at byte 26 hold for the marker's own line too, but a byte 26 on
  // the line after it changes nothing.
  const Case cases[] = {
      {"the first line", "[function]\r\n1f\r\n", "[function]", 12},
      {"a comment after the marker", "[function] mine\r\n1f\r\n", "[function]", 17},
      {"a capital letter", "[Function]\r\n1f\r\n", "[function]", std::nullopt},
      {"not at the line start", " [function]\r\n", "[function]", std::nullopt},
      {"a cut-off marker", "[function\r\n", "[function]", std::nullopt},
      {"lines before it skipped", "[version]\r\n1.10\r\n\r\n\n;x\r\n[pat]\r\n", "[pat]", 31},
      {"the first matching line wins", "a\r\n[pat]1\r\n[pat]2\r\n", "[pat]", 11},
      {"LF alone ends a line", "a\n[pat]\n", "[pat]", 8},
      {"a last line without LF", "a\r\n[pat]", "[pat]", 8},
      {"a last line too short", "a\r\n[pa", "[pat]", std::nullopt},
      {"an empty file", "", "[pat]", std::nullopt},
      {"a byte 26 before the marker", "a\x1a\r\n[pat]\r\n", "[pat]", std::nullopt},
      {"a byte 26 in the marker line", "[pat]\x1a\r\n", "[pat]", std::nullopt},
      {"a byte 26 after it", "[pat]\r\n\x1a", "[pat]", 7},
      {"a line of 120 bytes", line(120) + "[pat]\r\n", "[pat]", 127},
      // Its LF lies beyond the bytes read at its start: the search ends there.
      {"a line of 121 bytes", line(121) + "[pat]\r\n", "[pat]", std::nullopt},
      {"a long line that begins with the marker", "[pat]" + line(200), "[pat]", std::nullopt},
      {"a long last line without LF", "[pat]" + std::string(200, 'x'), "[pat]", std::nullopt},
  };
  for (const Case& c : cases) {
    ByteReader file(c.bytes);
    const bool found = FindMarkerLine(file, c.marker);
    // A failed search counts as no value, so the position it leaves is not compared.
    EXPECT_EQ(found ? std::optional(file.Position()) : std::nullopt, c.after) << c.what;
  }
}

TEST(TextLines, FindMarkerLineStartsAtTheFileStart) {
  const std::string bytes = "[pat]\r\n[pat]\r\n";
  ByteReader file(bytes);
  // Byte 9 lies inside the second marker line, so a search going on from there would find nothing;
  // 7 is the end of the first.
  file.Seek(9);
  ASSERT_TRUE(FindMarkerLine(file, "[pat]"));
  EXPECT_EQ(file.Position(), 7u);
}

}  // namespace
}  // namespace quivane
