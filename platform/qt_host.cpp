#include "platform/qt_host.h"

#include <dlfcn.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/qt_baked_picture.h"
#include "platform/qt_context_menu.h"
#include "platform/qt_dialog.h"
#include "platform/qt_display.h"
#include "platform/qt_end_signals.h"
#include "platform/qt_file_dialog.h"
#include "platform/qt_help_window.h"
#include "platform/qt_menu_bar.h"
#include "platform/qt_message_box.h"
#include "platform/qt_native_widget.h"
#include "platform/qt_paint_log.h"
#include "platform/qt_statistics_window.h"
#include "platform/qt_translations.h"
#include "platform/qt_window_surface.h"
#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane::platform {

namespace {

Rect ToRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The top-level widget a box or dialog of `owner` belongs to.
QWidget* OwnerWidget(const Window* owner) {
  if (owner)
    if (NativeWidget* widget = WidgetOf(*owner)) return widget->window();
  return nullptr;
}

}  // namespace

struct QtHost::State {
  // Qt sees only the program's name: its own options (-qwindowtitle, -platform ...) do nothing.
  int argc = 1;
  char name[8] = "quivane";
  char* argv[2] = {name, nullptr};
  DisplayOpening opening;
  // The menu bar is always the frame's own: told before Qt starts, Qt does not look for a
  // desktop-wide one, which costs start-up time.
  bool ownMenuBars = [] {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return true;
  }();
  QApplication qt{argc, argv};
  QTranslator* qtTexts = LoadQtTranslations(qt);  // before any window, for Qt's own texts
  Application* app = nullptr;
  QTimer pumpTimer;
  QElapsedTimer clock;
  QHash<const Window*, qint64> lastFrame;  // the display frame each window last painted in
  qint64 paintAllowedFrame = -1;           // the frame a refused paint waits for
  // What the windows drew in the backing stores during this run of the pump, shown together at
  // its end: the window system gets each top-level window once, and the next drawing waits at
  // most once for it to have taken the last.
  struct Drawn {
    QPointer<QWidget> top;
    QRegion region;
    std::vector<std::string> titles;
  };
  std::vector<Drawn> drawn;
  int pumping = 0;
  // While a new window has not presented its first picture, a run of the pump is not cut short
  // so soon: the first frame then reaches the window system whole, in one hand-over, instead of
  // the panel first and the view only after a round of Qt's own paints. A run that takes the
  // longer slice anyway gives up waiting for them.
  static constexpr qint64 kSliceMs = 8, kFirstPictureSliceMs = 250;
  QSet<const Window*> firstPictureDue;
  EndSignals endSignals{[this] { EndFromOutside(); }};
  HelpWindow help;
  StatisticsWindowModule* statistics = nullptr;  // loaded on first use
  QtDialogs dialogs;

  State() {
    opening.Opened();
    // The icon "QUIVANE" in the sizes title bars and task lists use; the larger ones go to the
    // desktop's icon theme instead, as each size given here is sent to the window system.
    // Stored as plain pixels: nothing to decode.
    QIcon icon;
    for (int size : {16, 32, 48})
      icon.addPixmap(
          QPixmap::fromImage(LoadBakedPicture(QStringLiteral(":/icons/QUIVANE-%1.pix").arg(size))));
    qt.setWindowIcon(icon);
    qt.setDesktopFileName(QStringLiteral("quivane"));  // matches the installed menu entry
    clock.start();
    pumpTimer.setSingleShot(true);
    pumpTimer.setTimerType(Qt::PreciseTimer);
  }

