// The help names the menus and their items as the menu bar shows them, so that a player finds
// "Option > View" where the help says it is.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mainwin/menu_tables.h"

namespace quivane {
namespace {

using namespace platform;

std::string Page(const std::string& name) {
  std::ifstream in(std::string(QUIVANE_HELP_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name as the menu shows it: no "&", and a Japanese "(&I)" key suffix not part of it.
std::string Shown(std::string_view text) {
  std::string label(SplitMenuText(text).label);
  if (label.size() >= 4 && label.ends_with(")") && label[label.size() - 4] == '(' &&
      label[label.size() - 3] == '&')
    label.resize(label.size() - 4);
  std::string shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&') ++i;
    if (i < label.size()) shown += label[i];
  }
  return shown;
}

const MenuPopup* PopupNamed(std::string_view name) {
  for (const MenuPopup& popup : kMainMenu.popups)
    if (Shown(popup.text) == name) return &popup;
  return nullptr;
}

bool HasItem(const MenuPopup& popup, std::string_view name) {
  for (const MenuItem& item : popup.items)
    if (!item.IsSeparator() && Shown(item.text) == name) return true;
  return false;
}

// The word before `end` or after `begin`, bounded by ASCII spaces, tags and brackets and by
// the Japanese brackets and punctuation around it.
std::string WordBefore(const std::string& text, std::size_t end) {
  std::size_t begin = text.find_last_of(" \n>(", end - 1);
  begin = begin == std::string::npos ? 0 : begin + 1;
  std::string word = text.substr(begin, end - begin);
  for (std::string_view mark : {"(", "、", "。", ":", "「"})
    if (const std::size_t at = word.rfind(mark); at != std::string::npos)
      word = word.substr(at + mark.size());
  return word;
}
std::string WordAfter(const std::string& text, std::size_t begin) {
  const std::size_t end = text.find_first_of(" \n<)", begin);
  std::string word = text.substr(begin, end - begin);
  for (std::string_view mark : {")", "、", "。", "」"})
    if (const std::size_t at = word.find(mark); at != std::string::npos) word.resize(at);
  return word;
}

// Every "Menu > Item" in the pages is a menu of the bar and one of its items.
TEST(HelpMenuNames, EveryMenuPathInThePagesIsOnTheMenuBar) {
  for (const char* name : {"index.html", "howto.html"}) {
    const std::string page = Page(name);
    ASSERT_FALSE(page.empty()) << name;
    const std::string arrow = " &gt; ";
    for (std::size_t at = page.find(arrow); at != std::string::npos;
         at = page.find(arrow, at + 1)) {
      const std::string menu = WordBefore(page, at);
      const std::string item = WordAfter(page, at + arrow.size());
      const MenuPopup* popup = PopupNamed(menu);
      EXPECT_TRUE(popup && HasItem(*popup, item))
          << name << ": \"" << menu << " > " << item << "\" is not on the menu bar";
    }
  }
}

// The list of menus names each menu of the bar and each of its items as shown.
TEST(HelpMenuNames, TheMenuListNamesEveryItemAsShown) {
  const std::string page = Page("index.html");
  const std::size_t section = page.find("<h2 id=\"menus\">");
  ASSERT_NE(section, std::string::npos);
  for (const MenuPopup& popup : kMainMenu.popups) {
    const std::string title = "<li><b>" + Shown(popup.text) + "</b>";
    const std::size_t begin = page.find(title, section);
    ASSERT_NE(begin, std::string::npos) << Shown(popup.text) << " is not in the list";
    const std::string entry = page.substr(begin, page.find("</li>", begin) - begin);
    for (const MenuItem& item : popup.items) {
      if (item.IsSeparator()) continue;
      EXPECT_NE(entry.find(Shown(item.text)), std::string::npos)
          << Shown(popup.text) << " > " << Shown(item.text) << " is not named";
    }
  }
}

}  // namespace
}  // namespace quivane
