#include "platform/qt_native_widget.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/qt_bitmap_access.h"
#include "platform/qt_keys.h"
#include "platform/qt_paint_log.h"
#include "platform/qt_window_surface.h"

namespace quivane::platform {

namespace {

FrameState StateOf(const QWidget& widget) {
  if (widget.isMinimized()) return FrameState::Minimised;
  if (widget.isMaximized() || widget.isFullScreen()) return FrameState::Maximised;
  return FrameState::Normal;
}

LParam Pack(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return PackPoint(p.x(), p.y());
}

}  // namespace

NativeWidget::NativeWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A tip shows whether or not the game's window is the active one, as the desktop's own do.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFocusPolicy(window.WantsKeyboard() ? Qt::StrongFocus : Qt::NoFocus);
  setMouseTracking(true);
}

// A surface in the backing store goes with it, and so does the touching of its pages.
NativeWidget::~NativeWidget() {
  stopTouching = true;
  for (std::thread& toucher : touchers) toucher.join();
  if (storeSerial != 0) window_.Surface() = Bitmap();
  window_.native = nullptr;
}

// The tip stays while the pointer is inside the element's rectangle; between elements none shows.
bool NativeWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<ToolTip> tip = window_.ToolTipAt({help->pos().x(), help->pos().y()});
  if (!tip || tip->text.empty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  const Rect& r = tip->area;
  QToolTip::showText(help->globalPos(), QString::fromStdString(tip->text), this,
                     QRect(r.left, r.top, r.Width() + 1, r.Height() + 1));
  return true;
}

// A picture in the backing store is already what Qt shows; one Qt has replaced, or one of another
// density than the screen's, is drawn again.
void NativeWidget::paintEvent(QPaintEvent*) {
  if (!window_.HasSurface()) return;
  // A lost picture is found again in the new backing store, so that what Qt shows of it now is
  // white, as a new picture is, until the window draws.
  if (SurfaceLost(*this)) {
    RefreshSurface(*this);
    window_.Invalidate(true);
  }
  ShowableSurface(*this);
  if (storeSerial != 0) return;
  // A picture of another density is shown meanwhile.
  LogPaint("shown", window_.Title());
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // The picture is in device pixels; at the widget's own ratio this copies them one for one.
  const Bitmap& surface = window_.Surface();
  painter.drawImage(QRect(0, 0, surface.Width(), surface.Height()), ImageOf(surface));
}

void NativeWidget::resizeEvent(QResizeEvent*) {
  if (isWindow()) Report();
}

void NativeWidget::moveEvent(QMoveEvent*) {
  if (isWindow()) Report();
}

void NativeWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isWindow()) Report();
  QWidget::changeEvent(event);
}

void NativeWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  window_.Post(WM_CLOSE);
}

void NativeWidget::keyPressEvent(QKeyEvent* event) {
  if (window_.App().TranslateAccelerator(VirtualKeyOf(event->key()),
                                         AcceleratorModifiers(event->modifiers())))
    return;
  for (const Message& m : KeyPressMessages(event->key(), event->modifiers(), event->text()))
    window_.Post(m.id, m.wParam, m.lParam);
}

void NativeWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) window_.Post(WM_LBUTTONDOWN, 0, Pack(event));
  if (event->button() == Qt::RightButton) window_.Post(WM_RBUTTONDOWN, 0, Pack(event));
}

void NativeWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) window_.Post(WM_LBUTTONUP, 0, Pack(event));
  if (event->button() == Qt::RightButton) window_.Post(WM_RBUTTONUP, 0, Pack(event));
}

void NativeWidget::mouseMoveEvent(QMouseEvent* event) {
  window_.Post(WM_MOUSEMOVE, 0, Pack(event));
}

void NativeWidget::LayOutMenuBar() {
  auto* frame = dynamic_cast<FrameWindow*>(&window_);
  if (menuBar == nullptr || frame == nullptr) return;
  int height = menuBar->heightForWidth(width());
  if (height <= 0) height = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), height);
  frame->HostMenuBarHeight(height);
}

// The frame's client area follows the native window; its outer placement is reported.
void NativeWidget::Report() {
  // Settings give the outer size; once the window manager's frame is known, the client area
  // is made that much smaller so the outer size comes out as asked.
  if (requestedOuter.isValid()) {
    const QSize decoration = frameGeometry().size() - geometry().size();
    if (decoration.width() > 0 || decoration.height() > 0) {
      const QSize client = requestedOuter - decoration;
      requestedOuter = QSize();
      resize(client.expandedTo(QSize(1, 1)));
      return;
    }
  }
  LayOutMenuBar();
  const QRect g = geometry();
  window_.HostResized({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
  if (auto* frame = dynamic_cast<FrameWindow*>(&window_)) {
    const QRect outer = frameGeometry();
    frame->HostPlacement(
        {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()},
        StateOf(*this));
  }
}

}  // namespace quivane::platform
