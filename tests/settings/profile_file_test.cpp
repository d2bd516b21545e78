/*
 * Checks ProfileFile on texts held in memory: one table reads a single value from each text, the
 * other makes a run of writes and compares the whole result byte for byte. Both share kOddLines,
 * whose lines must be readable as they stand and come through a write unchanged. Reading and
 * writing pick their target alike: the first section of that name, then the first key in it,
 * without regard to case. Line ends are spelt out in the expected texts because they are part of
 * what is kept.
 */
#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quivane {
namespace {

// Lines a player may keep in the file; a reader that rewrites whole files mangles each of them.
const std::string kOddLines =
    "; kept by hand\r\n"
    "no equals sign\r\n"
    "my key=1\r\n"
    "path=C:\\games\\q\r\n"
    "list=a,b\r\n"
    "\x83\x4c\x83\x85\x81\x5b\x83\x75=\x90\xdd\x92\xe8\r\n";  // Shift-JIS

TEST(ProfileFile, Reading) {
  struct Case {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    // nullopt stands for a key that is not found; an empty string is a key found with nothing but
    // blanks after its '='.
    std::optional<std::string> want;
  };
  // The search stays in the first matching section: with x=1 under [QUIVANE] and pit=3 under a
  // second [quivane], pit is not found. Blanks go only from the ends of names and values, so "my
  // key" keeps its inner one.
  const Case cases[] = {
      {"names without regard to case", "[quivane]\nPit=1\n", "QUIVANE", "pit", "1"},
      {"no final line end", "[QUIVANE]\npit=2", "QUIVANE", "pit", "2"},
      {"CR LF", "[QUIVANE]\r\npit=3\r\n", "QUIVANE", "pit", "3"},
      {"blanks around names and values", " [ QUIVANE ] \n \t pit \t= \t4 \t\r\n", "QUIVANE", "pit",
       "4"},
      {"the first key wins", "[QUIVANE]\npit=1\npit=2\n", "QUIVANE", "pit", "1"},
      {"the first section wins", "[QUIVANE]\nx=1\n[QUIVANE]\nx=2\npit=3\n", "QUIVANE", "x", "1"},
      {"a later section's key is not the first's", "[QUIVANE]\nx=1\n[quivane]\npit=3\n", "QUIVANE",
       "pit", std::nullopt},
      {"only its own section", "[COLORS]\npit=1\n[QUIVANE]\nx=0\n", "QUIVANE", "pit", std::nullopt},
      {"not before any section", "pit=1\n[QUIVANE]\n", "QUIVANE", "pit", std::nullopt},
      {"a line without '=' is no key", "[QUIVANE]\npit\n", "QUIVANE", "pit", std::nullopt},
      {"a commented key is another key", "[QUIVANE]\n;pit=1\n", "QUIVANE", "pit", std::nullopt},
      {"text after the header's ']'", "[QUIVANE] main\npit=5\n", "QUIVANE", "pit", "5"},
      {"an empty value", "[QUIVANE]\npit=  \n", "QUIVANE", "pit", ""},
      {"the value keeps its inner bytes", "[QUIVANE]\n" + kOddLines, "QUIVANE", "path",
       "C:\\games\\q"},
      {"a name with a blank inside", "[QUIVANE]\n" + kOddLines, "quivane", "MY KEY", "1"},
      {"a list stays text", "[QUIVANE]\n" + kOddLines, "QUIVANE", "list", "a,b"},
      {"an empty file", "", "QUIVANE", "pit", std::nullopt},
  };
  for (const Case& c : cases) {
    const ProfileFile file(c.text);
    const auto got = file.Value(c.section, c.key);
    // The result becomes an optional string like want, so one comparison covers both a found value
    // and a missing key.
    EXPECT_EQ(got ? std::optional<std::string>(*got) : std::nullopt, c.want) << c.what;
  }
}

TEST(ProfileFile, WritingKeepsEveryOtherByte) {
  // One SetValue call; its names need not match the text's case, so "quivane" lands under an
  // existing [QUIVANE] header.
  struct Set {
    const char* section;
    const char* key;
    const char* value;
  };
  struct Case {
    const char* what;
    std::string before;
    // Made in this order on one ProfileFile, so a later write meets what an earlier one added: in
    // the empty text x brings the [QUIVANE] header, and y then joins below x.
    std::vector<Set> writes;
    std::string after;
  };
  // Added lines take the line end of the text's first line, or LF if there is none: after
  // "[QUIVANE]\r\nx=1\n" a new cx ends in CR LF although x ends in LF. A replacement spans the old
  // value without its outer blanks, so " 2 " becomes " 5 " but "2 ; two" goes whole. An unfinished
  // last line gets its end only when a line is added after it; replacing its value leaves it
  // unfinished.
  const Case cases[] = {
      {"an empty file gets LF lines",
       "",
       {{"QUIVANE", "x", "0"}, {"QUIVANE", "y", "0"}, {"COLORS", "face0r", "210"}},
       "[QUIVANE]\nx=0\ny=0\n[COLORS]\nface0r=210\n"},
      {"only the value changes, on the key's own line",
       "[quivane]\r\n  Pit = 2 \r\nback=1\r\n",
       {{"QUIVANE", "pit", "5"}},
       "[quivane]\r\n  Pit = 5 \r\nback=1\r\n"},
      {"text after the value is part of it",
       "[QUIVANE]\npit=2 ; two\n",
       {{"QUIVANE", "pit", "5"}},
       "[QUIVANE]\npit=5\n"},
      {"a value written unchanged changes nothing",
       " [ QUIVANE ] \n\tpit\t=\t4\t\n",
       {{"QUIVANE", "pit", "4"}},
       " [ QUIVANE ] \n\tpit\t=\t4\t\n"},
      {"an empty value is filled in",
       "[QUIVANE]\npit=\nback=   \n",
       {{"QUIVANE", "pit", "1"}, {"QUIVANE", "back", "0"}},
       "[QUIVANE]\npit=1\nback=   0\n"},
      {"odd lines stay, a new key follows them in CR LF",
       "[QUIVANE]\r\n" + kOddLines + "[COLORS]\r\nface0r=1\r\n",
       {{"QUIVANE", "pit", "3"}, {"COLORS", "face0g", "2"}},
       "[QUIVANE]\r\n" + kOddLines + "pit=3\r\n[COLORS]\r\nface0r=1\r\nface0g=2\r\n"},
      {"a new key goes after the last line of its section that is not blank",
       "[QUIVANE]\nx=1\n\n \t\n[COLORS]\n",
       {{"QUIVANE", "y", "2"}},
       "[QUIVANE]\nx=1\ny=2\n\n \t\n[COLORS]\n"},
      {"a section of blank lines only gets the key right after its header",
       "[QUIVANE]\n\n[COLORS]\n",
       {{"QUIVANE", "x", "1"}},
       "[QUIVANE]\nx=1\n\n[COLORS]\n"},
      {"a new section goes at the end",
       "; top\n[Other]\nkeep=me\n",
       {{"QUIVANE", "x", "1"}},
       "; top\n[Other]\nkeep=me\n[QUIVANE]\nx=1\n"},
      {"a last line without its line end gets one first (LF)",
       "[QUIVANE]\nx=1",
       {{"QUIVANE", "y", "2"}},
       "[QUIVANE]\nx=1\ny=2\n"},
      {"a last line without its line end gets one first (CR LF)",
       "[QUIVANE]\r\nx=1",
       {{"QUIVANE", "y", "2"}, {"COLORS", "face0r", "3"}},
       "[QUIVANE]\r\nx=1\r\ny=2\r\n[COLORS]\r\nface0r=3\r\n"},
      {"a header alone without its line end",
       "[QUIVANE]",
       {{"quivane", "x", "1"}},
       "[QUIVANE]\nx=1\n"},
      {"a new section after a last line without its line end",
       "[Other]\r\nk=v",
       {{"QUIVANE", "x", "1"}},
       "[Other]\r\nk=v\r\n[QUIVANE]\r\nx=1\r\n"},
      {"a value replaced on a last line without its line end",
       "[QUIVANE]\nx=1",
       {{"QUIVANE", "x", "-20"}},
       "[QUIVANE]\nx=-20"},
      {"the first line's end decides; the others are kept as they are",
       "[QUIVANE]\r\nx=1\ny=2\r\n[COLORS]\n",
       {{"QUIVANE", "cx", "3"}},
       "[QUIVANE]\r\nx=1\ny=2\r\ncx=3\r\n[COLORS]\n"},
      {"the first of duplicate sections and keys is written",
       "[QUIVANE]\nx=1\nx=2\n[QUIVANE]\ny=3\n",
       {{"QUIVANE", "x", "7"}, {"QUIVANE", "y", "8"}},
       "[QUIVANE]\nx=7\nx=2\ny=8\n[QUIVANE]\ny=3\n"},
      {"keys written by hand in another case are found",
       "[quivane]\nPit=1\nX=5\n",
       {{"QUIVANE", "pit", "2"}, {"QUIVANE", "x", "6"}},
       "[quivane]\nPit=2\nX=6\n"},
      {"a key before any section or in a commented form is not ours",
       "x=1\n[QUIVANE]\n;x=2\n",
       {{"QUIVANE", "x", "3"}},
       "x=1\n[QUIVANE]\n;x=2\nx=3\n"},
  };
  for (const Case& c : cases) {
    ProfileFile file(c.before);
    for (const Set& s : c.writes) file.SetValue(s.section, s.key, s.value);
    // Compared once, after the row's last write; the texts in between are not checked.
    EXPECT_EQ(file.Bytes(), c.after) << c.what;
  }
}

}  // namespace
}  // namespace quivane
