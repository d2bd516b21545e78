#pragma once

// Every delivery of the pump in one run of the program, as short lines: "view paint", "idle",
// "main WM_TURN_DONE 1", "view WM_ANIMATE 0", "view timer". Sent messages (WM_SIZE and the
// like) are left out: only what the pump hands out is logged.

#include <string>
#include <vector>

#include "tests/support/headless_program.h"

namespace quivane::testing {

class DeliveryLog {
 public:
  explicit DeliveryLog(HeadlessProgram& program);
  ~DeliveryLog();

  std::vector<std::string> lines;

 private:
  HeadlessProgram& program_;
};

}  // namespace quivane::testing
