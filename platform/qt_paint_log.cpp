/*
 * Appends one line per call to the file an environment variable names, opened once, at the first
 * call; with no variable, or a file that cannot be opened, the calls write nothing.
 */
#include "platform/qt_paint_log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quivane::platform {

namespace {

class PaintLog {
 public:
  PaintLog() {
    if (const char* path = std::getenv("QUIVANE_PAINT_LOG")) file_ = std::fopen(path, "a");
  }
  ~PaintLog() {
    if (file_) std::fclose(file_);
  }
  void Write(const char* what, const std::string& title) {
    if (!file_) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(file_, "%s %s %lld\n", what, title.c_str(),
                 static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    // Flushed line by line, so that another process can read the log while the program runs.
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace

void LogPaint(const char* what, const std::string& title) {
  static PaintLog log;
  log.Write(what, title);
}

}  // namespace quivane::platform
