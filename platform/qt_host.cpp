#include "platform/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/application.h"
#include "platform/frame_window.h"

namespace quivane::platform {

namespace {

unsigned VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_F1:
      return VK_F1;
    default:
      if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey);
      return 0;
  }
}

FrameState StateOf(const QWidget& widget) {
  if (widget.isMinimized()) return FrameState::Minimised;
  if (widget.isMaximized() || widget.isFullScreen()) return FrameState::Maximised;
  return FrameState::Normal;
}

}  // namespace

namespace {

// With QUIVANE_PAINT_LOG naming a file, every picture a window presents and every one Qt shows
// is logged with the monotonic clock in nanoseconds, for the real-window tests and benchmarks.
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
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

PaintLog& Log() {
  static PaintLog log;
  return log;
}

}  // namespace

struct QtHost::State {
  QApplication qt;
  Application* app = nullptr;
  QTimer pumpTimer;
  QElapsedTimer clock;
  QHash<const Window*, qint64> lastFrame;  // the display frame each window last painted in
  qint64 paintAllowedFrame = -1;           // the frame a refused paint waits for

  State(int& argc, char** argv) : qt(argc, argv) {
    clock.start();
    pumpTimer.setSingleShot(true);
    pumpTimer.setTimerType(Qt::PreciseTimer);
  }

  qint64 FrameNs() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60.0;
    return static_cast<qint64>(1e9 / rate);
  }
  qint64 FrameIndex() const { return clock.nsecsElapsed() / FrameNs(); }

  void Schedule(qint64 ms) {
    if (pumpTimer.isActive() && pumpTimer.remainingTime() <= ms) return;
    pumpTimer.start(static_cast<int>(std::max<qint64>(ms, 0)));
  }

  // Delivers what waits, giving Qt its turn every few milliseconds so input keeps flowing.
  void Pump() {
    QElapsedTimer slice;
    slice.start();
    while (app->PumpStep()) {
      if (app->QuitRequested()) break;
      if (slice.elapsed() >= 8) {
        Schedule(0);
        return;
      }
    }
    if (app->QuitRequested()) {
      qt.exit(app->ExitCode());
      return;
    }
    qint64 wait = -1;
    if (app->PaintWaiting()) {
      // Measured from the frame the refusal named, so a boundary that passes meanwhile does
      // not cost a whole frame; rounded up, so the pump does not wake just before it.
      const qint64 untilNs = paintAllowedFrame * FrameNs() - clock.nsecsElapsed();
      wait = std::max<qint64>(0, (untilNs + 999'999) / 1'000'000);
    }
    const qint64 due = app->NextTimerDueMs();
    if (due >= 0) {
      const qint64 untilDue = due - clock.elapsed();
      wait = wait < 0 ? untilDue : std::min(wait, untilDue);
    }
    if (wait >= 0) Schedule(wait);
  }
};

namespace {

// The widget behind a platform window: shows the window's surface and turns Qt's events into
// posted messages.
class NativeWidget : public QWidget {
 public:
  NativeWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(window.WantsKeyboard() ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(true);
  }
  ~NativeWidget() override { window_.native = nullptr; }

  QSize requestedOuter;  // a top-level window's outer size still to be reached

 protected:
  void paintEvent(QPaintEvent*) override {
    Log().Write("shown", window_.Title());
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, window_.Surface().Image());
  }
  void resizeEvent(QResizeEvent*) override {
    if (isWindow()) Report();
  }
  void moveEvent(QMoveEvent*) override {
    if (isWindow()) Report();
  }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && isWindow()) Report();
    QWidget::changeEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    window_.Post(WM_CLOSE);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (const unsigned vk = VirtualKey(event->key())) window_.Post(WM_KEYDOWN, vk);
    // Alt and the logo key make system keys (menus, the desktop), not characters.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return;
    const QString text = event->text();
    if (text.size() == 1 && text[0].unicode() < 0x80 && text[0].unicode() >= 8)
      window_.Post(WM_CHAR, text[0].unicode());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.Post(WM_LBUTTONDOWN, 0, Pack(event));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.Post(WM_LBUTTONUP, 0, Pack(event));
  }
  void mouseMoveEvent(QMouseEvent* event) override { window_.Post(WM_MOUSEMOVE, 0, Pack(event)); }

 private:
  static LParam Pack(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return PackPoint(p.x(), p.y());
  }
  // The frame's client area follows the native window; its outer placement is reported.
  void Report() {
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
    const QRect g = geometry();
    window_.HostResized({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    if (auto* frame = dynamic_cast<FrameWindow*>(&window_)) {
      const QRect outer = frameGeometry();
      frame->HostPlacement(
          {outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()},
          StateOf(*this));
    }
  }

  Window& window_;
};

NativeWidget* WidgetOf(Window& window) {
  return static_cast<NativeWidget*>(window.native);
}

}  // namespace

