#include "platform/qt_context_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt_host.h"
#include "platform/qt_menu_bar.h"
#include "platform/qt_native_widget.h"
#include "tests/platform/qt_modal_test_support.h"

namespace quivane::platform {
namespace {

using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::TestApp;

const ContextMenuEntry kEntries[] = {
    {301, "English", false, true},
    {0, "", false, true},
    {302, "日本語", true, true},
    {7, "S&huffle\bCtrl+H", false, false},
};

// Every item in order: its text with the shortcut after a tab and bound to no key, its id, a
// check mark only where checked, greyed where it cannot be chosen; separators where they are.
TEST(QtContextMenu, BuiltFromTheEntries) {
  QWidget window;
  std::unique_ptr<QMenu> menu(BuildContextMenu(kEntries, &window));
  EXPECT_EQ(menu->parentWidget(), &window);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(kEntries)));
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const ContextMenuEntry& entry = kEntries[i];
    const QAction& action = *actions[i];
    SCOPED_TRACE(entry.id);
    EXPECT_EQ(action.isSeparator(), entry.IsSeparator());
    if (entry.IsSeparator()) continue;
    EXPECT_EQ(action.text(), QtMenuText(entry.text));
    EXPECT_TRUE(action.shortcut().isEmpty());
    EXPECT_EQ(action.data().toUInt(), entry.id);
    EXPECT_EQ(action.isCheckable(), entry.checked);
    EXPECT_EQ(action.isChecked(), entry.checked);
    EXPECT_EQ(action.isEnabled(), entry.enabled);
  }
  EXPECT_EQ(actions[3]->text().section(u'\t', 1), "Ctrl+H");
}

// Every tick of its timer posts a message and asks for a paint, as the cube view's turn does.
class TickingWindow : public LoggingWindow {
 public:
  TickingWindow(Application& app, Lines& log) : LoggingWindow(app, log), log_(log) {}
  long HandleMessage(const Message& m) override {
    if (m.id != WM_TIMER) return LoggingWindow::HandleMessage(m);
    log_.push_back("tick");
    Post(WM_USER + 2);
    Invalidate(false);
    return 0;
  }

 private:
  Lines& log_;
};

// Once the menu is open and `ready` holds, plays it with `act`; gives up after 10 s.
void WhenMenuOpen(QObject& scope, std::function<bool()> ready, std::function<void(QMenu&)> act) {
  auto* poll = new QTimer(&scope);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const bool now = menu != nullptr && menu->isVisible() && ready();
    if (!now && clock->elapsed() < 10'000) return;
    poll->stop();
    poll->deleteLater();
    if (now) {
      act(*menu);
      return;
    }
    ADD_FAILURE() << "the menu never got ready";
    if (menu) menu->close();
  });
  poll->start(1);
}

void Press(QMenu& menu, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&menu, &press);
}

int CountAfter(const Lines& log, const std::string& mark, const std::string& line) {
  const auto from = std::find(log.begin(), log.end(), mark);
  return static_cast<int>(std::count(from, log.end(), line));
}

// The menu opens at the point asked for, the program's timers, posts and paints go on while it
// is open, and what closes it comes back: the item chosen with Return, nothing for Esc.
TEST(QtContextMenu, OpensAtThePointPumpsWhileOpenAndGivesTheChoice) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // pressed in the open menu
    std::optional<unsigned> chosen;
  };
  const Case cases[] = {
      {"日本語 with Down, Down and Return", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 302},
      {"Esc", {Qt::Key_Escape}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Lines log;
    TickingWindow owner{app, log};
    owner.Create();
    QObject scope;
    const auto during = [&](const std::string& line) {
      return CountAfter(log, "open", line) - CountAfter(log, "closed", line);
    };
    std::optional<unsigned> chosen = 0u;
    QPoint shownAt;
    owner.onMessage = [&](const Message& m) {
      if (m.id != WM_USER + 1) return;
      WhenMenuOpen(
          scope, [&] { return during("tick") >= 3 && during("2") >= 3 && during("paint") >= 1; },
          [&](QMenu& menu) {
            shownAt = menu.pos();
            for (int key : c.keys) Press(menu, key);
          });
      log.push_back("open");
      chosen = app.ShowContextMenu(owner, {25, 35}, kEntries);
      log.push_back("closed");
      owner.KillTimer(1);
      app.PostQuit(0);
    };
    ASSERT_TRUE(owner.SetTimer(1, 10));
    owner.Post(WM_USER + 1);
    EXPECT_EQ(qtHost->RunMessageLoop(), 0);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(shownAt, WidgetOf(owner)->mapToGlobal(QPoint(25, 35)));
    EXPECT_GE(during("tick"), 3);
    EXPECT_GE(during("2"), 3);
    EXPECT_GE(during("paint"), 1);
  }
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  quivane::platform::testing::qtHost = &host;
  return RUN_ALL_TESTS();
}