  // Every event loop ends, a modal one first; the pump then delivers nothing more.
  void EndFromOutside() {
    if (app) app->EndFromOutside();
    qt.exit(0);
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

  QRegion& ToShow(NativeWidget& widget) {
    QWidget* top = widget.window();
    auto same =
        std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.top == top; });
    if (same == drawn.end()) same = drawn.insert(drawn.end(), Drawn{top, {}, {}});
    const std::string& title = widget.PlatformWindow().Title();
    if (std::find(same->titles.begin(), same->titles.end(), title) == same->titles.end())
      same->titles.push_back(title);
    return same->region;
  }

  void ShowDrawn() {
    std::vector<Drawn> now;
    now.swap(drawn);
    for (const Drawn& d : now) {
      if (!d.top) continue;
      ShowStore(*d.top, d.region);
      auto* frame = dynamic_cast<NativeWidget*>(d.top.data());
      LogPaint("flush", frame ? frame->PlatformWindow().Title() : std::string("dialog"));
      for (const std::string& title : d.titles) LogPaint("shown", title);
    }
  }

  // Delivers what waits, giving Qt its turn every few milliseconds so input keeps flowing.
  void Pump() {
    ++pumping;
    PumpSlice();
    --pumping;
    ShowDrawn();
  }

  void PumpSlice() {
    QElapsedTimer slice;
    slice.start();
    while (app->PumpStep()) {
      if (app->QuitRequested()) break;
      if (slice.elapsed() >= (firstPictureDue.isEmpty() ? kSliceMs : kFirstPictureSliceMs)) {
        firstPictureDue.clear();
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

QtHost::QtHost() : state_(std::make_unique<State>()) {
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
  if (window.HasSurface()) state_->firstPictureDue.insert(&window);
  const Rect& b = window.Bounds();
  if (parent == nullptr) {
    widget->setWindowTitle(QString::fromStdString(window.Title()));
    widget->move(b.left, b.top);
    widget->resize(std::max(b.Width(), 1), std::max(b.Height(), 1));
    widget->requestedOuter = widget->size();
    if (auto* frame = dynamic_cast<FrameWindow*>(&window); frame && frame->GetMenu()) {
      widget->menuBar = BuildMenuBar(*frame->GetMenu(), widget,
                                     [frame](unsigned id) { frame->ChooseMenuItem(id); });
      widget->LayOutMenuBar();
    }
    widget->show();
    TouchNewStore(*widget);  // while the children are made and the first pictures built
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
  state_->firstPictureDue.remove(&window);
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
    // A picture in the backing store stays where it was: the moved window draws itself again.
    if (window.HasSurface() && RefreshSurface(*widget)) window.Invalidate(true);
  }
}

void QtHost::SizeSurface(Window& window, Bitmap& surface) {
  if (NativeWidget* widget = WidgetOf(window))
    RefreshSurface(*widget);
  else
    Host::SizeSurface(window, surface);
}

void QtHost::BeginDrawing(Window& window, const Rect& area) {
  if (NativeWidget* widget = WidgetOf(window)) BeginStoreDrawing(*widget, area);
}

// Only the changed part is shown again, so a redrawn meter does not cost a whole window. What
// the pump draws is shown when its run ends, in the same display frame; a drawing outside it
// at once.
void QtHost::PresentNative(Window& window, const Rect& area) {
  LogPaint("present", window.Title());
  state_->firstPictureDue.remove(&window);
  NativeWidget* widget = WidgetOf(window);
  if (widget == nullptr) return;
  QRegion drawn;
  if (!EndStoreDrawing(*widget, area, drawn)) {
    widget->update(area.left, area.top, area.Width(), area.Height());
    return;
  }
  state_->ToShow(*widget) += drawn;
  if (state_->pumping == 0) state_->ShowDrawn();
}

// The program's cursors point with their top-left pixel, which stays the hot spot at any
// ratio. On a screen of higher density a cursor is stretched to its ratio's size, pixel for
// pixel, so that it is as large beside the game's pictures as it is at 1.
void QtHost::SetNativeCursor(Window& window, std::string_view cursor) {
  NativeWidget* widget = WidgetOf(window);
  if (!widget) return;
  if (cursor.empty()) {
    widget->unsetCursor();
    return;
  }
  QPixmap picture(
      QStringLiteral(":/cursors/%1.png")
          .arg(QString::fromUtf8(cursor.data(), static_cast<qsizetype>(cursor.size()))));
  if (picture.isNull()) {
    widget->unsetCursor();
    return;
  }
  const qreal ratio = widget->devicePixelRatioF();
  if (ratio > 1.0) {
    picture = picture.scaled((QSizeF(picture.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    picture.setDevicePixelRatio(ratio);
  }
  widget->setCursor(QCursor(picture, 0, 0));
}

Desktop QtHost::QueryDesktop() const {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
  const QScreen* primary = QGuiApplication::primaryScreen();
  return {ToRect(all), primary ? ToRect(primary->geometry()) : ToRect(all)};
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

// A box a dialog owns goes on that dialog. What was drawn before it opens is shown first.
Answer QtHost::ShowMessageBox(const MessageBoxRequest& request) {
  state_->ShowDrawn();
  QWidget* owner = nullptr;
  if (!request.ownerDialog.empty()) owner = state_->dialogs.Find(request.ownerDialog);
  if (owner == nullptr) owner = OwnerWidget(request.owner);
  return ShowQtMessageBox(request, owner);
}

// Modal and pumping the way a message box is: the pump's timer fires in the dialog's own loop.
std::optional<std::filesystem::path> QtHost::ShowFileDialog(const FileDialogRequest& request) {
  state_->ShowDrawn();
  return ShowQtFileDialog(request, OwnerWidget(request.owner));
}

// Modal and pumping the same way.
int QtHost::RunDialog(const Window* owner, const DialogTemplate& dialog, DialogLogic& logic) {
  state_->ShowDrawn();
  return state_->dialogs.Run(*state_->app, owner, dialog, logic);
}

// Modal and pumping the same way: Qt's menu runs its own loop.
std::optional<unsigned> QtHost::ShowContextMenu(const Window& window, Point at,
                                                std::span<const ContextMenuEntry> items) {
  NativeWidget* widget = WidgetOf(window);
  if (widget == nullptr) return std::nullopt;
  return ShowQtContextMenu(items, *widget, QPoint(at.x, at.y));
}

void QtHost::ShowHelp(const Window* owner, std::string_view page) {
  state_->help.Show(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())),
                    state_->app->Language(), OwnerWidget(owner));
}

void QtHost::CloseHelp() {
  state_->help.Close();
}

namespace {

// The module beside the program (the build tree), then where it is installed: the lib folder
// beside the program's bin folder, then the one it was built for. The reasons dlopen gave.
StatisticsWindowModule* LoadStatisticsModule(std::string& reasons) {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.push_back(program.parent_path() / kStatisticsModuleFile);
    places.push_back(program.parent_path().parent_path() / QUIVANE_MODULE_RELATIVE /
                     kStatisticsModuleFile);
  }
  places.push_back(std::filesystem::path(QUIVANE_MODULE_FOLDER) / kStatisticsModuleFile);
  for (const std::filesystem::path& place : places) {
    if (!std::filesystem::exists(place, error)) continue;
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      reasons += dlerror();
      reasons += '\n';
      continue;
    }
    if (auto entry = reinterpret_cast<StatisticsModuleEntry>(dlsym(module, kStatisticsModuleEntry)))
      return entry();
    reasons += place.string() + ": " + kStatisticsModuleEntry + '\n';
    dlclose(module);
  }
  if (reasons.empty())
    for (const std::filesystem::path& place : places) reasons += place.string() + '\n';
  return nullptr;
}

void LogStatisticsShown() {
  LogPaint("shown", "statistics");
}

const QSize kStatisticsClient{760, 640};
const int kStatisticsNarrowest = 600;  // its table, figures and buttons side by side

}  // namespace

// The window goes where the help window would, beside the game; a module that cannot be
// loaded is told, with where it was looked for, and the game plays on.
void QtHost::ShowStatistics(const Window* owner, StatisticsSource& source) {
  LogPaint("command", "statistics");
  if (state_->statistics == nullptr) {
    std::string reasons;
    state_->statistics = LoadStatisticsModule(reasons);
    if (state_->statistics == nullptr) {
      state_->app->MessageBox(
          owner,
          TranslateWith(
              QUIVANE_TEXT("Quivane",
                           "成績の画面を開けません。部品が見つからないか、読み込めません。\n%1"),
              {reasons}),
          Buttons::Ok, Icon::Stop);
      return;
    }
  }
  QRect place;
  const QWidget* game = OwnerWidget(owner);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (game != nullptr) {
    const QWidget* top = game->window();
    const QRect frame = top->frameGeometry();
    const QRect client = top->geometry();
    const QMargins decoration{client.left() - frame.left(), client.top() - frame.top(),
                              frame.right() - client.right(), frame.bottom() - client.bottom()};
    if (const QScreen* own = top->screen()) screen = own;
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QRect outer =
        PlaceHelp(frame, decoration, available, kStatisticsClient, kStatisticsNarrowest);
    place = QRect(outer.topLeft(), outer.size().shrunkBy(decoration));
  } else {
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    place = QRect(QPoint(), kStatisticsClient.boundedTo(available.size()));
    place.moveCenter(available.center());
  }
  LogPaint("placed", "statistics");
  state_->statistics->Show(source, place, &LogStatisticsShown);
}

void QtHost::StatisticsChanged() {
  if (state_->statistics != nullptr) state_->statistics->Reread();
}

void QtHost::StatisticsActionsChanged() {
  if (state_->statistics != nullptr) state_->statistics->UpdateActions();
}

void QtHost::CloseStatistics() {
  if (state_->statistics != nullptr) state_->statistics->Close();
}

void QtHost::LanguageChanged(Language language) {
  // Qt's own texts (the boxes' buttons, the file dialog) follow the game's: Japanese from Qt's
  // catalogue, English without one.
  if (state_->qtTexts != nullptr) {
    if (language == Language::Japanese)
      QCoreApplication::installTranslator(state_->qtTexts);
    else
      QCoreApplication::removeTranslator(state_->qtTexts);
  }
  RetitleMenuBars();
  state_->help.SetLanguage(language);
  StatisticsChanged();  // its texts are read in the language now shown
}

void QtHost::RetitleMenuBars() {
  auto* frame = state_->app ? dynamic_cast<FrameWindow*>(state_->app->TopWindow()) : nullptr;
  if (frame == nullptr || frame->GetMenu() == nullptr) return;
  NativeWidget* widget = WidgetOf(*frame);
  if (widget == nullptr || widget->menuBar == nullptr) return;
  RetitleMenuBar(*widget->menuBar, *frame->GetMenu());
  widget->LayOutMenuBar();
}

void QtHost::ExitProcess(int status) {
  std::exit(status);
}

int QtHost::RunMessageLoop() {
  if (state_->app->QuitRequested()) return state_->app->ExitCode();
  state_->Schedule(0);
  return state_->qt.exec();
}

}  // namespace quivane::platform
