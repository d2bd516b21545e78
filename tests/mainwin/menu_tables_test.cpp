#include "mainwin/menu_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;

// One line per entry of the menu: popup, access key of the popup, item id (0 for a separator),
// item text, the item's access key and shortcut text.
struct Row {
  std::string popup;
  char popupKey;
  unsigned id;
  std::string label;
  char key;
  std::string shortcut;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.popup << " '" << r.popupKey << "', " << r.id << ", \"" << r.label << "\" '"
      << (r.key ? r.key : ' ') << "' \"" << r.shortcut << "\"}";
}

std::vector<Row> Flatten(const Menu& menu) {
  std::vector<Row> rows;
  for (const MenuPopup& popup : menu.popups) {
    for (const MenuItem& item : popup.items) {
      const MenuText text = SplitMenuText(item.text);
      rows.push_back({std::string(popup.text), AccessKey(popup.text), item.id,
                      std::string(text.label), AccessKey(text.label), std::string(text.shortcut)});
    }
  }
  return rows;
}

TEST(MenuTables, Menu200ItemByItemInOrder) {
  const std::vector<Row> expected = {
      {"&File", 'F', 203, "&Open", 'O', ""},
      {"&File", 'F', 206, "&Save", 'S', ""},
      {"&File", 'F', 0, "", 0, ""},
      {"&File", 'F', 204, "&Reset", 'R', ""},
      {"&File", 'F', 207, "S&huffle", 'h', ""},
      {"&File", 'F', 208, "&MShuffle", 'M', ""},
      {"&File", 'F', 209, "&Auto", 'A', ""},
      {"&File", 'F', 210, "&Demo", 'D', ""},
      {"&File", 'F', 0, "", 0, ""},
      {"&File", 'F', 205, "E&xit", 'x', ""},
      {"&Function", 'F', 150, "&Open", 'O', ""},
      {"&Function", 'F', 151, "&Save", 'S', ""},
      {"&Option", 'O', 103, "&View", 'V', ""},
      {"&Option", 'O', 104, "&Color", 'C', ""},
      {"&Help", 'H', 1536, "目次(&I)", 'I', "Shift+F1"},
      {"&Help", 'H', 1537, "ヘルプの使い方(&U)", 'U', ""},
      {"&Help", 'H', 0, "", 0, ""},
      {"&Help", 'H', 202, "Quivane について(&A)", 'A', ""},
  };
  EXPECT_EQ(kMainMenu.resourceId, 200);
  EXPECT_EQ(Flatten(kMainMenu), expected);
  // The shortcut is marked by the code-8 character itself, nothing else.
  EXPECT_EQ(kMainMenu.popups[3].items[0].text, "目次(&I)\x08Shift+F1");
}

TEST(MenuTables, AcceleratorTable3IsShiftF1ForTheHelpContents) {
  EXPECT_EQ(kMainAccelerators.resourceId, 3);
  ASSERT_EQ(kMainAccelerators.entries.size(), 1u);
  const Accelerator& a = kMainAccelerators.entries[0];
  EXPECT_EQ(a.virtualKey, VK_F1);
  EXPECT_EQ(a.modifiers, KeyModifiers::Shift);
  EXPECT_EQ(a.command, 1536u);
  EXPECT_TRUE(kMainMenu.HasCommand(a.command)) << "the menu shows the accelerator's item";
}

// The frame keeps the placement's size; the menu bar's rows come off its client area, and the
// main window and the cube view's 70 % lie in the rest.
TEST(MenuBar, TheMainWindowAndTheViewLieBelowIt) {
  testing::HeadlessProgram p("", [](HeadlessHost& host) { host.menuBarHeight = 19; });
  EXPECT_EQ(p.app->Frame().GetMenu(), &kMainMenu);
  EXPECT_EQ(p.app->Frame().Bounds(), (Rect{0, 0, 600, 450}));
  EXPECT_EQ(p.app->Main().Bounds(), (Rect{0, 19, 600, 450}));
  EXPECT_EQ(p.View().Bounds(), (Rect{0, 0, 420, 301}));
  p.app->Frame().HostResized({0, 0, 800, 619});
  EXPECT_EQ(p.app->Main().Bounds(), (Rect{0, 19, 800, 619}));
  EXPECT_EQ(p.View().Bounds(), (Rect{0, 0, 560, 420}));
}

}  // namespace
}  // namespace quivane