QtHost::QtHost(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {
  QObject::connect(&state_->pumpTimer, &QTimer::timeout, [this] { state_->Pump(); });
}

QtHost::~QtHost() = default;

void QtHost::Attach(Application& app) {
  state_->app = &app;
}

void QtHost::CreateNative(Window& window) {
  QWidget* parent = window.Parent() ? WidgetOf(*window.Parent()) : nullptr;
  auto* widget = new NativeWidget(window, parent);
  window.native = widget;
  const Rect& b = window.Bounds();
  if (parent == nullptr) {
    widget->setWindowTitle(QString::fromStdString(window.Title()));
    widget->move(b.left, b.top);
    widget->resize(std::max(b.Width(), 1), std::max(b.Height(), 1));
    widget->requestedOuter = widget->size();
    widget->show();
  } else {
    widget->setGeometry(b.left, b.top, b.Width(), b.Height());
    widget->show();
    if (window.WantsKeyboard()) {
      widget->window()->setFocusProxy(widget);
      widget->setFocus();
    }
  }
}

void QtHost::DestroyNative(Window& window) {
  state_->lastFrame.remove(&window);
  delete WidgetOf(window);
  window.native = nullptr;
}

void QtHost::PlaceNative(Window& window) {
  NativeWidget* widget = WidgetOf(window);
  if (!widget) return;
  const Rect& b = window.Bounds();
  if (widget->isWindow()) {
    widget->move(b.left, b.top);
    widget->resize(std::max(b.Width(), 1), std::max(b.Height(), 1));
  } else {
    widget->setGeometry(b.left, b.top, b.Width(), b.Height());
  }
}

void QtHost::PresentNative(Window& window) {
  Log().Write("present", window.Title());
  if (NativeWidget* widget = WidgetOf(window)) widget->update();
}

std::int64_t QtHost::NowMs() const {
  return state_->clock.elapsed();
}

void QtHost::TimeOfDay(int& seconds, int& hundredths) const {
  const QTime now = QTime::currentTime();
  seconds = now.second();
  hundredths = now.msec() / 10;
}

// One paint per window per display frame; the pump waits for the next frame otherwise.
bool QtHost::CanPaintNow(Window& window) {
  const qint64 frame = state_->FrameIndex();
  auto last = state_->lastFrame.find(&window);
  if (last != state_->lastFrame.end() && last.value() >= frame) {
    state_->paintAllowedFrame = last.value() + 1;
    return false;
  }
  state_->lastFrame.insert(&window, frame);
  return true;
}

void QtHost::WakePump() {
  state_->Schedule(0);
}

Answer QtHost::ShowMessageBox(const MessageBoxRequest& request) {
  QWidget* owner = nullptr;
  if (request.owner) {
    auto* ownerWindow = const_cast<Window*>(request.owner);
    if (NativeWidget* widget = WidgetOf(*ownerWindow)) owner = widget->window();
  }
  // On the heap: the messages it pumps may destroy its owner, and the owner's children with it.
  QPointer<QMessageBox> box = new QMessageBox(owner);
  box->setWindowTitle(QString::fromStdString(request.caption));
  box->setText(QString::fromStdString(request.text));
  switch (request.icon) {
    case Icon::None:
      box->setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Stop:
      box->setIcon(QMessageBox::Critical);
      break;
    case Icon::Exclamation:
      box->setIcon(QMessageBox::Warning);
      break;
    case Icon::Information:
      box->setIcon(QMessageBox::Information);
      break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    Answer answer;
  };
  std::vector<Choice> choices;
  switch (request.buttons) {
    case Buttons::Ok:
      choices = {{QMessageBox::Ok, Answer::Ok}};
      break;
    case Buttons::OkCancel:
      choices = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
      break;
    case Buttons::RetryCancel:
      choices = {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
      break;
    case Buttons::YesNo:
      choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
      break;
  }
  QMessageBox::StandardButtons all;
  for (const Choice& c : choices) all |= c.button;
  box->setStandardButtons(all);
  const std::size_t preferred = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(request.defaultButton, 0)), choices.size() - 1);
  box->setDefaultButton(choices[preferred].button);
  box->setEscapeButton(choices.back().button);
  const int result = box->exec();
  if (!box) return choices.back().answer;
  delete box;
  for (const Choice& c : choices)
    if (result == c.button) return c.answer;
  return choices.back().answer;
}

void QtHost::ExitProcess(int status) {
  std::exit(status);
}

int QtHost::RunMessageLoop() {
  state_->Schedule(0);
  return state_->qt.exec();
}

}  // namespace quivane::platform
