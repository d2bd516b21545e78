// Dialogs in the headless host: dialog units, the dialog font, and a script playing the player
// in a dialog whose logic writes down what reaches it.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless_host.h"
#include "platform/qt_dialog_font.h"
#include "tests/platform/recording_dialog.h"

namespace quivane::platform {
namespace {

using testing::kAskId;
using testing::kBarId;
using testing::kCheckId;
using testing::kCustomId;
using testing::kDialog;
using testing::KeyStep;
using testing::kFirstRadio;
using testing::kGroupId;
using testing::kKeysThroughTheDialog;
using testing::kPressCode;
using testing::RecordingLogic;
using Lines = std::vector<std::string>;

TEST(DialogUnits, RoundToTheNearestPixelHalvesAwayFromZero) {
  struct Case {
    DialogUnits units;
    int x, y, cx, cy;
    Rect pixels;
  };
  const std::vector<Case> cases = {
      {{6, 13}, 0, 0, 4, 8, {0, 0, 6, 13}},
      {{6, 13}, 1, 1, 1, 1, {2, 2, 3, 3}},  // 1.5 and 1.625 up, 3 and 3.25 down
      {{6, 13}, 33, 66, 120, 9, {50, 107, 230, 122}},
      {{6, 13}, 164, 72, 48, 14, {246, 117, 318, 140}},
      {{6, 13}, -1, -4, 0, 0, {-2, -7, -2, -7}},  // -1.5 and -6.5 away from zero
      {{8, 16}, 3, 3, 1, 5, {6, 6, 8, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(c.units.ToPixels(c.x, c.y, c.cx, c.cy), c.pixels);
  }
}

// The program's Japanese face, 12 pixels high; its 52 letters average six pixels.
TEST(DialogFont, IsIpaGothicMeasuringSixByThirteen) {
  HeadlessHost host;  // the fonts need the GUI application it makes
  EXPECT_EQ(QFontInfo(DialogFont()).family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(QFontInfo(DialogFont()).pixelSize(), 12);
  const DialogUnits units = DialogFontUnits();
  EXPECT_EQ(units.averageCharWidth, 6);
  EXPECT_EQ(units.charHeight, 13);
}

class LoggingWindow : public Window {
 public:
  LoggingWindow(Application& app, std::string name, Lines& log)
      : Window(app, nullptr, name), name_(std::move(name)), log_(log) {}
  long HandleMessage(const Message& m) override {
    if (m.id < WM_USER) return 0;
    log_.push_back(name_ + " " + std::to_string(m.id - WM_USER));
    if (onMessage) onMessage(m);
    return 0;
  }
  std::function<void(const Message&)> onMessage;

 private:
  std::string name_;
  Lines& log_;
};

class TestApp : public Application {
 public:
  explicit TestApp(Host& host) : Application(host, "Quivane") {}
  void InitMainWindow() override {}
};

class HeadlessDialogs : public ::testing::Test {
 protected:
  HeadlessDialogs() {
    owner.MoveWindow({0, 0, 64, 64});
    owner.Create();
    host.RunUntilIdle();
  }

  // Runs the dialog with `script` playing it; what it closed with.
  int Run(std::function<void(HeadlessDialog&)> script) {
    host.dialogScripts.push_back(std::move(script));
    return app.RunDialog(&owner, kDialog, logic);
  }

  HeadlessHost host;
  TestApp app{host};
  Lines pumped;
  LoggingWindow owner{app, "owner", pumped};
  RecordingLogic logic;
};

TEST_F(HeadlessDialogs, OpensSetUpWithItsControlsInPixels) {
  const int result = Run([&](HeadlessDialog& d) {
    EXPECT_EQ(logic.log, Lines{"init"}) << "set up before the player comes";
    EXPECT_EQ(&d.Template(), &kDialog);
    EXPECT_EQ(d.Owner(), &owner);
    EXPECT_EQ(d.ScrollPosition(kBarId), 50);
    EXPECT_TRUE(d.IsChecked(kFirstRadio));
    EXPECT_FALSE(d.IsChecked(kCheckId));
    EXPECT_EQ(d.ControlRect(kOkId), (Rect{246, 117, 318, 140}));
    EXPECT_EQ(d.ControlRect(kBarId), (Rect{50, 107, 230, 122}));
    EXPECT_EQ(d.ControlRect(kCustomId), (Rect{101, 70, 119, 89}));
    EXPECT_FALSE(d.Ended());
    d.Click(kOkId);
  });
  EXPECT_EQ(result, kOkId);
  EXPECT_EQ(host.dialogsShown, Lines{"TESTDIALOG"});
}

// What one click does, to the logic and to the dialog.
TEST_F(HeadlessDialogs, ClicksReachTheLogicAndOkAndCancelClose) {
  struct Case {
    int id;
    Lines log;
    bool ends;
  };
  const std::vector<Case> cases = {
      {kOkId, {"init", "command 1 0"}, true},
      {kCancelId, {"init", "command 2 0"}, true},
      {kAskId, {"init", "command 3 0"}, false},
      {kCustomId, {"init", "command 50 7"}, false},
      {kCheckId, {"init", "command 40 0"}, false},
      {32, {"init", "command 32 0"}, false},
      {kGroupId, {"init"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    logic.log.clear();
    const int result = Run([&](HeadlessDialog& d) {
      d.Click(c.id);
      EXPECT_EQ(logic.log, c.log);
      EXPECT_EQ(d.Ended(), c.ends);
      if (!d.Ended()) d.Click(kOkId);
    });
    EXPECT_EQ(result, c.ends ? c.id : kOkId);
  }
}

TEST_F(HeadlessDialogs, RadioButtonsAreExclusiveAndCheckBoxesToggle) {
  Lines marks;
  logic.onCommand = [&](DialogControls& d, int id, int) {
    std::string line = std::to_string(id) + ":";
    for (int radio : {31, 32, 33, kCheckId}) line += d.IsChecked(radio) ? "x" : "-";
    marks.push_back(line);
  };
  Run([](HeadlessDialog& d) {
    d.Click(33);
    d.Click(33);
    d.Click(32);
    d.Click(kCheckId);
    d.Click(kCheckId);
  });
  EXPECT_EQ(marks, (Lines{"33:--x-", "33:--x-", "32:-x--", "40:-x-x", "40:-x--", "2:-x--"}))
      << "the marks have changed when the logic hears of the click";
}

// The logic's own end wins over the button's, and the dialog takes no more clicks.
TEST_F(HeadlessDialogs, AHandlerThatEndsTheDialogChoosesTheResult) {
  logic.onCommand = [](DialogControls& d, int id, int code) {
    if (id == kOkId) d.EndDialog(7);
    if (id == kCustomId && code == kPressCode) d.EndDialog(kOkId);
  };
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.Click(kOkId); }), 7);
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              d.Click(kCustomId);
              EXPECT_TRUE(d.Ended());
              EXPECT_THROW(d.Click(kCancelId), std::logic_error);
            }),
            kOkId);
}

// Esc, the close box, a script that leaves the dialog open and a dialog without a script all
// come to the logic as Cancel.
TEST_F(HeadlessDialogs, EscAndTheCloseBoxCancel) {
  const std::vector<std::function<void(HeadlessDialog&)>> scripts = {
      [](HeadlessDialog& d) { d.PressEscape(); },
      [](HeadlessDialog& d) { d.CloseBox(); },
      [](HeadlessDialog& d) { d.Click(kAskId); },
  };
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    SCOPED_TRACE(i);
    logic.log.clear();
    EXPECT_EQ(Run(scripts[i]), kCancelId);
    EXPECT_EQ(logic.log.back(), "command 2 0");
  }
  logic.log.clear();
  EXPECT_EQ(app.RunDialog(&owner, kDialog, logic), kCancelId);
  EXPECT_EQ(logic.log, (Lines{"init", "command 2 0"}));
}

