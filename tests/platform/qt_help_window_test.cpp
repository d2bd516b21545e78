// The help window: where it opens beside the game, its back, forward and contents buttons, the
// built-in pages as the window shows them, and its language.

#include "platform/qt_help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <ostream>

#include "platform/translation.h"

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

// A window that asks for more room beside the frame (the statistics window's 600 pixels) goes
// over the frame where a narrower one would go beside it.
TEST(PlaceHelp, AWiderNarrowestGoesOverTheFrameSooner) {
  struct Case {
    const char* what;
    QRect available;
    int narrowest;
    QRect expected;
  };
  const QRect frame(0, 0, 600, 450);
  const QSize wanted(760, 640);
  const Case cases[] = {
      {"room for 424 beside, 360 asked", {0, 0, 1024, 768}, 360, {600, 0, 424, 640}},
      {"room for 424 beside, 600 asked", {0, 0, 1024, 768}, 600, {0, 0, 760, 640}},
      {"room for 680 beside, 600 asked", {0, 0, 1280, 800}, 600, {600, 0, 680, 640}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceHelp(frame, {}, c.available, wanted, c.narrowest), c.expected);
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
    help.Show(QStringLiteral("index.html"), Language::Japanese, &game);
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
    help.Show(QStringLiteral("howto.html"), Language::Japanese, &game);
    EXPECT_EQ(OpenHelpWindow(&game), window);
    EXPECT_EQ(window->frameGeometry(), moved);
    EXPECT_EQ(Page(window), QStringLiteral("howto.html"));
  }
}

// Without the game's window the help opens in the middle of the screen.
TEST(HelpWindow, WithoutTheGameInTheScreensMiddle) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  HelpWindow help;
  help.Show(QStringLiteral("index.html"), Language::Japanese, nullptr);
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
  help.Show(QStringLiteral("howto.html"), Language::Japanese, &game);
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
    help.Show(page, Language::Japanese, &game);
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

bool HasJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), IsJapanese);
}

// A page's text but for the one Japanese word an English page has: the context menu's item for
// Japanese, which is written in its own language.
QString PageText(const QTextBrowser& browser) {
  return browser.document()->toPlainText().remove(QString::fromUtf8("日本語"));
}

QTextBrowser* Browser(QWidget* help) {
  return help->findChild<QTextBrowser*>();
}

// The anchors in the browser's page, in their order.
QStringList Anchors(const QTextBrowser& browser) {
  QStringList names;
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    for (auto part = block.begin(); !part.atEnd(); ++part)
      names += part.fragment().charFormat().anchorNames();
  return names;
}

// Every page of both languages is built in under the same names, and shown in its language: the
// English pages with no Japanese left in them, their title and every link they have leading to
// English pages too.
TEST(HelpPages, EveryPageInBothLanguages) {
  const QStringList japanese =
      QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_TRUE(japanese.contains(QStringLiteral("index.html")));
  EXPECT_EQ(QDir(QStringLiteral(":/help/en")).entryList({QStringLiteral("*.html")}, QDir::Files),
            japanese);
  QWidget game;
  game.show();
  HelpWindow help;
  for (const QString& page : japanese) {
    SCOPED_TRACE(page.toStdString());
    help.Show(page, Language::Japanese, &game);
    QWidget* window = OpenHelpWindow(&game);
    const QStringList anchors = Anchors(*Browser(window));
    EXPECT_TRUE(HasJapanese(window->windowTitle()));
    help.Show(page, Language::English, &game);
    QTextBrowser* browser = Browser(window);
    EXPECT_GT(browser->document()->toPlainText().size(), 100);
    EXPECT_FALSE(HasJapanese(PageText(*browser)));
    EXPECT_FALSE(window->windowTitle().isEmpty());
    EXPECT_FALSE(HasJapanese(window->windowTitle()));
    EXPECT_EQ(Anchors(*browser), anchors);

    QStringList links;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
      for (auto part = block.begin(); !part.atEnd(); ++part)
        if (part.fragment().charFormat().isAnchor())
          links += part.fragment().charFormat().anchorHref();
    for (const QString& link : links) {
      if (link.isEmpty()) continue;
      SCOPED_TRACE(link.toStdString());
      help.Show(page, Language::English, &game);
      const QUrl target = browser->source().resolved(QUrl(link));
      browser->setSource(target);
      EXPECT_EQ(browser->source().fileName(), target.fileName());
      EXPECT_FALSE(HasJapanese(PageText(*browser)));
    }
  }
}

// The window follows a change of language at once: the same page at the same section, its
// buttons and title in the new language; back then leads to the page before in that language.
// Opened again, it keeps the language it was last given.
TEST(HelpWindow, FollowsTheLanguageAtOnce) {
  QWidget game;
  game.setGeometry(0, 0, 200, 200);
  game.show();
  HelpWindow help;
  help.Show(QStringLiteral("howto.html"), Language::Japanese, &game);
  QWidget* window = OpenHelpWindow(&game);
  ASSERT_NE(window, nullptr);
  QTextBrowser* browser = Browser(window);
  help.Show(QStringLiteral("index.html"), Language::Japanese, &game);
  window->resize(560, 400);
  browser->scrollToAnchor(QStringLiteral("functions"));
  const QString japaneseTitle = window->windowTitle();
  ASSERT_TRUE(HasJapanese(PageText(*browser)));

  // The section at the top of the view, by the cursor there.
  const auto sectionAtTop = [browser] {
    const int top = browser->cursorForPosition(QPoint(0, 0)).position();
    QString section;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
      for (auto part = block.begin(); !part.atEnd(); ++part)
        if (part.fragment().position() <= top &&
            !part.fragment().charFormat().anchorNames().isEmpty())
          section = part.fragment().charFormat().anchorNames().front();
    return section;
  };
  ASSERT_EQ(sectionAtTop(), QStringLiteral("functions"));
  ASSERT_GT(browser->verticalScrollBar()->value(), 0);

  SetTextLanguage(Language::English);
  help.SetLanguage(Language::English);
  EXPECT_EQ(OpenHelpWindow(&game), window);
  EXPECT_EQ(Page(window), QStringLiteral("index.html"));
  EXPECT_FALSE(HasJapanese(PageText(*browser)));
  EXPECT_FALSE(HasJapanese(window->windowTitle()));
  EXPECT_EQ(sectionAtTop(), QStringLiteral("functions"));
  ASSERT_TRUE(Button(window, "Back") && Button(window, "Forward") && Button(window, "Contents"));
  EXPECT_NE(Button(window, "Back")->toolTip().indexOf(QStringLiteral("Back (")), -1);

  Button(window, "Back")->trigger();
  EXPECT_EQ(Page(window), QStringLiteral("howto.html"));
  EXPECT_FALSE(HasJapanese(PageText(*browser)));

  help.Close();
  help.Show(QStringLiteral("index.html"), Language::English, &game);
  window = OpenHelpWindow(&game);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Button(window, "Back"));
  EXPECT_FALSE(HasJapanese(PageText(*Browser(window))));

  SetTextLanguage(Language::Japanese);
  help.SetLanguage(Language::Japanese);
  EXPECT_EQ(window->windowTitle(), japaneseTitle);
  EXPECT_TRUE(HasJapanese(PageText(*Browser(window))));
  EXPECT_TRUE(Button(window, "戻る") && Button(window, "進む") && Button(window, "目次"));
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
