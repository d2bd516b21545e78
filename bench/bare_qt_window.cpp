// The least a Qt Widgets program can do to show a window: one top-level widget of the game's
// default frame size at the same place, filled once. The start-up benchmark measures the game
// against it. Given "menu" as well, the window also has a menu bar with the game's four titles:
// what Qt's fonts and menu bar cost alone, for comparison.
//
// With QUIVANE_PAINT_LOG naming a file, the end of the first paint appends "shown bare <ns>" to
// it, on the monotonic clock and in the format the game's own log lines use: the picture is then
// drawn and goes to the window system, as with the game's own line.

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void LogFirstPaint() {
  const char* path = std::getenv("QUIVANE_PAINT_LOG");
  if (path == nullptr) return;
  std::FILE* file = std::fopen(path, "a");
  if (file == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file, "shown bare %lld\n",
               static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fclose(file);
}

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 128));
    if (!logged_) {
      logged_ = true;
      LogFirstPaint();
    }
  }

 private:
  bool logged_ = false;
};

}  // namespace

// Usage: bare_qt_window [WIDTH HEIGHT [menu]], the game's default frame size when none is given.
int main(int argc, char** argv) {
  const bool withMenuBar = argc >= 4 && std::strcmp(argv[3], "menu") == 0;
  if (withMenuBar) QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);  // as the game
  QApplication app(argc, argv);
  const int width = argc >= 3 ? std::atoi(argv[1]) : 600;
  const int height = argc >= 3 ? std::atoi(argv[2]) : 450;
  BareWindow window;
  if (withMenuBar) {
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"&File", "&Function", "&Option", "&Help"}) bar->addMenu(title);
    bar->setGeometry(0, 0, width, bar->heightForWidth(width));
  }
  window.setWindowTitle(QStringLiteral("bare"));
  // Placed the way the game places its frame, so both ask the window system for the same thing.
  window.move(0, 0);
  window.resize(width, height);
  window.show();
  return app.exec();
}
