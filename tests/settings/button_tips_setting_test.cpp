// The panel's tooltips switch in the settings file: tooltips=1 or 0 once the player has chosen,
// and no key at all for a player who never has.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainwin/commands.h"
#include "settings/settings_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

// What the file says at start-up, and what a run that does not touch the switch leaves there.
TEST(ButtonTipsSetting, ReadFromTheFileAndKeptAsItWas) {
  struct Case {
    const char* settings;  // the [QUIVANE] section's lines
    std::optional<bool> read;
    bool on;
  };
  const Case cases[] = {
      {"pit=2\n", std::nullopt, false},        {"tooltips=1\n", true, true},
      {"tooltips=0\n", false, false},          {"tooltips = 1 \n", true, true},
      {"tooltips=yes\n", std::nullopt, false}, {"tooltips=2\n", std::nullopt, false},
      {"tooltips=-1\n", std::nullopt, false},  {"tooltips=\n", std::nullopt, false},
      {"tooltips=1x\n", std::nullopt, false},  {"TOOLTIPS=1\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    testing::ScratchFolder scratch;
    const auto path = scratch.Path() / "QUIVANE.INI";
    const std::string before = std::string("[QUIVANE]\n") + c.settings;
    testing::WriteFileBytes(path, before);
    SettingsFile file(path);
    const Settings settings = file.Read();
    EXPECT_EQ(settings.ButtonTips, c.read);
    EXPECT_EQ(settings.ButtonTipsOn(), c.on);
    EXPECT_EQ(file.Write(settings), "");
    const std::string after = testing::FileBytes(path);
    EXPECT_NE(after.find(c.settings), std::string::npos) << "the line kept as it was\n" << after;
  }
}

// The key is written once chosen, replacing what was there; never chosen, no key is added, so
// the file holds exactly the 25 keys.
TEST(ButtonTipsSetting, WrittenOnlyOnceChosen) {
  struct Case {
    const char* before;
    std::optional<bool> chosen;
    const char* after;  // the tooltips line written, "" for none
  };
  const std::string keys =
      "x=0\ny=0\ncx=600\ncy=450\npit=4\nback=1\ndialog=1\n"
      "[COLORS]\n"
      "face0r=210\nface0g=210\nface0b=210\nface1r=232\nface1g=232\nface1b=0\n"
      "face2r=144\nface2g=0\nface2b=0\nface3r=18\nface3g=166\nface3b=18\n"
      "face4r=248\nface4g=44\nface4b=44\nface5r=44\nface5g=44\nface5b=200\n";
  const std::string section = "[QUIVANE]\n";
  const Case cases[] = {
      {"", std::nullopt, ""},
      {"", true, "tooltips=1\n"},
      {"", false, "tooltips=0\n"},
      {"tooltips=1\n", false, "tooltips=0\n"},
      {"tooltips=0\n", true, "tooltips=1\n"},
      {"tooltips=maybe\n", true, "tooltips=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    testing::ScratchFolder scratch;
    const auto path = scratch.Path() / "QUIVANE.INI";
    if (*c.before) testing::WriteFileBytes(path, section + c.before);
    SettingsFile file(path);
    Settings settings = file.Read();
    settings.ButtonTips = c.chosen;
    EXPECT_EQ(file.Write(settings), "");
    const std::string written = testing::FileBytes(path);
    std::string rest = written;
    if (*c.after) {
      const std::size_t at = rest.find(c.after);
      ASSERT_NE(at, std::string::npos) << written;
      rest.erase(at, std::string(c.after).size());
    }
    EXPECT_EQ(rest, section + keys) << written;
    EXPECT_EQ(SettingsFile(path).Read().ButtonTips, c.chosen) << written;
  }
}

// Chosen in the context menu, the switch is kept over a restart; a run without the choice
// writes no key.
TEST(ButtonTipsSetting, TheMenuChoiceIsKeptOverARestart) {
  for (const int choices : {0, 1, 2}) {
    SCOPED_TRACE(choices);
    testing::HeadlessProgram p;
    p.Run();
    for (int i = 0; i < choices; ++i) {
      p.host.menuChoices.push_back({kButtonTipsCommand});
      p.app->Main().Post(platform::WM_RBUTTONDOWN, 0, platform::PackPoint(10, 10));
      p.Run();
    }
    p.Restart();
    const std::string file = testing::FileBytes(p.SettingsFile());
    const std::optional<bool> want =
        choices == 0 ? std::nullopt : std::optional<bool>(choices == 1);
    EXPECT_EQ(p.app->Options.ButtonTips, want);
    if (!want) {
      EXPECT_EQ(file.find("tooltips"), std::string::npos) << file;
    }
  }
}

}  // namespace
}  // namespace quivane
