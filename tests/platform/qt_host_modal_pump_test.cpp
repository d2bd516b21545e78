// The real host's pump under every kind of modal window: a box, a file dialog and a dialog from
// a template, each opened by a handler when nothing new has been posted, go on delivering the
// program's timers, posted messages and paints while they are open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt_host.h"
#include "tests/platform/qt_modal_test_support.h"
#include "tests/platform/recording_dialog.h"

namespace quivane::platform {
namespace {

using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::TestApp;
using testing::WhenOpen;

constexpr int kTickId = 1;

// Every tick of its timer posts a message and asks for a paint, as the cube view's turn does.
class TickingWindow : public LoggingWindow {
 public:
  TickingWindow(Application& app, Lines& log) : LoggingWindow(app, log), log_(log) {}
  long HandleMessage(const Message& m) override {
    if (m.id != WM_TIMER) return LoggingWindow::HandleMessage(m);
    log_.push_back("tick");
    Post(WM_USER + 2);
    Invalidate(false);
    return 0;
  }

 private:
  Lines& log_;
};

struct ModalKind {
  const char* name;
  // Opens the modal window of its kind, owned by `owner`, and waits until the player closes it.
  std::function<void(Application&, Window& owner)> open;
  // Waits for it to be open and `ready`, then closes it.
  std::function<void(QObject& scope, std::function<bool()> ready)> closeWhen;
};

// Closed the way its Esc key would.
template <typename T>
void RejectWhen(QObject& scope, std::function<bool()> ready) {
  WhenOpen<T>(scope, std::move(ready), [](T& window) { static_cast<QDialog&>(window).reject(); });
}

const std::vector<ModalKind>& Kinds() {
  static QTemporaryDir folder;
  static testing::RecordingLogic logic;
  static const std::vector<ModalKind> kinds = {
      {"message box",
       [](Application& app, Window& owner) { app.MessageBox(&owner, "?", Buttons::OkCancel); },
       RejectWhen<QMessageBox>},
      {"file dialog",
       [](Application& app, Window& owner) {
         app.ShowFileDialog({&owner, FileDialogKind::Open, "Function(*.FUN)|*.FUN|", "FUN",
                             std::filesystem::path(folder.filePath("x.FUN").toStdString())});
       },
       RejectWhen<QFileDialog>},
      {"template dialog",
       [](Application& app, Window& owner) { app.RunDialog(&owner, testing::kDialog, logic); },
       RejectWhen<QDialog>},
  };
  return kinds;
}

int CountAfter(const Lines& log, const std::string& mark, const std::string& line) {
  const auto from = std::find(log.begin(), log.end(), mark);
  return static_cast<int>(std::count(from, log.end(), line));
}

// The window is opened by the first message of a pump run, with a timer running and a message
// that was posted before the run began: the run itself, not a new post, has to go on.
TEST(QtHostModalPump, TimersPostsAndPaintsGoOnUnderEveryModalWindow) {
  for (const ModalKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    TestApp app;
    Lines log;
    TickingWindow owner{app, log};
    owner.Create();
    QObject scope;
    const auto during = [&](const std::string& line) {
      return CountAfter(log, "open", line) - CountAfter(log, "closed", line);
    };
    owner.onMessage = [&](const Message& m) {
      if (m.id != WM_USER + 1) return;
      kind.closeWhen(scope, [&] {
        return during("tick") >= 3 && during("2") >= 3 && during("paint") >= 1 && during("3") == 1;
      });
      log.push_back("open");
      kind.open(app, owner);
      log.push_back("closed");
      owner.KillTimer(kTickId);
      app.PostQuit(0);
    };
    ASSERT_TRUE(owner.SetTimer(kTickId, 10));
    owner.Post(WM_USER + 1);
    owner.Post(WM_USER + 3);
    EXPECT_EQ(qtHost->RunMessageLoop(), 0);
    EXPECT_GE(during("tick"), 3);
    EXPECT_GE(during("2"), 3);
    EXPECT_GE(during("paint"), 1);
    EXPECT_EQ(during("3"), 1);
  }
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's file dialog keeps its history in the per-user configuration folder: not the player's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  quivane::platform::testing::qtHost = &host;
  return RUN_ALL_TESTS();
}
