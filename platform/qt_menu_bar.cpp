#include "platform/qt_menu_bar.h"

#include <QAction>
#include <QMenu>

namespace quivane::platform {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString QtMenuText(std::string_view text) {
  const MenuText parts = SplitMenuText(text);
  QString shown = FromUtf8(parts.label);
  if (!parts.shortcut.empty()) shown += u'\t' + FromUtf8(parts.shortcut);
  return shown;
}

QMenuBar* BuildMenuBar(const Menu& menu, QWidget* parent, std::function<void(unsigned)> chosen) {
  auto* bar = new QMenuBar(parent);
  bar->setNativeMenuBar(false);
  for (const MenuPopup& popup : menu.popups) {
    QMenu* drop = bar->addMenu(QtMenuText(popup.text));
    for (const MenuItem& item : popup.items) {
      if (item.IsSeparator()) {
        drop->addSeparator();
        continue;
      }
      QAction* action = drop->addAction(QtMenuText(item.text));
      const unsigned id = item.id;
      QObject::connect(action, &QAction::triggered, bar, [chosen, id] { chosen(id); });
    }
  }
  return bar;
}

}  // namespace quivane::platform
