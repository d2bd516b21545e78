// The help names the menus and their items as the menu bar shows them, so that a player finds
// "Option > View" where the help says it is; and the pages of each language are all there, with
// links that stay inside their language.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mainwin/commands.h"
#include "mainwin/menu_tables.h"

namespace quivane {
namespace {

using namespace platform;

// Each language's pages: the Japanese ones at the top of the help folder, the English ones in en/.
struct PageSet {
  const char* language;  // as the pages' <html lang> gives it
  const char* folder;
};
constexpr PageSet kPageSets[] = {{"ja", ""}, {"en", "en/"}};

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

// A menu of the bar and its items, as the player reads them.
struct ShownPopup {
  std::string name;
  std::vector<std::string> items;
};

// The Help menu's items in English, which the translation catalogue gives the menu bar; the
// other menus' texts are English already.
const std::map<unsigned, std::string_view> kEnglishHelpItems = {
    {kHelpContentsCommand, "&Contents\bShift+F1"},
    {kHelpOnHelpCommand, "&Using Help"},
    {kAboutCommand, "&About Quivane"},
};

std::vector<ShownPopup> MenuBar(std::string_view language) {
  std::vector<ShownPopup> bar;
  for (const MenuPopup& popup : kMainMenu.popups) {
    ShownPopup& shown = bar.emplace_back(ShownPopup{Shown(popup.text), {}});
    for (const MenuItem& item : popup.items) {
      if (item.IsSeparator()) continue;
      const auto english = kEnglishHelpItems.find(item.id);
      shown.items.push_back(Shown(
          language == "en" && english != kEnglishHelpItems.end() ? english->second : item.text));
    }
  }
  return bar;
}

const ShownPopup* PopupNamed(const std::vector<ShownPopup>& bar, std::string_view name) {
  for (const ShownPopup& popup : bar)
    if (popup.name == name) return &popup;
  return nullptr;
}

bool HasItem(const ShownPopup& popup, std::string_view name) {
  return std::find(popup.items.begin(), popup.items.end(), name) != popup.items.end();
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
  for (std::string_view mark : {")", ",", ".", ";", "、", "。", "」"})
    if (const std::size_t at = word.find(mark); at != std::string::npos) word.resize(at);
  return word;
}

// Every "Menu > Item" in the pages is a menu of the bar and one of its items, in the bar of the
// page's language.
TEST(HelpMenuNames, EveryMenuPathInThePagesIsOnTheMenuBar) {
  for (const PageSet& set : kPageSets) {
    const std::vector<ShownPopup> bar = MenuBar(set.language);
    for (const char* file : {"index.html", "howto.html"}) {
      const std::string name = std::string(set.folder) + file;
      const std::string page = Page(name);
      ASSERT_FALSE(page.empty()) << name;
      const std::string arrow = " &gt; ";
      for (std::size_t at = page.find(arrow); at != std::string::npos;
           at = page.find(arrow, at + 1)) {
        const std::string menu = WordBefore(page, at);
        const std::string item = WordAfter(page, at + arrow.size());
        const ShownPopup* popup = PopupNamed(bar, menu);
        EXPECT_TRUE(popup && HasItem(*popup, item))
            << name << ": \"" << menu << " > " << item << "\" is not on the menu bar";
      }
    }
  }
}

// The list of menus names each menu of the bar and each of its items as shown in its language.
TEST(HelpMenuNames, TheMenuListNamesEveryItemAsShown) {
  for (const PageSet& set : kPageSets) {
    SCOPED_TRACE(set.language);
    const std::string page = Page(std::string(set.folder) + "index.html");
    const std::size_t section = page.find("<h2 id=\"menus\">");
    ASSERT_NE(section, std::string::npos);
    for (const ShownPopup& popup : MenuBar(set.language)) {
      const std::string title = "<li><b>" + popup.name + "</b>";
      const std::size_t begin = page.find(title, section);
      ASSERT_NE(begin, std::string::npos) << popup.name << " is not in the list";
      const std::string entry = page.substr(begin, page.find("</li>", begin) - begin);
      for (const std::string& item : popup.items)
        EXPECT_NE(entry.find(item), std::string::npos)
            << popup.name << " > " << item << " is not named";
    }
  }
}

// The names of the pages in one language's folder.
std::set<std::string> PagesIn(const PageSet& set) {
  std::set<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUIVANE_HELP_DIR) + "/" + set.folder))
    if (entry.is_regular_file() && entry.path().extension() == ".html")
      names.insert(entry.path().filename().string());
  return names;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1].str());
  return found;
}

std::set<std::string> Ids(const std::string& page) {
  const std::vector<std::string> ids = Matches(page, std::regex(R"re(\sid="([^"]*)")re"));
  return {ids.begin(), ids.end()};
}

// Each page is there in every language, says which language it is in, has the same sections
// as its Japanese page, and its every link goes to a page and a section of its own language.
TEST(HelpPages, EveryPageInEveryLanguageWithLinksInsideIt) {
  const std::set<std::string> japanese = PagesIn(kPageSets[0]);
  ASSERT_TRUE(japanese.contains("index.html"));
  ASSERT_TRUE(japanese.contains("howto.html"));
  for (const PageSet& set : kPageSets) {
    SCOPED_TRACE(set.language);
    EXPECT_EQ(PagesIn(set), japanese);
    for (const std::string& file : PagesIn(set)) {
      SCOPED_TRACE(file);
      const std::string page = Page(set.folder + file);
      EXPECT_NE(page.find("<html lang=\"" + std::string(set.language) + "\">"), std::string::npos);
      EXPECT_EQ(Ids(page), Ids(Page(file)));
      for (const std::string& link : Matches(page, std::regex(R"re(href="([^"]*)")re"))) {
        const std::size_t hash = link.find('#');
        const std::string target = hash == 0 ? file : link.substr(0, hash);
        EXPECT_EQ(target.find_first_of("/:"), std::string::npos) << link << " leaves the folder";
        if (!PagesIn(set).contains(target)) {
          ADD_FAILURE() << link << " is not a page of this language";
          continue;
        }
        if (hash != std::string::npos) {
          EXPECT_TRUE(Ids(Page(set.folder + target)).contains(link.substr(hash + 1)))
              << link << " names no section";
        }
      }
    }
  }
}

}  // namespace
}  // namespace quivane
