// The real host with Qt's real file dialog: the program's pump goes on while the dialog is open,
// and an end from outside (SIGTERM) closes it as a cancel.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt_host.h"

namespace quivane::platform {
namespace {

QtHost* qtHost = nullptr;  // one for the whole run, made in main: it owns the QApplication

class TestApp : public Application {
 public:
  TestApp() : Application(*qtHost, "Quivane") {}
  void InitMainWindow() override {}
};

class LoggingWindow : public Window {
 public:
  LoggingWindow(Application& app, std::vector<std::string>& log)
      : Window(app, nullptr, "owner"), log_(log) {
    MoveWindow({0, 0, 64, 64});
  }
  void Paint(DeviceContext&) override { log_.push_back("paint"); }
  long HandleMessage(const Message& m) override {
    if (m.id < WM_USER) return 0;
    log_.push_back(std::to_string(m.id - WM_USER));
    if (onMessage) onMessage(m);
    return 0;
  }
  std::function<void(const Message&)> onMessage;

 private:
  std::vector<std::string>& log_;
};

bool Has(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// Once a file dialog is open and `ready` holds, plays it with `act`, as the player would. Gives
// up after 10 s, closing the dialog or else ending the loop, so that a failure cannot hang the run.
void WhenDialogReady(QObject& scope, std::function<bool()> ready,
                     std::function<void(QFileDialog&)> act) {
  auto* poll = new QTimer(&scope);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    const bool now = dialog != nullptr && ready();
    if (!now && clock->elapsed() < 10'000) return;
    poll->stop();
    poll->deleteLater();
    if (now) {
      act(*dialog);
      return;
    }
    ADD_FAILURE() << "the dialog never got ready";
    if (dialog)
      dialog->reject();
    else
      QCoreApplication::exit(1);
  });
  poll->start(1);
}

class QtHostFileDialog : public ::testing::Test {
 protected:
  QtHostFileDialog() { owner.Create(); }

  FileDialogRequest Save() {
    return {&owner, FileDialogKind::Save, "Function(*.FUN)|*.FUN|", "FUN",
            std::filesystem::path(folder.filePath("quivane.fun").toStdString())};
  }

  QTemporaryDir folder;
  std::vector<std::string> log;
  TestApp app;
  LoggingWindow owner{app, log};
  QObject scope;  // the players of this test only, gone first
};

// Posted messages and a paint that wait when the dialog opens are delivered, in their order,
// while it is open; the choice comes back afterwards.
TEST_F(QtHostFileDialog, ThePumpGoesOnWhileItIsOpen) {
  owner.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    owner.Post(WM_USER + 2);
    owner.Invalidate(false);
    owner.Post(WM_USER + 3);
    WhenDialogReady(
        scope, [&] { return Has(log, "paint"); },
        [](QFileDialog& dialog) {
          dialog.selectFile("mine");
          static_cast<QDialog&>(dialog).accept();
        });
    const auto chosen = app.ShowFileDialog(Save());
    log.push_back("chose " + (chosen ? chosen->filename().string() : std::string("nothing")));
    app.PostQuit(0);
  };
  owner.Post(WM_USER + 1);
  EXPECT_EQ(qtHost->RunMessageLoop(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "paint", "chose mine.FUN"}));
}

// SIGTERM while the dialog is open: the dialog closes, counts as cancelled whatever was typed,
// and no other opens.
TEST_F(QtHostFileDialog, AnEndFromOutsideClosesItAsCancelled) {
  owner.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    owner.Post(WM_USER + 2);
    WhenDialogReady(
        scope, [&] { return Has(log, "2"); },
        [](QFileDialog& dialog) {
          dialog.selectFile("mine");
          ASSERT_EQ(::raise(SIGTERM), 0);
        });
    for (const char* which : {"chose", "then"}) {
      const auto chosen = app.ShowFileDialog(Save());
      log.push_back(std::string(which) + " " +
                    (chosen ? chosen->filename().string() : std::string("nothing")));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  };
  owner.Post(WM_USER + 1);
  EXPECT_EQ(qtHost->RunMessageLoop(), 0);
  EXPECT_TRUE(app.EndingFromOutside());
  EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "chose nothing", "then nothing"}));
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
  quivane::platform::qtHost = &host;
  return RUN_ALL_TESTS();
}
