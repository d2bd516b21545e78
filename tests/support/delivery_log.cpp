/*
 * Turns what the message pump hands out into lines of text, so a test can compare the order of a
 * run. The constructor hooks a callback into the program's app, the callback names the window and
 * the message and appends to lines, and the destructor unhooks it.
 */
#include "tests/support/delivery_log.h"

#include "view/notices.h"

namespace quivane::testing {

namespace {

std::string MessageName(unsigned id) {
  switch (id) {
    case WM_PAINTED:
      return "WM_PAINTED";
    case WM_TURN_DONE:
      return "WM_TURN_DONE";
    case WM_SOLVER_STEP:
      return "WM_SOLVER_STEP";
    case WM_DEMO_STEP:
      return "WM_DEMO_STEP";
    case WM_RESET_NOW:
      return "WM_RESET_NOW";
    case WM_ANIMATE:
      return "WM_ANIMATE";
    case platform::WM_CHAR:
      return "WM_CHAR";
    case platform::WM_KEYDOWN:
      return "WM_KEYDOWN";
    case platform::WM_SYSKEYDOWN:
      return "WM_SYSKEYDOWN";
    case platform::WM_COMMAND:
      return "WM_COMMAND";
    default:
      // An id without a name here still gets a line, with its number.
      return "message " + std::to_string(id);
  }
}

}  // namespace

// onDelivery holds one callback, so a second log on the same program would replace the first. The
// callback captures this, so the log must stay in place while hooked.
DeliveryLog::DeliveryLog(HeadlessProgram& program) : program_(program) {
  program.app->onDelivery = [this](const platform::Delivery& d) {
    const platform::Window* w = d.window;
    const std::string who = w == &program_.View()         ? "view"
                            : w == &program_.app->Main()  ? "main"
                            : w == &program_.app->Frame() ? "frame"
                                                          : "other";
    switch (d.kind) {
      case platform::DeliveryKind::Posted:
        lines.push_back(who + " " + MessageName(d.message.id) + " " +
                        std::to_string(d.message.wParam));
        break;
      case platform::DeliveryKind::Paint:
        lines.push_back(who + " paint");
        break;
      case platform::DeliveryKind::Timer:
        lines.push_back(who + " timer");
        break;
      case platform::DeliveryKind::Idle:
        lines.push_back("idle");
        break;
      case platform::DeliveryKind::Sent:
        break;
    }
  };
}

DeliveryLog::~DeliveryLog() {
  // The callback points into this object and must not outlive it. The program has to be alive
  // still.
  program_.app->onDelivery = nullptr;
}

}  // namespace quivane::testing
