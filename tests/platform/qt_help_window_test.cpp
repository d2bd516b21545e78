// The help window: where it opens beside the game, its back, forward and contents buttons, and
// the built-in pages as the window shows them.

#include "platform/qt_help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <ostream>

// Failures show the rectangle, the text, not their parts.
void PrintTo(const QRect& r, std::ostream* out) {
  *out << "(" << r.left() << ", " << r.top() << " " << r.width() << "x" << r.height() << ")";
}
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quivane::platform {
namespace {

// Beside the frame on the right, else on the left, else over the frame's right part; the
// decoration is kept round the client size; nothing leaves the available area, which may begin
// away from 0, 0 (a panel, a second screen).
TEST(PlaceHelp, BesideTheFrameWithinTheScreen) {
  struct Case {
    const char* what;
    QRect frame;
    QMargins decoration;
    QRect available;
    QRect expected;
  };
  const QRect screen(0, 0, 1920, 1080);
  const QSize wanted(560, 640);
  const Case cases[] = {
      {"room on the right", {100, 50, 800, 600}, {}, screen, {900, 50, 560, 640}},
      {"the decoration on top", {100, 50, 800, 600}, {4, 30, 4, 4}, screen, {900, 50, 568, 674}},
      {"narrower on the right", {100, 200, 1400, 600}, {}, screen, {1500, 200, 420, 640}},
      {"on the left", {1000, 100, 900, 600}, {}, screen, {440, 100, 560, 640}},
      {"narrower on the left", {400, 100, 1400, 600}, {}, screen, {0, 100, 400, 640}},
      {"over the whole screen's frame", screen, {}, screen, {1360, 0, 560, 640}},
      {"pushed up from the bottom", {100, 900, 400, 300}, {}, screen, {500, 440, 560, 640}},
      {"frame above the screen", {100, -200, 400, 300}, {}, screen, {500, 0, 560, 640}},
      {"on a second screen",
       {2000, 100, 600, 450},
       {},
       {1920, 0, 1280, 800},
       {2600, 100, 560, 640}},
      {"below a panel", {0, 0, 600, 450}, {}, {0, 32, 1920, 1048}, {600, 32, 560, 640}},
      // A screen smaller than the window at twice the scale: 1280 x 800 as 640 x 400.
      {"small screen, over the frame", {0, 0, 600, 450}, {}, {0, 0, 640, 400}, {40, 0, 560, 400}},
      {"small screen, over at its edge",
       {300, 0, 340, 400},
       {},
       {0, 0, 640, 400},
       {80, 0, 560, 400}},
      {"small screen, just room on the left",
       {360, 0, 280, 400},
       {},
       {0, 0, 640, 400},
       {0, 0, 360, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect place = PlaceHelp(c.frame, c.decoration, c.available, wanted);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.available.contains(place));
  }
}

// The open help window: the one top-level window that is not the game.
QWidget* OpenHelpWindow(const QWidget* game) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget != game && widget->isVisible() && widget->findChild<QTextBrowser*>()) return widget;
  return nullptr;
}

QAction* Button(QWidget* help, const char* text) {
  for (QAction* action : help->findChild<QToolBar*>()->actions())
    if (action->text() == QString::fromUtf8(text)) return action;
  return nullptr;
}

QString Page(QWidget* help) {
  return help->findChild<QTextBrowser*>()->source().fileName();
}

// The real window beside a real frame on the offscreen screen: inside the screen's available
// area, beside the frame when there is room, over it otherwise; opened again, it stays where it
// is and shows the new page.
TEST(HelpWindow, OpensBesideTheGameInsideItsScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* what;
    QRect frame;
    bool beside;
  };
  const Case cases[] = {
      {"left part of the screen", {available.left(), available.top(), 200, 300}, true},
      {"right part", {available.right() - 199, available.top(), 200, 300}, true},
      {"the whole screen", available, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget game;
    game.setGeometry(c.frame);
    game.show();
    const QRect frame = game.frameGeometry();  // the decoration round it, as the help sees it
    HelpWindow help;
    help.Show(QStringLiteral("index.html"), &game);
    QWidget* window = OpenHelpWindow(&game);
    ASSERT_NE(window, nullptr);
    const QRect place = window->frameGeometry();
    EXPECT_TRUE(available.contains(place)) << ::testing::PrintToString(place);
    EXPECT_GE(place.width(), 200);
    EXPECT_GE(place.height(), 200);
    if (c.beside) {
      EXPECT_TRUE(place.left() == frame.right() + 1 || place.right() == frame.left() - 1)
          << ::testing::PrintToString(place) << " beside " << ::testing::PrintToString(frame);
      EXPECT_EQ(place.top(), std::max(frame.top(), available.top()));
    } else {
      EXPECT_TRUE(place.intersects(frame));
    }
    EXPECT_EQ(Page(window), QStringLiteral("index.html"));

    window->move(place.topLeft() + QPoint(7, 5));
    const QRect moved = window->frameGeometry();
    help.Show(QStringLiteral("howto.html"), &game);
    EXPECT_EQ(OpenHelpWindow(&game), window);
    EXPECT_EQ(window->frameGeometry(), moved);
    EXPECT_EQ(Page(window), QStringLiteral("howto.html"));
  }
}

// Without the game's window the help opens in the middle of the screen.
TEST(HelpWindow, WithoutTheGameInTheScreensMiddle) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  HelpWindow help;
  help.Show(QStringLiteral("index.html"), nullptr);
  QWidget* window = OpenHelpWindow(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(available.contains(window->frameGeometry()));
  // Off by the decoration at most, which is not known before the window is shown.
  EXPECT_LE((window->frameGeometry().center() - available.center()).manhattanLength(), 8);
}

// Back and forward walk the pages seen, each greyed where there is nothing to go to; contents
// goes to the table of contents from anywhere, as one more step to go back from.
TEST(HelpWindow, BackForwardAndContents) {
  QWidget game;
  game.setGeometry(0, 0, 200, 200);
  game.show();
  HelpWindow help;
  help.Show(QStringLiteral("howto.html"), &game);
  QWidget* window = OpenHelpWindow(&game);
  ASSERT_NE(window, nullptr);
  QAction* back = Button(window, "戻る");
  QAction* forward = Button(window, "進む");
  QAction* contents = Button(window, "目次");
  ASSERT_TRUE(back && forward && contents);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());

  contents->trigger();
  EXPECT_EQ(Page(window), QStringLiteral("index.html"));
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());

  back->trigger();
  EXPECT_EQ(Page(window), QStringLiteral("howto.html"));
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());

  forward->trigger();
  EXPECT_EQ(Page(window), QStringLiteral("index.html"));
  EXPECT_FALSE(forward->isEnabled());

  // A link followed, then back by the button's key.
  window->findChild<QTextBrowser*>()->setSource(QUrl(QStringLiteral("qrc:/help/howto.html")));
  EXPECT_EQ(Page(window), QStringLiteral("howto.html"));
  EXPECT_EQ(back->shortcut(), QKeySequence(QKeySequence::Back));
  back->trigger();
  EXPECT_EQ(Page(window), QStringLiteral("index.html"));
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Quivane ヘルプ 目次"));
}

