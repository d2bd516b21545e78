#pragma once

// A context menu as a real QMenu: the items in order with their access keys, separators, the
// shortcut text right-aligned without binding a key, a check mark on a checked item and greyed
// items that cannot be chosen. Its exec is a modal loop, in which the program's pump goes on.

#include <QMenu>
#include <QPoint>
#include <optional>
#include <span>

#include "platform/menu.h"

namespace quivane::platform {

// Each action carries its item's id as its data.
QMenu* BuildContextMenu(std::span<const ContextMenuEntry> items, QWidget* parent);

// Shows the menu at `at`, a point of `widget`, until it closes; the id of the item chosen. A
// menu whose loop is ended from outside, or whose widget goes while it is open, gives nothing.
std::optional<unsigned> ShowQtContextMenu(std::span<const ContextMenuEntry> items, QWidget& widget,
                                          QPoint at);

}  // namespace quivane::platform
