/*
 * Checks the Japanese messages about files that could not be read or written, from the cause of a
 * system error to the place a link leads. The tests share no state and compare whole strings, so a
 * change of wording or punctuation has to be made here too.
 */
#include "platform/file_problem_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace quivane::platform {
namespace {

// The cause in Japanese, reading and writing, then the system's own words; the cases the
// settings' and the file commands' tests do not meet.
TEST(SystemErrorText, SaysWhyInJapaneseThenInTheSystemsWords) {
  struct Case {
    int error;
    const char* reading;
    const char* writing;
  };
  // EBUSY is given no cause in Japanese, only that the reading or writing failed.
  const Case cases[] = {
      {EACCES, "読み取りが許可されていません", "書き込みが許可されていません"},
      {EPERM, "読み取りが許可されていません", "書き込みが許可されていません"},
      {EDQUOT, "ディスクの空き容量が足りません", "ディスクの空き容量が足りません"},
      {ENOTDIR, "パスの途中にフォルダーではないものがあります",
       "パスの途中にフォルダーではないものがあります"},
      {ENAMETOOLONG, "パスが長すぎます", "パスが長すぎます"},
      {ENFILE, "開いているファイルが多すぎます", "開いているファイルが多すぎます"},
      {EBUSY, "読み込めませんでした", "書き込めませんでした"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    const std::error_code error(c.error, std::generic_category());
    const std::string words = std::string("（") + std::strerror(c.error) + "）。";
    // The flag picks the wording: false for reading, true for writing.
    EXPECT_EQ(SystemErrorText(error, false), c.reading + words);
    EXPECT_EQ(SystemErrorText(error, true), c.writing + words);
  }
}

TEST(UnreadText, TellsTheSystemsReasonTheKindOrTheSize) {
  FileRead found;
  found.kind = FileKind::Socket;
  EXPECT_EQ(UnreadText(found), "通常のファイルではなく、ソケットです。");
  found.kind = FileKind::BlockDevice;
  EXPECT_EQ(UnreadText(found), "通常のファイルではなく、ブロックデバイスです。");
  found.error = std::make_error_code(std::errc::permission_denied);
  EXPECT_EQ(UnreadText(found), "読み取りが許可されていません（Permission denied）。")
      << "the reason comes first";
  // Starts afresh, since an error left in place would be told instead of the size.
  found = {};
  found.kind = FileKind::Regular;
  found.size = 5'000'000;
  found.tooLarge = true;
  EXPECT_EQ(UnreadText(found),
            "ファイルが大きすぎます（5000000 バイト。上限は 1048576 バイトです）。");
}

// The second path adds a line only when it is neither empty nor the same as the first.
TEST(FilePlaceText, NamesWhereALinkLeads) {
  EXPECT_EQ(FilePlaceText("/a/b.FUN", "/a/b.FUN"), "/a/b.FUN");
  EXPECT_EQ(FilePlaceText("/a/b.FUN", ""), "/a/b.FUN");
  EXPECT_EQ(FilePlaceText("/a/b.FUN", "/dev/null"), "/a/b.FUN\n（リンク先: /dev/null）");
}

}  // namespace
}  // namespace quivane::platform
