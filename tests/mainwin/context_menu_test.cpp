#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "automation/solver.h"
#include "mainwin/menu_tables.h"
#include "tests/support/delivery_log.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace platform {
void PrintTo(const ContextMenuEntry& e, std::ostream* os) {
  *os << "{" << e.id << ", \"" << e.text << "\", checked " << e.checked << ", enabled " << e.enabled
      << "}";
}
}  // namespace platform

namespace {

using namespace platform;
using testing::DeliveryLog;
using testing::HeadlessProgram;

Point ViewCentre(HeadlessProgram& p) {
  const Rect& b = p.View().Bounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// The menu as it opens on a game that has nothing to undo or redo, when the game speaks
// `spoken`: undo and redo greyed, the fewest-moves play greyed on the solved cube and its stop
// while none plays, the hint choosable, the banner off, the tooltips switch checked while on,
// each language's name in its own language, the one spoken checked, both always choosable.
std::vector<ContextMenuEntry> LanguageItems(Language spoken, bool tips = false) {
  return {{kUndoCommand, "元に戻す(&U)\bCtrl+Z", false, false},
          {kRedoCommand, "やり直し(&R)\bCtrl+Y", false, false},
          {0, "", false, true},
          {kFewestMovesCommand, "最短手順で解く(&F)\bCtrl+F", false, false},
          {kHintCommand, "ヒント\bCtrl+H", false, true},
          {kStopCommand, "止める\bEsc", false, false},
          {0, "", false, true},
          {kClockCommand, "時計", false, true},
          {kStatisticsCommand, "成績\bCtrl+T", false, true},
          {0, "", false, true},
          {kBannerCommand, "完成を知らせる(&S)", false, true},
          {kButtonTipsCommand, "ボタンの説明", tips, true},
          {0, "", false, true},
          {kEnglishCommand, "English", spoken == Language::English, true},
          {kJapaneseCommand, "日本語", spoken == Language::Japanese, true}};
}

// Right button over the view and over the panel opens the menu at the pointer, in the main
// window's coordinates; the Menu key and Shift+F10 open it at the cube view's centre, from
// whichever of the two windows has the keys.
TEST(ContextMenu, OpensFromTheRightButtonTheMenuKeyAndShiftF10) {
  struct Opener {
    const char* name;
    std::function<void(HeadlessProgram&)> open;
    std::function<Point(HeadlessProgram&)> at;
  };
  const Opener openers[] = {
      {"right button in the view",
       [](HeadlessProgram& p) { p.View().Post(WM_RBUTTONDOWN, 0, PackPoint(30, 41)); },
       [](HeadlessProgram& p) {
         return Point{p.View().Bounds().left + 30, p.View().Bounds().top + 41};
       }},
      {"right button over the panel",
       [](HeadlessProgram& p) {
         const Rect& view = p.View().Bounds();
         p.app->Main().Post(WM_RBUTTONDOWN, 0, PackPoint(view.right + 7, view.bottom + 9));
       },
       [](HeadlessProgram& p) {
         return Point{p.View().Bounds().right + 7, p.View().Bounds().bottom + 9};
       }},
      {"Menu key in the view", [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_APPS); },
       ViewCentre},
      {"Shift+F10 in the view",
       [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_F10, KeyModifiers::Shift); },
       ViewCentre},
      {"Menu key in the main window",
       [](HeadlessProgram& p) { p.host.PressKey(p.app->Main(), VK_APPS); }, ViewCentre},
      {"Shift+F10 in the main window",
       [](HeadlessProgram& p) { p.host.PressKey(p.app->Main(), VK_F10, KeyModifiers::Shift); },
       ViewCentre},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    HeadlessProgram p;
    p.Run();
    o.open(p);
    p.Run();
    ASSERT_EQ(p.host.contextMenusShown.size(), 1u);
    const HeadlessHost::ShownContextMenu& shown = p.host.contextMenusShown[0];
    EXPECT_EQ(shown.window, &p.app->Main());
    EXPECT_EQ(shown.at, o.at(p));
    EXPECT_EQ(shown.items, LanguageItems(Language::Japanese));
  }
}

