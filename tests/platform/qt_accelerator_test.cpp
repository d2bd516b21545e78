// Keys as Qt reports them to a window of the real host: the game's Ctrl chords reach the
// accelerator lookup and come as commands alone, so that none also turns a layer; the letters
// without them, and Ctrl with other letters, stay the keys they were.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "platform/application.h"
#include "platform/qt_host.h"
#include "platform/qt_native_widget.h"

namespace quivane::platform {
namespace {

// Set by main before the tests run, because TestApp's constructor dereferences it. The host is a
// local of main and outlives them.
QtHost* qtHost = nullptr;

class TestApp : public Application {
 public:
  TestApp() : Application(*qtHost, "Quivane") {}
  void InitMainWindow() override {}
};

class KeyWindow : public Window {
 public:
  KeyWindow(Application& app, std::vector<std::string>& log)
      : Window(app, nullptr, "keys"), log_(log) {
    MoveWindow({40, 30, 340, 230});
  }
  long HandleMessage(const Message& m) override {
    // Other messages are ignored. The number logged is wParam: the command id, the virtual key or
    // the character code, so a plain z gives "keydown 90" and "char 122".
    const char* name = m.id == WM_COMMAND   ? "command"
                       : m.id == WM_KEYDOWN ? "keydown"
                       : m.id == WM_CHAR    ? "char"
                                            : nullptr;
    if (name != nullptr) log_.push_back(std::string(name) + " " + std::to_string(m.wParam));
    return 0;
  }

 private:
  std::vector<std::string>& log_;
};

TEST(QtAccelerators, TheCtrlChordsAreCommandsAndNoKey) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers held;
    QString text;
    std::vector<std::string> delivered;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  // Ctrl turns the text into a control character: Ctrl+Q carries "\x11" and arrives as "char 17".
  // Ctrl+Shift+Y is in neither table, so unlike Ctrl+Y it stays a key.
  const Case cases[] = {
      {"Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", {"command 303"}},
      {"Ctrl+Y", Qt::Key_Y, ctrl, "\x19", {"command 304"}},
      {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | Qt::ShiftModifier, "\x1a", {"command 304"}},
      {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, "", {"command 1536"}},
      {"z", Qt::Key_Z, Qt::NoModifier, "z", {"keydown 90", "char 122"}},
      {"y", Qt::Key_Y, Qt::NoModifier, "y", {"keydown 89", "char 121"}},
      {"Ctrl+Q", Qt::Key_Q, ctrl, "\x11", {"keydown 81", "char 17"}},
      {"Ctrl+Shift+Y", Qt::Key_Y, ctrl | Qt::ShiftModifier, "\x19", {"keydown 89", "char 25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    app.SetAccelerators(kMainAccelerators, &kMoreAccelerators);
    std::vector<std::string> log;
    auto owned = std::make_unique<KeyWindow>(app, log);
    // Taken before ownership moves to the application; moving the unique_ptr leaves the window
    // itself in place, so the reference stays valid.
    KeyWindow& window = *owned;
    app.SetTopWindow(std::move(owned));
    window.Create();
    QKeyEvent press(QEvent::KeyPress, c.key, c.held, c.text);
    QApplication::sendEvent(WidgetOf(window), &press);
    // sendEvent returns once the widget has handled the press, but a command is posted rather than
    // delivered directly, so the queue must be drained before the log is compared.
    while (app.PumpStep()) {
    }
    EXPECT_EQ(log, c.delivered);
  }
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is constructed, so this has to come
  // before the host. The offscreen plugin needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  quivane::platform::qtHost = &host;
  return RUN_ALL_TESTS();
}
