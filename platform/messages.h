#pragma once

// Window messages, as numbers: the program's handlers switch on them and its own notices are
// WM_USER + n. Input from the host arrives as posted messages, in order with everything else.

#include <cstdint>

namespace quivane::platform {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;

// clang-format off
constexpr unsigned WM_DESTROY     = 0x0002;
constexpr unsigned WM_SIZE        = 0x0005;
constexpr unsigned WM_CLOSE       = 0x0010;
constexpr unsigned WM_QUIT        = 0x0012;
// A context menu is asked for at lParam's point, or from the keyboard (kFromKeyboard).
constexpr unsigned WM_CONTEXTMENU = 0x007B;
constexpr unsigned WM_KEYDOWN     = 0x0100;
constexpr unsigned WM_CHAR        = 0x0102;
constexpr unsigned WM_SYSKEYDOWN  = 0x0104;  // a key pressed with Alt held: the menus' chords
constexpr unsigned WM_COMMAND     = 0x0111;
constexpr unsigned WM_TIMER       = 0x0113;
constexpr unsigned WM_MOUSEMOVE   = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP   = 0x0202;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP   = 0x0205;
constexpr unsigned WM_USER        = 0x0400;

// Virtual key codes of WM_KEYDOWN and WM_SYSKEYDOWN.
constexpr unsigned VK_RETURN = 13;
constexpr unsigned VK_ESCAPE = 27;
constexpr unsigned VK_UP     = 38;
constexpr unsigned VK_DOWN   = 40;
constexpr unsigned VK_APPS   = 93;   // the Menu key
constexpr unsigned VK_F1     = 112;
constexpr unsigned VK_F10    = 121;

// lParam of WM_CONTEXTMENU asked for by a key rather than at a point of the mouse.
constexpr std::intptr_t kFromKeyboard = -1;

// wParam of WM_SIZE for a frame window.
constexpr WParam SIZE_RESTORED  = 0;
// clang-format on

struct Message {
  unsigned id = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  bool operator==(const Message&) const = default;
};

// A point or a size packed into lParam: x (width) in the low word, y (height) in the high word.
constexpr LParam PackPoint(int x, int y) {
  return static_cast<LParam>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(x & 0xFFFF));
}
constexpr int LowWord(LParam l) {
  return static_cast<std::int16_t>(l & 0xFFFF);
}
constexpr int HighWord(LParam l) {
  return static_cast<std::int16_t>((l >> 16) & 0xFFFF);
}

}  // namespace quivane::platform
