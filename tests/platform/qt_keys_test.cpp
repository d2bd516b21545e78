/*
 * Feeds a table of key presses straight to KeyPressMessages and compares the messages it returns,
 * their number and order included, with those expected of each row. A row holds Qt's key code, the
 * modifiers held and the text typed, so no window or event takes part. The rows don't depend on
 * one another.
 */
#include "platform/qt_keys.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quivane::platform {

// gtest finds this by argument-dependent lookup when a comparison fails, so it has to stay outside
// the unnamed namespace below. std::hex stays in force on a stream, hence std::dec before the
// parameters.
void PrintTo(const Message& m, std::ostream* os) {
  *os << "{0x" << std::hex << m.id << ", " << std::dec << m.wParam << ", " << m.lParam << "}";
}

namespace {

struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  // Filled in even where no WM_CHAR may come: Alt+q and Meta+q both carry "q", so it is the
  // modifier that must drop the character.
  QString text;  // what Qt reports as typed
  // In the order they are to come; empty when the key gives no message at all, as for Alt alone.
  std::vector<Message> expected;
};

// The view turns, zooms and resumes on WM_KEYDOWN and WM_CHAR only, so nothing typed with Alt
// may come as either: those chords are the menus'.
TEST(KeyPressMessages, AltChordsAreSystemKeysAndCharactersComeOnlyFromPlainKeys) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers alt = Qt::AltModifier;
  // Control characters differ by value: Ctrl+q types 0x11 and gives a WM_CHAR, while 0x01 is below
  // 8 and leaves only the key-down. Tab is the reverse, a WM_CHAR with no key-down.
  const KeyCase cases[] = {
      {"Up", Qt::Key_Up, none, "", {{WM_KEYDOWN, VK_UP}}},
      {"Alt+Up", Qt::Key_Up, alt, "", {{WM_SYSKEYDOWN, VK_UP}}},
      {"Alt+Down", Qt::Key_Down, alt, "", {{WM_SYSKEYDOWN, VK_DOWN}}},
      {"Enter", Qt::Key_Return, none, "\r", {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}}},
      {"keypad Enter",
       Qt::Key_Enter,
       Qt::KeypadModifier,
       "\r",
       {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}}},
      {"Alt+Enter", Qt::Key_Return, alt, "\r", {{WM_SYSKEYDOWN, VK_RETURN}}},
      {"q", Qt::Key_Q, none, "q", {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 'q'}}},
      {"Shift+Q", Qt::Key_Q, Qt::ShiftModifier, "Q", {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 'Q'}}},
      {"Alt+q", Qt::Key_Q, alt, "q", {{WM_SYSKEYDOWN, 'Q'}}},
      {"Alt+Shift+Q", Qt::Key_Q, alt | Qt::ShiftModifier, "Q", {{WM_SYSKEYDOWN, 'Q'}}},
      {"Meta+q", Qt::Key_Q, Qt::MetaModifier, "q", {{WM_KEYDOWN, 'Q'}}},
      {"Ctrl+q", Qt::Key_Q, Qt::ControlModifier, "\x11", {{WM_KEYDOWN, 'Q'}, {WM_CHAR, 0x11}}},
      {"Alt+F1", Qt::Key_F1, alt, "", {{WM_SYSKEYDOWN, VK_F1}}},
      {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, "", {{WM_KEYDOWN, VK_F1}}},
      {"7", Qt::Key_7, none, "7", {{WM_KEYDOWN, '7'}, {WM_CHAR, '7'}}},
      {"Escape", Qt::Key_Escape, none, "\x1b", {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 0x1b}}},
      {"Tab", Qt::Key_Tab, none, "\t", {{WM_CHAR, '\t'}}},
      {"Alt+Escape", Qt::Key_Escape, alt, "\x1b", {{WM_SYSKEYDOWN, VK_ESCAPE}}},
      {"Alt alone", Qt::Key_Alt, alt, "", {}},
      {"e acute", Qt::Key_Eacute, none, QString::fromUtf8("\u00e9"), {}},
      {"a control character below 8", Qt::Key_A, Qt::ControlModifier, "\x01", {{WM_KEYDOWN, 'A'}}},
      // The context menu's keys ask for it, with no key-down; their other chords stay keys.
      {"Menu", Qt::Key_Menu, none, "", {{WM_CONTEXTMENU, 0, kFromKeyboard}}},
      {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, "", {{WM_CONTEXTMENU, 0, kFromKeyboard}}},
      {"F10", Qt::Key_F10, none, "", {{WM_KEYDOWN, VK_F10}}},
      {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier, "", {{WM_KEYDOWN, VK_F10}}},
      {"Alt+F10", Qt::Key_F10, alt, "", {{WM_SYSKEYDOWN, VK_F10}}},
      {"Shift+Menu", Qt::Key_Menu, Qt::ShiftModifier, "", {{WM_KEYDOWN, VK_APPS}}},
  };
  // EXPECT lets the later rows run after a failure, and the name tells which row it was.
  for (const KeyCase& c : cases)
    EXPECT_EQ(KeyPressMessages(c.key, c.modifiers, c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace quivane::platform