// By keys alone: Tab and Shift+Tab go round the stops, the arrows step the bar and check the
// radio buttons of the run as clicks do, Space clicks the focused button, Enter gives OK.
TEST_F(HeadlessDialogs, KeysGoRoundTheStopsAndUseTheControls) {
  const int result = Run([&](HeadlessDialog& d) {
    EXPECT_EQ(d.Focused(), kOkId) << "the first stop has the focus";
    for (std::size_t i = 0; i < kKeysThroughTheDialog.size(); ++i) {
      const KeyStep& step = kKeysThroughTheDialog[i];
      SCOPED_TRACE("key " + std::to_string(i));
      logic.log.clear();
      d.Press(step.key);
      EXPECT_EQ(d.Focused(), step.focused);
      EXPECT_EQ(logic.log, step.heard);
    }
    EXPECT_TRUE(d.IsChecked(33));
    EXPECT_FALSE(d.IsChecked(kFirstRadio));
    EXPECT_TRUE(d.IsChecked(kCheckId));
    logic.log.clear();
    d.Press(DialogKey::Enter);
  });
  EXPECT_EQ(result, kOkId);
  EXPECT_EQ(logic.log, Lines{"command 1 0"});
}

// Enter is OK's and Esc Cancel's wherever the focus is; Space is the focused button's; a click
// moves the focus to the button clicked, but not to a custom control.
TEST_F(HeadlessDialogs, EnterAndEscAreOkAndCancelWhereverTheFocusIs) {
  const auto clicks = [](std::vector<int> ids) {
    return [ids](HeadlessDialog& d) {
      for (int id : ids) d.Click(id);
    };
  };
  const auto tab = [](HeadlessDialog& d) { d.Press(DialogKey::Tab); };
  struct Case {
    const char* name;
    std::function<void(HeadlessDialog&)> before;
    int focused;
    DialogKey key;
    int result;
  };
  const std::vector<Case> cases = {
      {"Enter on OK", clicks({}), kOkId, DialogKey::Enter, kOkId},
      {"Enter on Cancel", tab, kCancelId, DialogKey::Enter, kOkId},
      {"Enter on a radio button", clicks({32}), 32, DialogKey::Enter, kOkId},
      {"Esc on OK", clicks({}), kOkId, DialogKey::Escape, kCancelId},
      {"Esc on the check box", clicks({kCheckId, kCustomId}), kCheckId, DialogKey::Escape,
       kCancelId},
      {"Space on Cancel", tab, kCancelId, DialogKey::Space, kCancelId},
      {"Space on OK", clicks({}), kOkId, DialogKey::Space, kOkId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int result = Run([&](HeadlessDialog& d) {
      c.before(d);
      EXPECT_EQ(d.Focused(), c.focused);
      d.Press(c.key);
    });
    EXPECT_EQ(result, c.result);
  }
  Run([&](HeadlessDialog& d) {
    d.Click(32);
    d.Click(kCustomId);
    EXPECT_EQ(d.Focused(), 32);
    d.Press(DialogKey::Tab);
    EXPECT_EQ(d.Focused(), kCheckId);
    d.Press(DialogKey::Escape);
  });
}

// A set-up that ends the dialog closes it before any player comes; the script waits.
TEST_F(HeadlessDialogs, ASetUpThatEndsItClosesItAtOnce) {
  logic.onInit = [](DialogControls& d) { d.EndDialog(5); };
  host.dialogScripts.push_back([](HeadlessDialog& d) { d.Click(kOkId); });
  EXPECT_EQ(app.RunDialog(&owner, kDialog, logic), 5);
  EXPECT_EQ(logic.log, Lines{"init"});
  EXPECT_EQ(host.dialogScripts.size(), 1u);
}

// Arrows, trough and keys: the bar moves by 1 or 10 or to an end, kept within its range, before
// the logic hears of it; EndScroll follows.
TEST_F(HeadlessDialogs, ScrollStepsMoveTheBarFirstWithinItsRange) {
  struct Case {
    int from;
    ScrollAction action;
    int to;
  };
  const std::vector<Case> cases = {
      {50, ScrollAction::LineRight, 51},   {50, ScrollAction::LineLeft, 49},
      {50, ScrollAction::PageRight, 60},   {50, ScrollAction::PageLeft, 40},
      {50, ScrollAction::Left, 0},         {50, ScrollAction::Right, 255},
      {250, ScrollAction::PageRight, 255}, {3, ScrollAction::PageLeft, 0},
      {0, ScrollAction::LineLeft, 0},      {255, ScrollAction::LineRight, 255},
  };
  Run([&](HeadlessDialog& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(testing::NameOf(c.action)) + " from " + std::to_string(c.from));
      d.SetScrollPosition(kBarId, c.from);
      logic.log.clear();
      d.Scroll(kBarId, c.action);
      const std::string to = std::to_string(c.to);
      EXPECT_EQ(logic.log, (Lines{"scroll 20 " + std::string(testing::NameOf(c.action)) + " " + to +
                                      " at " + to,
                                  "scroll 20 EndScroll " + to + " at " + to}));
      EXPECT_EQ(d.ScrollPosition(kBarId), c.to);
    }
  });
}

