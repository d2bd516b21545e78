#include "platform/qt_end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace quivane::platform {

namespace {

std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");

void OnSignal(int signal) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signal);
  const int fd = writeEnd.load(std::memory_order_relaxed);
  if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
    // The pipe is full, so an end is waiting already.
  }
  errno = savedErrno;
}

// One pipe for the whole process, never closed: a handler running on another thread while the
// signals are handed back must not write into a descriptor that has been reused.
int ReadEnd() {
  static const int fd = [] {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    writeEnd.store(fds[1]);
    return fds[0];
  }();
  return fd;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
  const int fd = ReadEnd();
  if (fd < 0) return;  // the signals keep their default: they end the program, only less kindly
  char stale[64];
  while (::read(fd, stale, sizeof stale) > 0) {
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, fd] {
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
    onEnd_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (previous_[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], &action, nullptr);
    installed_[i] = true;
  }
}

EndSignals::~EndSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
}

}  // namespace quivane::platform
