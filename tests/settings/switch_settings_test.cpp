// The solved banner's and the clock's switches: each off unless the settings file keeps the
// player's choice; its key is written only once chosen in the context menu, as key=1 or key=0.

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

bool Checked(HeadlessProgram& p, unsigned command) {
  for (const ContextMenuEntry& e : p.app->Main().ContextMenuEntries(kContextMenu.items))
    if (e.id == command) return e.checked;
  ADD_FAILURE() << "no item " << command;
  return false;
}

// `text` with each "KEY" made `key`.
std::string WithKey(std::string text, const std::string& key) {
  for (std::size_t at = text.find("KEY"); at != std::string::npos; at = text.find("KEY", at))
    text.replace(at, 3, key);
  return text;
}

// The file's [QUIVANE] section, from its header to the next one.
std::string QuivaneSection(const std::string& file) {
  const std::size_t start = file.find("[QUIVANE]");
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("\n[", start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

void ExpectReadAndWrittenOnlyOnceChosen(const std::string& key, unsigned command) {
  struct Case {
    const char* name;
    const char* settings;  // the file's text at start-up; empty: no file
    int choices;           // times the item is chosen in the context menu
    bool onAtStart;
    bool onAtEnd;
    const char* lineKept;  // the file's line of the key after the run; nullptr: none at all
  };
  const Case cases[] = {
      {"no file", "", 0, false, false, nullptr},
      {"no key", "[QUIVANE]\npit=2\n", 0, false, false, nullptr},
      {"KEY=1", "[QUIVANE]\nKEY=1\n", 0, true, true, "KEY=1"},
      {"KEY=0", "[QUIVANE]\nKEY=0\n", 0, false, false, "KEY=0"},
      {"with blanks", "[QUIVANE]\nKEY = 1 \n", 0, true, true, "KEY = 1 "},
      {"another number", "[QUIVANE]\nKEY=2\n", 0, false, false, "KEY=2"},
      {"a word", "[QUIVANE]\nKEY=yes\n", 0, false, false, "KEY=yes"},
      {"empty", "[QUIVANE]\nKEY=\n", 0, false, false, "KEY="},
      {"another section", "[COLORS]\nKEY=1\n", 0, false, false, nullptr},
      {"no file, chosen", "", 1, false, true, "KEY=1"},
      {"no file, chosen twice", "", 2, false, false, "KEY=0"},
      {"KEY=1, chosen", "[QUIVANE]\nKEY=1\n", 1, true, false, "KEY=0"},
      {"a word, chosen", "[QUIVANE]\nKEY=yes\n", 1, false, true, "KEY=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WithKey(c.name, key));
    HeadlessProgram p(WithKey(c.settings, key));
    p.Run();
    EXPECT_EQ(Checked(p, command), c.onAtStart);
    for (int i = 0; i < c.choices; ++i) {
      p.host.menuChoices.push_back({command});
      p.View().Post(WM_RBUTTONDOWN, 0, PackPoint(20, 20));
      p.Run();
    }
    EXPECT_EQ(Checked(p, command), c.onAtEnd);

    p.Restart();
    const std::string section = QuivaneSection(testing::FileBytes(p.SettingsFile()));
    if (c.lineKept == nullptr)
      EXPECT_EQ(section.find("\n" + key), std::string::npos) << section;
    else
      EXPECT_NE(section.find("\n" + WithKey(c.lineKept, key) + "\n"), std::string::npos) << section;
    EXPECT_EQ(Checked(p, command), c.onAtEnd) << "kept over a restart";
  }
}

TEST(BannerSetting, ReadFromTheFileAndWrittenOnlyOnceChosen) {
  ExpectReadAndWrittenOnlyOnceChosen("banner", kBannerCommand);
}

TEST(ClockSetting, ReadFromTheFileAndWrittenOnlyOnceChosen) {
  ExpectReadAndWrittenOnlyOnceChosen("clock", kClockCommand);
}

}  // namespace
}  // namespace quivane
