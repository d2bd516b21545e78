/*
 * Shows the built-in help pages in a separate top-level window, placed beside the game and
 * switchable between languages while open. Show builds the window on first use, then sets the
 * language and the page; SetLanguage renames the buttons and reloads the page at the section being
 * read. History and links hold addresses without a language, and the browser picks the language's
 * folder only when it loads. The window deletes itself on closing, which clears the guarded
 * pointers, so window_ tells whether there is one to reuse.
 */
#include "platform/qt_help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane::platform {

namespace {

const QSize kWantedClient{560, 640};

const QString kContents = QStringLiteral("index.html");

QUrl PageUrl(const QString& page) {
  return QUrl(QStringLiteral("qrc:/help/") + page);
}

// The browser's addresses name a page without its language ("qrc:/help/index.html"), and it
// reads the page in the language it speaks, so that its back and forward steps and the pages'
// own links go on in the language chosen since.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Japanese pages lie directly under /help/, so this start value loads addresses unchanged.
  Language language = Language::Japanese;

  // In English, "qrc:/help/index.html" is read from "/help/en/index.html", while source() and the
  // history keep the plain address. The type is not looked at, so images and style sheets under
  // /help/ are also sought in en/, with no fallback to the Japanese ones.
  QVariant loadResource(int type, const QUrl& name) override {
    const QString help = QStringLiteral("/help/");
    if (language == Language::English && name.scheme() == QStringLiteral("qrc") &&
        name.path().startsWith(help)) {
      QUrl english = name;
      english.setPath(help + QStringLiteral("en/") + name.path().mid(help.size()));
      return QTextBrowser::loadResource(type, english);
    }
    return QTextBrowser::loadResource(type, name);
  }
};

// The section whose heading is the last one above the top of the browser's view; empty at the
// very top of the page, or above its first section.
QString SectionAtTop(const QTextBrowser& browser) {
  if (browser.verticalScrollBar()->value() == 0) return {};
  const QTextCursor top = browser.cursorForPosition(QPoint(0, 0));
  // Walks back block by block from the one at the view's top left corner. The first block with a
  // named anchor decides, and its first name is what scrollToAnchor later gets.
  for (QTextBlock block = top.block(); block.isValid(); block = block.previous())
    for (auto part = block.begin(); !part.atEnd(); ++part)
      if (const QStringList names = part.fragment().charFormat().anchorNames(); !names.isEmpty())
        return names.front();
  return {};
}

}  // namespace

// Example: a frame at x 100, 800 wide, on a 1280 by 1024 screen, with 1 pixel of decoration left
// and right. The wanted width is 562 and the narrowest 362; columns 900 to 1279 leave 380 on the
// right, so the window goes to x 900, shrunk to 380. With the frame at x 300 there are 180 free on
// the right and 300 on the left, both too few, so it covers the frame from x 538 to 1099.
QRect PlaceHelp(const QRect& frame, const QMargins& decoration, const QRect& available,
                QSize wanted, int narrowestBeside) {
  const int extraW = decoration.left() + decoration.right();
  const int extraH = decoration.top() + decoration.bottom();
  const int height = std::min(wanted.height() + extraH, available.height());
  int width = std::min(wanted.width() + extraW, available.width());
  // Capped by width, so a window that is small anyway, or a small screen, does not demand more
  // room than will be used.
  const int narrowest = std::min(narrowestBeside + extraW, width);

  // QRect::right() is the last column inside the rectangle, so this difference is exactly the
  // number of free columns.
  const int roomRight = available.right() - frame.right();
  const int roomLeft = frame.left() - available.left();
  int left;
  if (roomRight >= narrowest) {
    width = std::min(width, roomRight);
    left = frame.right() + 1;
  } else if (roomLeft >= narrowest) {
    width = std::min(width, roomLeft);
    left = frame.left() - width;
  } else {  // over the panel side of the game, where the cube is not
    // Lines up the right edges. The width was cut to the available width above, so the clamp's
    // lower bound cannot exceed its upper one.
    left = std::clamp(frame.right() + 1 - width, available.left(), available.right() + 1 - width);
  }
  const int top = std::clamp(frame.top(), available.top(), available.bottom() + 1 - height);
  return {left, top, width, height};
}

