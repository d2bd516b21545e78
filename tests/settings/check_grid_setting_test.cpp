// Whether the sticker editor checks its grid: off unless the settings file keeps the player's
// choice; the key is written only once chosen in the editor's menu, as checkgrid=1 or 0.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogs/sticker_editor.h"
#include "mainwin/commands.h"
#include "tests/support/file_bytes.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// The file's [QUIVANE] section, from its header to the next one.
std::string QuivaneSection(const std::string& file) {
  const std::size_t start = file.find("[QUIVANE]");
  if (start == std::string::npos) return {};
  const std::size_t end = file.find("\n[", start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// Opens the editor, chooses the check in the net's menu `choices` times, and closes it with
// `closeWith`; whether the check's item was marked when the editor opened.
bool UseEditor(HeadlessProgram& p, int choices, int closeWith) {
  bool onAtOpen = false;
  p.host.dialogScripts.push_back([&](HeadlessDialog& d) {
    d.RightClick(StickerEditor::StickerId(0, 0), {1, 1});
    onAtOpen = d.menusShown.at(0).items.at(0).checked;
    for (int i = 0; i < choices; ++i) {
      p.host.menuChoices.push_back({StickerEditor::kCheckItem});
      d.RightClick(StickerEditor::StickerId(0, 0), {1, 1});
    }
    d.Click(closeWith);
  });
  EXPECT_TRUE(p.host.ChooseMenuItem(kManualShuffleCommand));
  p.Run();
  return onAtOpen;
}

TEST(CheckGridSetting, ReadFromTheFileAndWrittenOnlyOnceChosen) {
  struct Case {
    const char* name;
    const char* settings;  // the file's text at start-up; empty: no file
    int choices;           // times the check is chosen in the editor's menu
    int closeWith;         // the choice counts whichever button closes the editor
    bool onAtStart;
    bool onAtEnd;
    const char* lineKept;  // the file's checkgrid line after the run; nullptr: none at all
  };
  const Case cases[] = {
      {"no file", "", 0, kOkId, false, false, nullptr},
      {"no key", "[QUIVANE]\npit=2\n", 0, kOkId, false, false, nullptr},
      {"checkgrid=1", "[QUIVANE]\ncheckgrid=1\n", 0, kOkId, true, true, "checkgrid=1"},
      {"checkgrid=0", "[QUIVANE]\ncheckgrid=0\n", 0, kOkId, false, false, "checkgrid=0"},
      {"another number", "[QUIVANE]\ncheckgrid=2\n", 0, kOkId, false, false, "checkgrid=2"},
      {"a word", "[QUIVANE]\ncheckgrid=on\n", 0, kOkId, false, false, "checkgrid=on"},
      {"another section", "[COLORS]\ncheckgrid=1\n", 0, kOkId, false, false, nullptr},
      {"no file, chosen", "", 1, kOkId, false, true, "checkgrid=1"},
      {"no file, chosen, cancelled", "", 1, kCancelId, false, true, "checkgrid=1"},
      {"no file, chosen twice", "", 2, kOkId, false, false, "checkgrid=0"},
      {"checkgrid=1, chosen", "[QUIVANE]\ncheckgrid=1\n", 1, kOkId, true, false, "checkgrid=0"},
      {"a word, chosen", "[QUIVANE]\ncheckgrid=on\n", 1, kCancelId, false, true, "checkgrid=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p(c.settings);
    p.Run();
    EXPECT_EQ(UseEditor(p, c.choices, c.closeWith), c.onAtStart);
    EXPECT_EQ(p.app->Options.CheckGrid.value_or(false), c.onAtEnd);

    p.Restart();
    const std::string section = QuivaneSection(testing::FileBytes(p.SettingsFile()));
    if (c.lineKept == nullptr)
      EXPECT_EQ(section.find("\ncheckgrid"), std::string::npos) << section;
    else
      EXPECT_NE(section.find(std::string("\n") + c.lineKept + "\n"), std::string::npos) << section;
    EXPECT_EQ(UseEditor(p, 0, kCancelId), c.onAtEnd) << "kept over a restart";
  }
}

}  // namespace
}  // namespace quivane
