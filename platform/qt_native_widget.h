#pragma once

// The Qt widget behind a platform window: it shows the window's surface, turns Qt's input events
// into posted messages, and reports a top-level window's placement.

#include <QMenuBar>
#include <QSize>
#include <QWidget>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/window.h"

namespace quivane::platform {

class NativeWidget : public QWidget {
 public:
  NativeWidget(Window& window, QWidget* parent);
  ~NativeWidget() override;

  QSize requestedOuter;         // a top-level window's outer size still to be reached
  QMenuBar* menuBar = nullptr;  // a frame's menu bar, across the top of the widget
  // The backing store picture the window's surface lies in (0: its own pixels), and whether a
  // drawing in it is under way.
  qint64 storeSerial = 0;
  bool drawingInStore = false;
  // The surface is new and not yet drawn: its pixels are whatever its memory held.
  bool surfaceUndrawn = false;
  // A top-level widget's backing store picture whose pages other cores are touching, so that
  // the first drawings there do not take them one fault at a time; stopped before it goes.
  qint64 touchedSerial = 0;
  std::atomic<bool> stopTouching{false};
  std::vector<std::thread> touchers;

  Window& PlatformWindow() { return window_; }
  const Window& PlatformWindow() const { return window_; }

  // Gives the menu bar the widget's width and the frame the height it takes.
  void LayOutMenuBar();

 protected:
  // A tooltip event asks the window for the tip of its point.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Report();

  Window& window_;
};

inline NativeWidget* WidgetOf(const Window& window) {
  return static_cast<NativeWidget*>(window.native);
}

}  // namespace quivane::platform
