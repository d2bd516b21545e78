#pragma once

// Menus and accelerator tables as constant data. A program describes its menu bar (popups of
// items and separators) and its keyboard accelerators as tables; the hosts turn a chosen item
// or an accelerator key into WM_COMMAND with the item's id, posted like any other message.

#include <optional>
#include <span>
#include <string_view>

#include "platform/messages.h"

namespace quivane::platform {

// One entry of a popup. Id 0 is a separator. In the text, "&" marks the access key (the letter
// after it) and a code-8 character makes the rest of the text the item's shortcut, shown
// right-aligned; the shortcut text itself binds no key.
struct MenuItem {
  unsigned id = 0;
  std::string_view text;

  constexpr bool IsSeparator() const { return id == 0; }
};

inline constexpr MenuItem kMenuSeparator{};

struct MenuPopup {
  std::string_view text;
  std::span<const MenuItem> items;
};

struct Menu {
  int resourceId = 0;
  std::span<const MenuPopup> popups;

  constexpr bool HasCommand(unsigned id) const {
    if (id == 0) return false;
    for (const MenuPopup& popup : popups)
      for (const MenuItem& item : popup.items)
        if (item.id == id) return true;
    return false;
  }
};

// A context menu: items as in a popup, shown at a point of a window. Unlike a popup's, its items
// may be checked or greyed, decided each time it opens.
struct ContextMenu {
  std::span<const MenuItem> items;
};

// An item as the menu opens: its id and text, and whether it is checked and can be chosen.
struct ContextMenuEntry {
  unsigned id = 0;
  std::string_view text;
  bool checked = false;
  bool enabled = true;

  constexpr bool IsSeparator() const { return id == 0; }
  bool operator==(const ContextMenuEntry&) const = default;
};

// An item's text split at the code-8 character: what the item says, and its shortcut text.
struct MenuText {
  std::string_view label;
  std::string_view shortcut;
};

constexpr MenuText SplitMenuText(std::string_view text) {
  const std::size_t tab = text.find('\b');
  if (tab == std::string_view::npos) return {text, {}};
  return {text.substr(0, tab), text.substr(tab + 1)};
}

// The character after the first single "&" ("&&" is a literal "&"); 0 when there is none.
constexpr char AccessKey(std::string_view label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return label[i + 1];
    ++i;
  }
  return 0;
}

// Modifier keys held with an accelerator's key; they must match exactly.
enum class KeyModifiers : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Holds(KeyModifiers held, KeyModifiers key) {
  return (static_cast<unsigned>(held) & static_cast<unsigned>(key)) != 0;
}

// The keys that ask for a window's context menu, as on any desktop: Menu and Shift+F10.
constexpr bool OpensContextMenu(unsigned virtualKey, KeyModifiers held) {
  return (virtualKey == VK_APPS && held == KeyModifiers::None) ||
         (virtualKey == VK_F10 && held == KeyModifiers::Shift);
}

struct Accelerator {
  unsigned virtualKey = 0;
  KeyModifiers modifiers = KeyModifiers::None;
  unsigned command = 0;
};

struct AcceleratorTable {
  int resourceId = 0;
  std::span<const Accelerator> entries;

  constexpr std::optional<unsigned> CommandFor(unsigned virtualKey, KeyModifiers held) const {
    for (const Accelerator& a : entries)
      if (a.virtualKey == virtualKey && a.modifiers == held) return a.command;
    return std::nullopt;
  }
};

}  // namespace quivane::platform
