/*
 * Builds a QMenuBar from the program's menu table and later rewrites its texts in place. Both
 * walks pair actions with table entries by position, separators included, so actions must not be
 * added to or removed from the bar or its popups in between. QtMenuText makes the text for both.
 * An event filter on the bar steps in when several titles share an access key.
 */
#include "platform/qt_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcutEvent>
#include <iterator>

#include "platform/translation.h"

namespace quivane::platform {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt gives an access key that several titles share to each of them in turn; a player pressing
// it expects the first of them every time. The others stay reachable by the arrow keys and the
// mouse.
class FirstTitleOfASharedKey final : public QObject {
 public:
  // The bar is the filter's parent and deletes it, so the reference lasts as long as the filter is
  // in use.
  explicit FirstTitleOfASharedKey(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &bar_ || event->type() != QEvent::Shortcut) return false;
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    QAction* first = nullptr;
    int sharing = 0;
    for (QAction* title : bar_.actions()) {
      // Keys are read from the titles' present texts at each press, so a change of language needs
      // no update here.
      if (!title->isVisible() || QKeySequence::mnemonic(title->text()) != key) continue;
      if (first == nullptr) first = title;
      ++sharing;
    }
    // With one match Qt opens the title itself; with two or more the event stops here, or Qt would
    // go on to cycle through them.
    if (sharing < 2) return false;
    Open(*first);
    return true;
  }

 private:
  // As Qt opens a title by its key: the popup shown with its first item chosen.
  void Open(QAction& title) {
    bar_.setActiveAction(&title);
    QMenu* drop = title.menu();
    if (drop == nullptr) return;
    for (QAction* item : drop->actions()) {
      // If no item qualifies, the popup stays open with none chosen.
      if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
      drop->setActiveAction(item);
      return;
    }
  }

  QMenuBar& bar_;
};

}  // namespace

QString QtMenuText(std::string_view text) {
  const MenuText parts = SplitMenuText(text);
  QString shown = QString::fromStdString(Translate(parts.label));
  // Only the label is translated: label "Open" with shortcut "F2" becomes the translated label, a
  // tab and "F2".
  if (!parts.shortcut.empty()) shown += u'\t' + FromUtf8(parts.shortcut);
  return shown;
}

QMenuBar* BuildMenuBar(const Menu& menu, QWidget* parent, std::function<void(unsigned)> chosen) {
  auto* bar = new QMenuBar(parent);
  bar->setNativeMenuBar(false);
  bar->installEventFilter(new FirstTitleOfASharedKey(*bar));
  for (const MenuPopup& popup : menu.popups) {
    QMenu* drop = bar->addMenu(QtMenuText(popup.text));
    for (const MenuItem& item : popup.items) {
      if (item.IsSeparator()) {
        drop->addSeparator();
        continue;
      }
      QAction* action = drop->addAction(QtMenuText(item.text));
      const unsigned id = item.id;
      // The id and the callback are copied, as the action outlives this loop; with the bar as
      // context the connection ends when the bar goes.
      QObject::connect(action, &QAction::triggered, bar, [chosen, id] { chosen(id); });
    }
  }
  return bar;
}

void RetitleMenuBar(QMenuBar& bar, const Menu& menu) {
  const QList<QAction*> titles = bar.actions();
  // The shorter of the two lists sets the end, so neither is read past its last entry.
  for (qsizetype p = 0; p < titles.size() && p < std::ssize(menu.popups); ++p) {
    const MenuPopup& popup = menu.popups[static_cast<std::size_t>(p)];
    titles[p]->setText(QtMenuText(popup.text));
    if (titles[p]->menu() == nullptr) continue;
    const QList<QAction*> items = titles[p]->menu()->actions();
    for (qsizetype i = 0; i < items.size() && i < std::ssize(popup.items); ++i)
      if (!items[i]->isSeparator())
        items[i]->setText(QtMenuText(popup.items[static_cast<std::size_t>(i)].text));
  }
}

}  // namespace quivane::platform