// The keys and buttons the game had before do what they did and open no menu; the context
// menu's keys with other modifiers stay plain keys.
TEST(ContextMenu, OtherKeysAndButtonsOpenNoMenuAndKeepTheirMeaning) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> act;
    std::function<void(HeadlessProgram&)> check;
  };
  const auto nothing = [](HeadlessProgram&) {};
  const Case cases[] = {
      {"F10", [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_F10); }, nothing},
      {"Ctrl+F10",
       [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_F10, KeyModifiers::Control); },
       nothing},
      {"Shift+Menu",
       [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_APPS, KeyModifiers::Shift); },
       nothing},
      {"right button up", [](HeadlessProgram& p) { p.View().Post(WM_RBUTTONUP, 0, 0); }, nothing},
      {"Up", [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_UP); },
       [](HeadlessProgram& p) { EXPECT_EQ(p.State().Viewer.ViewDistance, 11000); }},
      {"Shift+F1",
       [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_F1, KeyModifiers::Shift); },
       [](HeadlessProgram& p) {
         EXPECT_EQ(p.host.helpPagesShown, std::vector<std::string>{"index.html"});
       }},
      {"Q", [](HeadlessProgram& p) { p.Key('q'); },
       [](HeadlessProgram& p) { EXPECT_NE(p.Cube(), CubeModel()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.ViewFrom(12000);
    p.Run();
    c.act(p);
    p.host.AdvanceClockAndRun(2000);
    EXPECT_EQ(p.host.contextMenusShown.size(), 0u);
    c.check(p);
  }
}

// A choice is posted to the main window as the menu bar's is, and runs its command there: a
// language sets the setting and the language spoken. Closed without a choice, or with what the
// menu cannot choose, nothing changes and the setting stays unset.
TEST(ContextMenu, AChoiceRunsItsCommandAndACancelDoesNothing) {
  struct Case {
    const char* name;
    std::vector<std::optional<unsigned>> choices;  // one menu opened for each
    Language spoken;
    std::optional<Language> kept;
  };
  const Case cases[] = {
      {"English", {kEnglishCommand}, Language::English, Language::English},
      {"日本語, already spoken", {kJapaneseCommand}, Language::Japanese, Language::Japanese},
      {"English, then 日本語",
       {kEnglishCommand, kJapaneseCommand},
       Language::Japanese,
       Language::Japanese},
      {"English, then a cancel",
       {kEnglishCommand, std::nullopt},
       Language::English,
       Language::English},
      {"cancel", {std::nullopt}, Language::Japanese, std::nullopt},
      {"an item the menu does not have", {kShuffleCommand}, Language::Japanese, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.Run();
    DeliveryLog log(p);
    std::vector<std::string> commands;
    Language spoken = Language::Japanese;
    for (const std::optional<unsigned>& choice : c.choices) {
      p.host.menuChoices.push_back({choice});
      p.View().Post(WM_RBUTTONDOWN, 0, PackPoint(20, 20));
      p.Run();
      EXPECT_EQ(p.host.contextMenusShown.back().items, LanguageItems(spoken));
      spoken = p.app->Language();
      if (choice && *choice != kShuffleCommand)
        commands.push_back("main WM_COMMAND " + std::to_string(*choice));
    }
    std::vector<std::string> posted;
    for (const std::string& line : log.lines)
      if (line.find("WM_COMMAND") != std::string::npos) posted.push_back(line);
    EXPECT_EQ(posted, commands);
    EXPECT_EQ(p.app->Language(), c.spoken);
    EXPECT_EQ(p.app->Options.Language, c.kept);
    EXPECT_EQ(p.Cube(), CubeModel()) << "nothing else changed";
  }
}

// The items' states come from their rows as the menu opens: a command automatic play locks out
// is greyed while it runs, one no row has is always greyed, a separator stays one, and a
// language is checked while it is spoken. The language items stay choosable in automatic play.
TEST(ContextMenu, ItemsAreCheckedAndGreyedAsTheyOpen) {
  constexpr MenuItem kItems[] = {
      {kShuffleCommand, "S&huffle\bCtrl+H"},
      kMenuSeparator,
      {kEnglishCommand, "English"},
      {999, "nobody's"},
  };
  struct Case {
    const char* name;
    bool autoPlay;
    Language spoken;
    std::vector<ContextMenuEntry> expected;
  };
  const Case cases[] = {
      {"idle, Japanese",
       false,
       Language::Japanese,
       {{kShuffleCommand, "S&huffle\bCtrl+H", false, true},
        {0, "", false, true},
        {kEnglishCommand, "English", false, true},
        {999, "nobody's", false, false}}},
      {"automatic play, English",
       true,
       Language::English,
       {{kShuffleCommand, "S&huffle\bCtrl+H", false, false},
        {0, "", false, true},
        {kEnglishCommand, "English", true, true},
        {999, "nobody's", false, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.Shuffle(7);
    if (c.autoPlay) p.StartSolver();
    ASSERT_EQ(p.Game().AutoMode(), c.autoPlay);
    p.app->SetLanguage(c.spoken);
    EXPECT_EQ(p.app->Main().ContextMenuEntries(kItems), c.expected);
  }
}

// In automatic play a language chosen applies at once, and the solver goes on to the end.
TEST(ContextMenu, ALanguageIsChosenDuringAutomaticPlay) {
  HeadlessProgram p;
  p.Shuffle(3);
  p.StartSolver();
  p.host.menuChoices.push_back({kEnglishCommand});
  p.host.PressKey(p.View(), VK_APPS);
  for (int step = 0; step < 100 && p.app->Language() != Language::English; ++step)
    p.app->PumpStep();
  EXPECT_EQ(p.app->Language(), Language::English);
  EXPECT_TRUE(p.Game().AutoMode());
  p.Run();
  EXPECT_FALSE(p.Game().AutoMode());
  EXPECT_TRUE(IsSolved(p.Cube()));
}

// The menu pumps while it is open, as a box does; an end from outside while it is open drops
// the choice, and once the program is being ended none opens.
TEST(ContextMenu, PumpsWhileOpenAndAnEndFromOutsideDropsTheChoice) {
  HeadlessProgram p;
  p.Run();
  DeliveryLog log(p);
  p.host.menuChoices.push_back({kEnglishCommand, 10, true});
  p.app->Main().Post(WM_RBUTTONDOWN, 0, PackPoint(500, 400));
  p.View().Post(WM_USER + 101);
  p.Run();
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                      "view message " + std::to_string(WM_USER + 101) + " 0"),
            log.lines.end());
  EXPECT_EQ(p.app->Language(), Language::Japanese);
  EXPECT_EQ(p.app->Options.Language, std::nullopt);
}

// What the player chose in a menu that an end from outside closed does not count, and once the
// program is being ended no menu opens.
TEST(ContextMenu, AnEndFromOutsideClosesTheMenuWithoutAChoice) {
  HeadlessProgram p;
  p.Run();
  const std::vector<ContextMenuEntry> items = LanguageItems(Language::Japanese);
  p.host.menuChoices.push_back({kEnglishCommand});
  EXPECT_EQ(p.app->ShowContextMenu(p.app->Main(), {1, 1}, items), kEnglishCommand);
  p.host.menuChoices.push_back({kEnglishCommand, 0, true});
  EXPECT_EQ(p.app->ShowContextMenu(p.app->Main(), {1, 1}, items), std::nullopt);
  p.host.menuChoices.push_back({kEnglishCommand});
  EXPECT_EQ(p.app->ShowContextMenu(p.app->Main(), {1, 1}, items), std::nullopt);
  EXPECT_EQ(p.host.contextMenusShown.size(), 2u) << "the third never opened";
}

}  // namespace
}  // namespace quivane