// While the thumb is dragged the logic hears where it is but the bar stays; let go, the bar
// takes the thumb's place.
TEST_F(HeadlessDialogs, ADraggedThumbMovesTheBarOnlyWhenLetGo) {
  Run([&](HeadlessDialog& d) {
    logic.log.clear();
    d.DragThumb(kBarId, 128, /*release=*/false);
    d.DragThumb(kBarId, 140, /*release=*/false);
    EXPECT_EQ(d.ScrollPosition(kBarId), 50);
    d.ReleaseThumb(kBarId);
    EXPECT_EQ(d.ScrollPosition(kBarId), 140);
    d.DragThumb(kBarId, 999);
    EXPECT_EQ(d.ScrollPosition(kBarId), 255);
  });
  EXPECT_EQ(logic.log,
            (Lines{"scroll 20 ThumbTrack 128 at 50", "scroll 20 ThumbTrack 140 at 50",
                   "scroll 20 ThumbPosition 140 at 140", "scroll 20 EndScroll 140 at 140",
                   "scroll 20 ThumbTrack 255 at 140", "scroll 20 ThumbPosition 255 at 255",
                   "scroll 20 EndScroll 255 at 255", "command 2 0"}));
}

// An end the logic makes in the middle of an action takes the rest of the action with it.
TEST_F(HeadlessDialogs, NothingReachesTheLogicAfterItEnded) {
  logic.onScroll = [](DialogControls& d, int, ScrollAction action) {
    if (action == ScrollAction::LineRight) d.EndDialog(kOkId);
  };
  logic.log.clear();
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.Scroll(kBarId, ScrollAction::LineRight); }), kOkId);
  EXPECT_EQ(logic.log, (Lines{"init", "scroll 20 LineRight 51 at 51"}));
}

