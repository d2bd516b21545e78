#pragma once

// SIGTERM, SIGHUP and SIGINT, turned into a call on the event loop. The handler only writes a
// byte to a pipe, the one thing it may safely do; a socket notifier on the other end makes the
// call, also inside a modal loop. A signal that was ignored when the program started (nohup)
// stays ignored.

#include <signal.h>

#include <QSocketNotifier>
#include <array>
#include <functional>
#include <memory>

namespace quivane::platform {

class EndSignals {
 public:
  explicit EndSignals(std::function<void()> onEnd);
  // The three signals get back the handling they had before.
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

 private:
  std::function<void()> onEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
};

}  // namespace quivane::platform
