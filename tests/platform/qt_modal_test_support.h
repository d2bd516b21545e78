#pragma once

// What the tests of the real host's modal windows share: one Qt host for the whole run, a
// program and an owner window that logs what reaches it, and a way to play a modal window once
// it is open, as the player would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt_host.h"

namespace quivane::platform::testing {

using Lines = std::vector<std::string>;

inline QtHost* qtHost = nullptr;  // one for the whole run, made in main: it owns the QApplication

class TestApp : public Application {
 public:
  TestApp() : Application(*qtHost, "Quivane") {}
  void InitMainWindow() override {}
};

class LoggingWindow : public Window {
 public:
  LoggingWindow(Application& app, Lines& log) : Window(app, nullptr, "owner"), log_(log) {
    MoveWindow({40, 30, 420, 300});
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
  Lines& log_;
};

inline bool Has(const Lines& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// Once a modal dialog of type T is open and `ready` holds, plays it with `act`, as the player
// would. Gives up after 10 s, closing it or else ending the loop, so that a failure cannot hang
// the run.
template <typename T>
void WhenOpen(QObject& scope, std::function<bool()> ready, std::function<void(T&)> act) {
  auto* poll = new QTimer(&scope);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool now = widget != nullptr && widget->isVisible() && ready();
    if (!now && clock->elapsed() < 10'000) return;
    poll->stop();
    poll->deleteLater();
    if (now) {
      act(*widget);
      // One that the play leaves open is closed after a while, so that a failure cannot hang.
      QTimer::singleShot(10'000, widget, [widget] {
        ADD_FAILURE() << "it was left open";
        static_cast<QDialog*>(widget)->done(0);
      });
      return;
    }
    ADD_FAILURE() << "the dialog never got ready";
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialog->done(0);
    else
      QCoreApplication::exit(1);
  });
  poll->start(1);
}

}  // namespace quivane::platform::testing
