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
#include "tests/platform/qt_modal_test_support.h"

namespace quivane::platform {
namespace {

using testing::Has;
using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::TestApp;
using testing::WhenOpen;

class QtHostFileDialog : public ::testing::Test {
 protected:
  QtHostFileDialog() { owner.Create(); }

  FileDialogRequest Save() {
    return {&owner, FileDialogKind::Save, "Function(*.FUN)|*.FUN|", "FUN",
            std::filesystem::path(folder.filePath("quivane.fun").toStdString())};
  }

  QTemporaryDir folder;
  Lines log;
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
    WhenOpen<QFileDialog>(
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
    WhenOpen<QFileDialog>(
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
  quivane::platform::testing::qtHost = &host;
  return RUN_ALL_TESTS();
}
