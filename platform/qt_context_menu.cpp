/*
 * Builds a QMenu from the entries, runs it modally and turns the chosen action back into its
 * item's id.
 */
#include "platform/qt_context_menu.h"

#include <QAction>
#include <QPointer>

#include "platform/qt_menu_bar.h"

namespace quivane::platform {

QMenu* BuildContextMenu(std::span<const ContextMenuEntry> items, QWidget* parent) {
  auto* menu = new QMenu(parent);
  for (const ContextMenuEntry& item : items) {
    if (item.IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QtMenuText(item.text));
    action->setData(item.id);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    action->setEnabled(item.enabled);
  }
  return menu;
}

std::optional<unsigned> ShowQtContextMenu(std::span<const ContextMenuEntry> items, QWidget& widget,
                                          QPoint at) {
  // On the heap: the messages it pumps may destroy the widget, and the widget's children with it.
  QPointer<QMenu> menu = BuildContextMenu(items, &widget);
  QPointer<QAction> chosen = menu->exec(widget.mapToGlobal(at));
  // The menu is the widget's child, so it may have been destroyed during exec; the pointer is then
  // null and nothing is left to delete.
  if (!menu) return std::nullopt;
  std::optional<unsigned> id;
  if (chosen) id = chosen->data().toUInt();
  // The id is read before this, because the menu's actions are deleted with it.
  delete menu;
  return id;
}

}  // namespace quivane::platform