// The window has no Qt parent to take it down, so it is closed here.
HelpWindow::~HelpWindow() {
  Close();
}

void HelpWindow::Show(const QString& page, Language language, const QWidget* game) {
  if (!window_) {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new HelpBrowser(window);
    browser->setOpenExternalLinks(false);
    auto* bar = new QToolBar(window);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setFloatable(false);
    bar->setMovable(false);
    const QStyle* style = window->style();
    QAction* back = bar->addAction(style->standardIcon(QStyle::SP_ArrowBack), QString(), browser,
                                   &QTextBrowser::backward);
    QAction* forward = bar->addAction(style->standardIcon(QStyle::SP_ArrowForward), QString(),
                                      browser, &QTextBrowser::forward);
    // Goes through setSource, so returning to the contents is a step that the back button can
    // undo.
    QAction* contents =
        bar->addAction(style->standardIcon(QStyle::SP_DirHomeIcon), QString(), browser,
                       [browser] { browser->setSource(PageUrl(kContents)); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Both start disabled because a new browser has no history; its signals switch them from then
    // on.
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                     [window, browser] { window->setWindowTitle(browser->documentTitle()); });
    new QShortcut(Qt::Key_Escape, window, [window] { window->close(); });

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser);

    // Beside the game on the game's screen, with the decoration the game's frame has.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect frame;
    QMargins decoration;
    if (game) {
      const QWidget* top = game->window();
      frame = top->frameGeometry();
      const QRect client = top->geometry();
      // Both rectangles count their last row and column as inside, so the differences are the
      // border widths as they are.
      decoration = {client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom()};
      if (const QScreen* own = top->screen()) screen = own;
    }
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    QRect place;
    if (game) {
      place = PlaceHelp(frame, decoration, available, kWantedClient);
    } else {
      // Without a game window the decoration stays zero, so the client area alone is centred.
      place = QRect(QPoint(), kWantedClient.boundedTo(available.size()));
      place.moveCenter(available.center());
    }
    window->move(place.topLeft());
    // For a top-level widget, move() places the outer frame but resize() sets the client area, so
    // the decoration is taken off the size only.
    window->resize(place.size().shrunkBy(decoration));
    window_ = window;
    browser_ = browser;
    back_ = back;
    forward_ = forward;
    contents_ = contents;
  }
  // An open window first reloads the page it is at: setSource only scrolls when the page asked
  // for is the one shown.
  SetLanguage(language);
  browser_->setSource(PageUrl(page));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void HelpWindow::SetLanguage(Language language) {
  if (!window_) return;
  // Comes before the test for an unchanged language: a new window's buttons have no text yet, and
  // its browser already starts in Japanese.
  Retranslate();
  // Holds because Show, the one place that sets browser_, stores a HelpBrowser there.
  auto* browser = static_cast<HelpBrowser*>(browser_.data());
  if (browser->language == language) return;
  browser->language = language;
  if (browser->source().isEmpty()) return;  // the window is just made
  // Must be read before the reload, which replaces the document and with it the scroll position.
  // Section names have to match between the languages for the place to be found again.
  const QString section = SectionAtTop(*browser);
  browser->reload();
  if (!section.isEmpty()) browser->scrollToAnchor(section);
  window_->setWindowTitle(browser->documentTitle());
}

namespace {

QString Shown(const char* text) {
  return QString::fromStdString(Translate(text));
}

}  // namespace

// Translate is given only the text, so the buttons follow the language it is using at that moment,
// not the browser's own.
void HelpWindow::Retranslate() {
  if (!window_) return;
  back_->setText(Shown(QUIVANE_TEXT("Quivane", "戻る")));
  forward_->setText(Shown(QUIVANE_TEXT("Quivane", "進む")));
  contents_->setText(Shown(QUIVANE_TEXT("Quivane", "目次")));
  // Reads the shortcuts, which Show sets before it gets here; the contents button's tip becomes
  // "目次 (Alt+Home)" in Japanese.
  for (QAction* action : {back_.data(), forward_.data(), contents_.data()})
    action->setToolTip(action->text() + QStringLiteral(" (") +
                       action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
}

void HelpWindow::Close() {
  if (window_) window_->close();  // deletes itself
}

}  // namespace quivane::platform
