#pragma once

// A frame's menu as a real QMenuBar: popups and items in the table's order, access keys from
// the "&" marks, separators, and an item's shortcut text shown right-aligned without binding a
// key. No item is ever greyed or checkable. Choosing an item calls `chosen` with its id. An
// access key that several titles share opens the first of them.

#include <QMenuBar>
#include <functional>

#include "platform/menu.h"

namespace quivane::platform {

// Always drawn inside the window, never handed to a desktop-wide menu bar: the window's client
// area is what is left below it.
QMenuBar* BuildMenuBar(const Menu& menu, QWidget* parent, std::function<void(unsigned)> chosen);

// Gives the bar built from `menu` the texts of the language now shown, in place: its titles and
// items stay the same objects, so an open popup and the chosen item are kept.
void RetitleMenuBar(QMenuBar& bar, const Menu& menu);

// The text Qt shows for an item: the label in the language shown, then a tab before the shortcut
// text, which Qt draws right-aligned in the shortcut column.
QString QtMenuText(std::string_view text);

}  // namespace quivane::platform
