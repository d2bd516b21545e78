#include "platform/qt_menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "platform/translation.h"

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

// The texts as the Help popup shows them, in order, separators left out.
std::vector<std::string> HelpTexts(QMenuBar& bar) {
  std::vector<std::string> texts{bar.actions().back()->text().toStdString()};
  for (QAction* item : bar.actions().back()->menu()->actions())
    if (!item->isSeparator()) texts.push_back(item->text().toStdString());
  return texts;
}

// The bar takes the language chosen in place: the same title and item objects, so an open popup
// stays open, and the same ids chosen.
TEST(QtMenuBar, RetitledInTheLanguageChosen) {
  QWidget window;
  std::vector<unsigned> chosen;
  QMenuBar* bar = BuildMenuBar(kMainMenu, &window, [&](unsigned id) { chosen.push_back(id); });
  const QList<QAction*> before = bar->actions().back()->menu()->actions();
  const std::vector<std::string> japanese{"&Help", "目次(&I)\tShift+F1", "ヘルプの使い方(&U)",
                                          "Quivane について(&A)"};
  const std::vector<std::string> english{"&Help", "&Contents\tShift+F1", "&Using Help",
                                         "&About Quivane"};
  EXPECT_EQ(HelpTexts(*bar), japanese);
  const struct {
    Language language;
    const std::vector<std::string>& texts;
  } cases[] = {
      {Language::English, english}, {Language::Japanese, japanese}, {Language::English, english}};
  for (const auto& c : cases) {
    SetTextLanguage(c.language);
    RetitleMenuBar(*bar, kMainMenu);
    EXPECT_EQ(HelpTexts(*bar), c.texts);
    EXPECT_EQ(bar->actions().back()->menu()->actions(), before);
    EXPECT_EQ(bar->actions().front()->text().toStdString(), "&File");
  }
  before.back()->trigger();
  EXPECT_EQ(chosen, std::vector<unsigned>{kAboutCommand});
  SetTextLanguage(Language::Japanese);
}

// A key as the player types it: sent to the widget with the focus, or the open popup, which
// tries the window's shortcuts first.
void Type(int key, Qt::KeyboardModifiers held = Qt::NoModifier, const QString& text = {}) {
  QWidget* to = QApplication::activePopupWidget();
  if (to == nullptr) to = QApplication::focusWidget();
  ASSERT_NE(to, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, held, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, held, text);
  QApplication::sendEvent(to, &release);
}

// "&File" and "&Function" share F: Alt+F opens File every time, with its first item chosen,
// and Esc goes back to the window; Function is one arrow key further.
TEST(QtMenuBar, ASharedAccessKeyOpensTheFirstTitleEveryTime) {
  ASSERT_EQ(AccessKey(kMainMenu.popups[0].text), AccessKey(kMainMenu.popups[1].text));
  QWidget window;
  window.resize(400, 300);
  QMenuBar* bar = BuildMenuBar(kMainMenu, &window, [](unsigned) {});
  auto* view = new QWidget(&window);
  view->setFocusPolicy(Qt::StrongFocus);
  view->setGeometry(0, 40, 400, 260);
  window.show();
  window.activateWindow();
  view->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &window);
  ASSERT_EQ(QApplication::focusWidget(), view);

  const QList<QAction*> titles = bar->actions();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Type(Qt::Key_F, Qt::AltModifier, "f");
    EXPECT_EQ(bar->activeAction(), titles[0]);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(open, titles[0]->menu());
    EXPECT_EQ(open->activeAction(), open->actions().first());
    Type(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Type(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), view) << "the keys go to the window again";
  }
  Type(Qt::Key_F, Qt::AltModifier, "f");
  Type(Qt::Key_Right);
  EXPECT_EQ(QApplication::activePopupWidget(), titles[1]->menu());
  Type(Qt::Key_Escape);
  Type(Qt::Key_Escape);
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
