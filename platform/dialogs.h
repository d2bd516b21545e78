#pragma once

#include <string>

namespace quivane::platform {

class Window;

enum class Buttons { Ok, OkCancel, RetryCancel, YesNo };
enum class Icon { None, Stop, Exclamation, Information };
enum class Answer { Ok, Cancel, Retry, Yes, No };

struct MessageBoxRequest {
  const Window* owner = nullptr;  // nullptr: no owner, as before the main window exists
  std::string text;               // UTF-8
  std::string caption;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int defaultButton = 0;  // 0 the first button, 1 the second
};

}  // namespace quivane::platform
