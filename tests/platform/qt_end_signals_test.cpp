#include "platform/qt_end_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/headless_host.h"

namespace quivane::platform {
namespace {

// Runs Qt's event loop for `ms` or until something ends it with 1.
int RunLoop(QEventLoop& loop, int ms) {
  QTimer::singleShot(ms, &loop, [&loop] { loop.exit(0); });
  return loop.exec();
}

// Each signal reaches the event loop as one call, however many times it comes; afterwards the
// signal is handled as before the watcher (here: its default, which would end the test run).
TEST(EndSignals, EachSignalBecomesOneCallOnTheEventLoopAndIsHandedBack) {
  HeadlessHost host;  // the Qt application whose event loop runs below
  for (const int signal : EndSignals::kSignals) {
    SCOPED_TRACE(signal);
    int calls = 0;
    QEventLoop loop;
    {
      EndSignals watcher([&] {
        ++calls;
        loop.exit(1);
      });
      ASSERT_EQ(::raise(signal), 0);
      ASSERT_EQ(::raise(signal), 0);
      EXPECT_EQ(RunLoop(loop, 2000), 1) << "no call within 2 s";
      RunLoop(loop, 50);
      EXPECT_EQ(calls, 1);
    }
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

// A signal the program was started with ignored (nohup) stays ignored.
TEST(EndSignals, AnIgnoredSignalStaysIgnored) {
  HeadlessHost host;
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  int calls = 0;
  QEventLoop loop;
  {
    EndSignals watcher([&] { ++calls; });
    ASSERT_EQ(::raise(SIGHUP), 0);
    RunLoop(loop, 200);
  }
  struct sigaction now {};
  sigaction(SIGHUP, &before, &now);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace quivane::platform