TEST_F(HeadlessDialogs, ACustomControlShowsWhatItsLogicPaints) {
  Run([&](HeadlessDialog& d) {
    const Bitmap shown = d.PaintControl(kCustomId);
    EXPECT_EQ(shown.Width(), 18);
    EXPECT_EQ(shown.Height(), 19);
    EXPECT_EQ(shown.PixelAt(9, 9), logic.customColour);
    EXPECT_EQ(shown.PixelAt(0, 0), DialogBackground()) << "erased first";
    EXPECT_EQ(d.Invalidations(kCustomId), 0);
    d.InvalidateControl(kCustomId);
    EXPECT_EQ(d.Invalidations(kCustomId), 1);
  });
}

// A right press on a custom control reaches the logic with its point; the menu the logic shows
// there gives the item chosen, nothing for a greyed one, none, or an end from outside meanwhile.
// The tip is the logic's.
TEST_F(HeadlessDialogs, ARightPressReachesTheLogicWhichMayShowAMenuAndTips) {
  const ContextMenuEntry items[] = {{7, "項目"}, {0, {}}, {8, "灰色", false, false}};
  struct Case {
    const char* name;
    HeadlessHost::ScriptedMenuChoice choice;
    std::optional<unsigned> chosen;
  };
  const Case cases[] = {
      {"an item", {7}, 7},
      {"a greyed item", {8}, std::nullopt},
      {"none", {std::nullopt}, std::nullopt},
      {"an end from outside", {7, 0, true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost menuHost;
    TestApp menuApp(menuHost);
    Lines none;
    LoggingWindow menuOwner(menuApp, "owner", none);
    menuOwner.Create();
    RecordingLogic menuLogic;
    std::optional<unsigned> chosen = 99;
    menuLogic.onRightPress = [&](DialogControls& dialog, int id, Point at) {
      chosen = dialog.ShowContextMenu(id, at, items);
    };
    menuLogic.tip = "ヒント";
    menuHost.menuChoices.push_back(c.choice);
    menuHost.dialogScripts.push_back([&](HeadlessDialog& d) {
      EXPECT_EQ(d.RestPointer(kCustomId, {1, 1}), "ヒント");
      EXPECT_EQ(d.RestPointer(kCustomId, {-1, 1}), "");
      EXPECT_THROW(d.RightClick(kOkId, {1, 1}), std::invalid_argument) << "no custom control";
      d.RightClick(kCustomId, {3, 4});
      EXPECT_EQ(menuLogic.log.back(), "right 50 at 3, 4");
      ASSERT_EQ(d.menusShown.size(), 1u);
      EXPECT_EQ(d.menusShown[0].id, kCustomId);
      EXPECT_EQ(d.menusShown[0].at, (Point{3, 4}));
      EXPECT_EQ(d.menusShown[0].items,
                std::vector<ContextMenuEntry>(std::begin(items), std::end(items)));
      EXPECT_EQ(d.Ended(), c.choice.endFromOutside);
    });
    menuApp.RunDialog(&menuOwner, kDialog, menuLogic);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_TRUE(menuHost.menuChoices.empty());
  }
}

// A script that uses the dialog in a way a player cannot is a mistake in the test.
TEST_F(HeadlessDialogs, AScriptThatMisusesTheDialogThrows) {
  Run([](HeadlessDialog& d) {
    EXPECT_THROW(d.Click(99), std::out_of_range);
    EXPECT_THROW(d.Click(kBarId), std::invalid_argument);
    EXPECT_THROW(d.Scroll(kBarId, ScrollAction::ThumbTrack), std::invalid_argument);
    EXPECT_THROW(d.Scroll(kCheckId, ScrollAction::LineLeft), std::invalid_argument);
    EXPECT_THROW(d.ReleaseThumb(kBarId), std::logic_error);
    EXPECT_THROW(d.IsChecked(kAskId), std::invalid_argument);
    EXPECT_THROW(d.PaintControl(kAskId), std::invalid_argument);
    d.Click(kOkId);
    EXPECT_THROW(d.PressEscape(), std::logic_error);
  });
}

// The logic's boxes belong to the dialog, on its owner, and are answered from the script.
TEST_F(HeadlessDialogs, ABoxOfTheLogicIsOwnedByTheDialog) {
  Lines answers;
  logic.onCommand = [&](DialogControls& d, int id, int) {
    if (id != kAskId) return;
    const Answer answer = d.MessageBox("質問", Buttons::OkCancel, Icon::Exclamation);
    answers.push_back(answer == Answer::Cancel ? "cancel" : "ok");
  };
  host.answers.push_back({Answer::Cancel});
  Run([](HeadlessDialog& d) {
    d.Click(kAskId);
    d.Click(kOkId);
  });
  EXPECT_EQ(answers, Lines{"cancel"});
  ASSERT_EQ(host.boxesShown.size(), 1u);
  const MessageBoxRequest& box = host.boxesShown[0];
  EXPECT_EQ(box.ownerDialog, "TESTDIALOG");
  EXPECT_EQ(box.owner, &owner);
  EXPECT_EQ(box.caption, "Quivane");
  EXPECT_EQ(box.text, "質問");
  EXPECT_EQ(box.icon, Icon::Exclamation);
}

// While it is open, what waits is delivered in order, as far as the player lets the time go by.
TEST_F(HeadlessDialogs, ThePumpGoesOnWhileItIsOpen) {
  owner.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    const int result = Run([](HeadlessDialog& d) {
      d.Pump(2);
      d.Click(kOkId);
    });
    pumped.push_back("closed " + std::to_string(result));
  };
  owner.Post(WM_USER + 1);
  owner.Post(WM_USER + 2);
  owner.Post(WM_USER + 3);
  owner.Post(WM_USER + 4);
  host.RunUntilIdle();
  EXPECT_EQ(pumped, (Lines{"owner 1", "owner 2", "owner 3", "closed 1", "owner 4"}));
}

// An end from outside, or a quit delivered while it is open, takes it away as Cancel without
// asking the logic; none opens once the program is being ended.
TEST_F(HeadlessDialogs, AnEndWhileItIsOpenTakesItAwayAndNoOtherOpens) {
  struct Case {
    const char* name;
    std::function<void(HeadlessDialog&, Application&, HeadlessHost&)> end;
    bool fromOutside;
  };
  const std::vector<Case> cases = {
      {"from outside", [](HeadlessDialog& d, Application&, HeadlessHost&) { d.EndFromOutside(); },
       true},
      {"a quit delivered",
       [](HeadlessDialog& d, Application& a, HeadlessHost&) {
         a.PostQuit(0);
         d.Pump(1);
       },
       false},
      {"in a box of its logic",
       [](HeadlessDialog& d, Application&, HeadlessHost& h) {
         h.answers.push_back({Answer::Ok, 0, true});
         d.Click(kAskId);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost ending;
    TestApp endingApp(ending);
    RecordingLogic ended;
    ended.onCommand = [](DialogControls& d, int id, int) {
      if (id == kAskId) d.MessageBox("question", Buttons::OkCancel, Icon::None);
    };
    ending.dialogScripts.push_back([&](HeadlessDialog& d) {
      c.end(d, endingApp, ending);
      EXPECT_TRUE(d.Ended());
      EXPECT_EQ(d.Result(), kCancelId);
    });
    EXPECT_EQ(endingApp.RunDialog(nullptr, kDialog, ended), kCancelId);
    EXPECT_TRUE(endingApp.QuitRequested());
    EXPECT_EQ(std::count(ended.log.begin(), ended.log.end(), "command 2 0"), 0);
    if (!c.fromOutside) continue;
    EXPECT_EQ(endingApp.RunDialog(nullptr, kDialog, ended), kCancelId);
    EXPECT_EQ(ending.dialogsShown.size(), 1u) << "no dialog opens while the program ends";
  }
}

}  // namespace
}  // namespace quivane::platform
