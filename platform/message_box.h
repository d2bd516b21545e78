#pragma once

// A message box as the program asks for one: owner, text, caption, buttons, icon, and the open
// dialog it belongs to, if any.

#include <string>

namespace quivane::platform {

class Window;

enum class Buttons { Ok, OkCancel, RetryCancel, YesNo };
enum class Icon { None, Stop, Exclamation };
enum class Answer { Ok, Cancel, Retry, Yes, No };

struct MessageBoxRequest {
  const Window* owner = nullptr;  // nullptr: no owner, as before the main window exists
  std::string text;               // UTF-8
  std::string caption;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int defaultButton = 0;         // 0 the first button, 1 the second
  std::string ownerDialog = {};  // the template name of the dialog that owns it; empty for none
};

// What Escape gives: the last button.
constexpr Answer EscapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::RetryCancel:
      return Answer::Cancel;
    case Buttons::YesNo:
      return Answer::No;
  }
  return Answer::Cancel;
}

}  // namespace quivane::platform
