#include "platform/qt_menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <vector>

#include "mainwin/menu_tables.h"

namespace quivane::platform {
namespace {

// The menu bar the Qt host puts on the frame, built from the program's own menu: every popup
// and item in order with its access key, the separators, the shortcut in Qt's shortcut column
// (after a tab) and bound to no key, nothing greyed or checkable, and each item's id handed
// back when it is triggered.
TEST(QtMenuBar, BuiltFromTheMenuTable) {
  QWidget window;
  std::vector<unsigned> chosen;
  QMenuBar* bar = BuildMenuBar(kMainMenu, &window, [&](unsigned id) { chosen.push_back(id); });
  EXPECT_EQ(bar->parentWidget(), &window);
  EXPECT_FALSE(bar->isNativeMenuBar());

  const QList<QAction*> popups = bar->actions();
  ASSERT_EQ(popups.size(), static_cast<qsizetype>(kMainMenu.popups.size()));
  std::vector<unsigned> expectedChosen;
  for (qsizetype p = 0; p < popups.size(); ++p) {
    const MenuPopup& popup = kMainMenu.popups[static_cast<std::size_t>(p)];
    EXPECT_EQ(popups[p]->text(), QtMenuText(popup.text));
    QMenu* drop = popups[p]->menu();
    ASSERT_NE(drop, nullptr);
    const QList<QAction*> items = drop->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(popup.items.size())) << popup.text;
    for (qsizetype i = 0; i < items.size(); ++i) {
      const MenuItem& item = popup.items[static_cast<std::size_t>(i)];
      QAction* action = items[i];
      SCOPED_TRACE(action->text().toStdString());
      EXPECT_EQ(action->isSeparator(), item.IsSeparator());
      EXPECT_TRUE(action->isEnabled());
      EXPECT_FALSE(action->isCheckable());
      EXPECT_TRUE(action->shortcut().isEmpty());
      if (item.IsSeparator()) continue;
      EXPECT_EQ(action->text(), QtMenuText(item.text));
      action->trigger();
      expectedChosen.push_back(item.id);
    }
  }
  EXPECT_EQ(chosen, expectedChosen);
  EXPECT_EQ(QtMenuText("目次(&I)\bShift+F1"), QString::fromUtf8("目次(&I)\tShift+F1"));
  EXPECT_EQ(QtMenuText("E&xit"), QString("E&xit"));
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