bool IsJapanese(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF)      // punctuation, kana
         || (u >= 0x4E00 && u <= 0x9FFF)   // kanji
         || (u >= 0xFF00 && u <= 0xFFEF);  // full-width forms
}

// The first blank between two Japanese characters in `text`, with what is round it; empty when
// there is none.
QString FirstBlankInJapanese(const QString& text) {
  for (qsizetype i = 1; i + 1 < text.size(); ++i) {
    if (!text[i].isSpace() || !IsJapanese(text[i - 1])) continue;
    qsizetype j = i;
    while (j < text.size() && text[j].isSpace() && text[j] != QChar(u'\n')) ++j;
    if (j < text.size() && IsJapanese(text[j])) return text.mid(std::max<qsizetype>(0, i - 8), 16);
  }
  return {};
}

// Every built-in page as the help window lays it out: a line break or a blank inside Japanese
// text would show as a stray space between two characters.
TEST(HelpPages, NoBlankInsideJapaneseText) {
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  ASSERT_GE(pages.size(), 2);
  QWidget game;
  game.show();
  HelpWindow help;
  for (const QString& page : pages) {
    SCOPED_TRACE(page.toStdString());
    help.Show(page, &game);
    const QTextBrowser* browser = OpenHelpWindow(&game)->findChild<QTextBrowser*>();
    const QString text = browser->document()->toPlainText();
    EXPECT_GT(text.size(), 100);
    EXPECT_EQ(FirstBlankInJapanese(text), QString());
  }
  EXPECT_EQ(FirstBlankInJapanese(QString::fromUtf8("そろえます。 崩す")),
            QString::fromUtf8("そろえます。 崩す"));
  EXPECT_EQ(FirstBlankInJapanese(QString::fromUtf8("前面、\t右側")),
            QString::fromUtf8("前面、\t右側"));
  EXPECT_EQ(FirstBlankInJapanese(QString::fromUtf8("Quivane は 3×3×3 の立方体")), QString());
  EXPECT_EQ(FirstBlankInJapanese(QString::fromUtf8("一つ。\n二つ")), QString());
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
