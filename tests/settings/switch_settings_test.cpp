// Whether a solve's end shows a banner: off unless the settings file keeps the player's choice;
// the key is written only once chosen in the context menu, as banner=1 or banner=0.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainwin/commands.h"
#include "mainwin/menu_tables.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

bool Checked(HeadlessProgram& p) {
  for (const ContextMenuEntry& e : p.app->Main().ContextMenuEntries(kContextMenu.items))
    if (e.id == kBannerCommand) return e.checked;
  ADD_FAILURE() << "no banner item";
  return false;
}

// The file's [QUIVANE] section, from its header to the next one.
std::string QuivaneSection(const std::string& file) {
  const std::size_t start = file.find("[QUIVANE]");
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("\n[", start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

TEST(BannerSetting, ReadFromTheFileAndWrittenOnlyOnceChosen) {
  struct Case {
    const char* name;
    const char* settings;  // the file's text at start-up; empty: no file
    int choices;           // times the item is chosen in the context menu
    bool onAtStart;
    bool onAtEnd;
    const char* lineKept;  // the file's banner line after the run; nullptr: none at all
  };
  const Case cases[] = {
      {"no file", "", 0, false, false, nullptr},
      {"no key", "[QUIVANE]\npit=2\n", 0, false, false, nullptr},
      {"banner=1", "[QUIVANE]\nbanner=1\n", 0, true, true, "banner=1"},
      {"banner=0", "[QUIVANE]\nbanner=0\n", 0, false, false, "banner=0"},
      {"with blanks", "[QUIVANE]\nbanner = 1 \n", 0, true, true, "banner = 1 "},
      {"another number", "[QUIVANE]\nbanner=2\n", 0, false, false, "banner=2"},
      {"a word", "[QUIVANE]\nbanner=yes\n", 0, false, false, "banner=yes"},
      {"empty", "[QUIVANE]\nbanner=\n", 0, false, false, "banner="},
      {"another section", "[COLORS]\nbanner=1\n", 0, false, false, nullptr},
      {"no file, chosen", "", 1, false, true, "banner=1"},
      {"no file, chosen twice", "", 2, false, false, "banner=0"},
      {"banner=1, chosen", "[QUIVANE]\nbanner=1\n", 1, true, false, "banner=0"},
      {"a word, chosen", "[QUIVANE]\nbanner=yes\n", 1, false, true, "banner=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p(c.settings);
    p.Run();
    EXPECT_EQ(Checked(p), c.onAtStart);
    for (int i = 0; i < c.choices; ++i) {
      p.host.menuChoices.push_back({kBannerCommand});
      p.View().Post(WM_RBUTTONDOWN, 0, PackPoint(20, 20));
      p.Run();
    }
    EXPECT_EQ(Checked(p), c.onAtEnd);

    p.Restart();
    const std::string section = QuivaneSection(testing::FileBytes(p.SettingsFile()));
    if (c.lineKept == nullptr)
      EXPECT_EQ(section.find("\nbanner"), std::string::npos) << section;
    else
      EXPECT_NE(section.find(std::string("\n") + c.lineKept + "\n"), std::string::npos) << section;
    EXPECT_EQ(Checked(p), c.onAtEnd) << "kept over a restart";
  }
}

}  // namespace
}  // namespace quivane
