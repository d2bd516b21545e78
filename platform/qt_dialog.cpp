#include "platform/qt_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/dialog_session.h"
#include "platform/graphics.h"
#include "platform/qt_bitmap_access.h"
#include "platform/qt_context_menu.h"
#include "platform/qt_dialog_font.h"
#include "platform/qt_native_widget.h"
#include "platform/qt_window_surface.h"
#include "platform/translation.h"

namespace quivane::platform {

namespace {

constexpr char kControlIndex[] = "quivaneControlIndex";
constexpr int kLineStep = 1;
constexpr int kPageStep = 10;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the template as the player reads it.
QString Shown(std::string_view text) {
  return QString::fromStdString(Translate(text));
}

QRect ToQRect(const Rect& r) {
  return {r.left, r.top, r.Width(), r.Height()};
}

class DialogScrollBar;

// The open dialog's controls as the logic sees them; every call does nothing once the dialog
// has gone.
class QtDialogSession final : public DialogSession {
 public:
  using DialogSession::DialogSession;

  void Attach(QDialog* dialog) { dialog_ = dialog; }
  void AddControl(int id, QWidget* widget) { controls_[id] = widget; }

  void SetChecked(int id, bool checked) override {
    if (auto* button = qobject_cast<QAbstractButton*>(Widget(id))) button->setChecked(checked);
  }
  bool IsChecked(int id) const override {
    const auto* button = qobject_cast<const QAbstractButton*>(Widget(id));
    return button != nullptr && button->isChecked();
  }
  void SetScrollRange(int id, int min, int max) override;
  void SetScrollPosition(int id, int position) override;
  int ScrollPosition(int id) const override;
  void InvalidateControl(int id) override {
    if (QWidget* widget = Widget(id)) widget->update();
  }

 protected:
  void Close() override {
    if (dialog_) dialog_->done(Result());
  }
  std::optional<unsigned> ShowMenu(int id, Point at,
                                   std::span<const ContextMenuEntry> items) override {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return std::nullopt;
    return ShowQtContextMenu(items, *widget, QPoint(at.x, at.y));
  }

 private:
  QWidget* Widget(int id) const {
    if (!dialog_) return nullptr;
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
  }
  DialogScrollBar* Bar(int id) const;

  QPointer<QDialog> dialog_;
  std::map<int, QWidget*> controls_;  // children of dialog_, alive while it is
};

std::optional<std::size_t> IndexOf(const QWidget* widget) {
  if (widget == nullptr) return std::nullopt;
  const QVariant mark = widget->property(kControlIndex);
  if (!mark.isValid()) return std::nullopt;
  return static_cast<std::size_t>(mark.toULongLong());
}

// Esc and the close box reach the logic as Cancel; the dialog closes when the session says.
// Tab, Shift+Tab and the arrows follow the session's stops; Enter is OK's, the default button,
// since no other push button takes it.
class Dialog final : public QDialog {
 public:
  explicit Dialog(DialogSession& session) : session_(session) {}
  void reject() override { session_.Cancelled(); }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (focusWidget() == nullptr)
      FocusOn(session_.NextStop(std::nullopt, true), Qt::OtherFocusReason);
  }
  bool focusNextPrevChild(bool next) override {
    FocusOn(session_.NextStop(IndexOf(focusWidget()), next),
            next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  // The arrows on the buttons: a run of radio buttons checks the next one, as a click would;
  // other buttons ignore them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    bool forward = true;
    switch (key->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        forward = false;
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        break;
      default:
        return false;
    }
    const std::optional<std::size_t> from = IndexOf(qobject_cast<QWidget*>(watched));
    if (!from) return false;
    if (const std::optional<std::size_t> to = session_.RadioStep(*from, forward)) {
      if (auto* radio = qobject_cast<QAbstractButton*>(ControlWidget(*this, *to))) {
        radio->setFocus(Qt::TabFocusReason);
        radio->click();
      }
    }
    return true;
  }

 private:
  void FocusOn(std::optional<std::size_t> index, Qt::FocusReason reason) {
    if (!index) return;
    if (QWidget* widget = ControlWidget(*this, *index)) widget->setFocus(reason);
  }

  DialogSession& session_;
};

// A bar whose actions reach the logic as the old bars reported them. Qt's own handling of each
// event runs first and is only noted down; what it did is told to the logic once it has
// returned, so the bar has its new value and no logic runs inside Qt's code. The logic's
// position follows every step at once, a dragged thumb only when it is let go; EndScroll comes
// once the mouse button or the key that made the actions is released.
class DialogScrollBar final : public QScrollBar {
 public:
  DialogScrollBar(DialogSession& session, int id, QWidget* parent)
      : QScrollBar(Qt::Horizontal, parent), session_(session), id_(id) {
    setRange(kDefaultScrollMin, kDefaultScrollMax);
    setSingleStep(kLineStep);
    setPageStep(kPageStep);
    // Its "Scroll here" moves the bar without any action to report.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { Noted(action); });
    connect(this, &QAbstractSlider::sliderPressed, this,
            [this] { Note(ScrollAction::ThumbTrack, sliderPosition()); });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { Note(ScrollAction::ThumbPosition, sliderPosition()); });
  }

  int Position() const { return position_; }
  void SetRange(int min, int max) {
    setRange(min, max);
    position_ = std::clamp(position_, minimum(), maximum());
  }
  void SetPosition(int position) {
    setValue(position);
    position_ = value();
  }

 protected:
  bool event(QEvent* event) override {
    const std::size_t before = pending_.size();
    ++depth_;
    const bool handled = QScrollBar::event(event);
    --depth_;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
        mouseHeld_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        break;
      case QEvent::KeyPress:
        if (pending_.size() > before) keyHeld_ = true;
        break;
      case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) keyHeld_ = false;
        break;
      case QEvent::FocusOut:
        keyHeld_ = false;
        break;
      case QEvent::Hide:
        mouseHeld_ = keyHeld_ = false;
        break;
      default:
        break;
    }
    if (depth_ == 0) {
      if (open_ && !mouseHeld_ && !keyHeld_) {
        pending_.push_back({ScrollAction::EndScroll, 0});
        open_ = false;
        held_.reset();
      }
      Deliver();
    }
    return handled;
  }
  // A dialog's bar takes no wheel, as the old bars did not.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
  // The old bars' keys, whatever way Qt's bar is turned: left and up step towards the start.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        return triggerAction(SliderSingleStepSub);
      case Qt::Key_Right:
      case Qt::Key_Down:
        return triggerAction(SliderSingleStepAdd);
      case Qt::Key_PageUp:
        return triggerAction(SliderPageStepSub);
      case Qt::Key_PageDown:
        return triggerAction(SliderPageStepAdd);
      case Qt::Key_Home:
        return triggerAction(SliderToMinimum);
      case Qt::Key_End:
        return triggerAction(SliderToMaximum);
      default:
        event->ignore();  // Esc, Enter and Tab are the dialog's
    }
  }

 private:
  struct Step {
    ScrollAction action;
    int position;
  };

  void Note(ScrollAction action, int position) {
    pending_.push_back({action, position});
    open_ = true;
  }

  void Noted(int action) {
    switch (action) {
      case SliderSingleStepAdd:
        return Stepped(ScrollAction::LineRight);
      case SliderSingleStepSub:
        return Stepped(ScrollAction::LineLeft);
      case SliderPageStepAdd:
        return Stepped(ScrollAction::PageRight);
      case SliderPageStepSub:
        return Stepped(ScrollAction::PageLeft);
      case SliderToMinimum:
        return Stepped(ScrollAction::Left);
      case SliderToMaximum:
        return Stepped(ScrollAction::Right);
      case SliderMove:
        if (isSliderDown() || !held_) {
          // The thumb follows the mouse, or jumped to it at a press that then drags it.
          Note(ScrollAction::ThumbTrack, sliderPosition());
        } else {
          Note(*held_, sliderPosition());  // a held page step, repeated
        }
        return;
      default:
        return;
    }
  }

  // At the signal the thumb has moved but the value not yet; it will be where the thumb is.
  void Stepped(ScrollAction action) {
    if (!held_) held_ = action;
    Note(action, sliderPosition());
  }

  void Deliver() {
    const QPointer<DialogScrollBar> alive(this);
    const std::vector<Step> steps = std::move(pending_);
    pending_.clear();
    for (const Step& step : steps) {
      if (!alive || session_.Ended()) return;
      if (step.action == ScrollAction::EndScroll) {
        session_.Scrolled(id_, step.action, position_);
        continue;
      }
      if (step.action != ScrollAction::ThumbTrack) position_ = step.position;
      session_.Scrolled(id_, step.action, step.position);
    }
  }

  DialogSession& session_;
  const int id_;
  int position_ = kDefaultScrollMin;  // what the logic reads
  std::vector<Step> pending_;
  int depth_ = 0;
  bool open_ = false;  // actions were told and EndScroll is still owed
  bool mouseHeld_ = false;
  bool keyHeld_ = false;
  std::optional<ScrollAction> held_;  // the step the held press made first
};

void QtDialogSession::SetScrollRange(int id, int min, int max) {
  if (DialogScrollBar* bar = Bar(id)) bar->SetRange(min, max);
}

void QtDialogSession::SetScrollPosition(int id, int position) {
  if (DialogScrollBar* bar = Bar(id)) bar->SetPosition(position);
}

int QtDialogSession::ScrollPosition(int id) const {
  const DialogScrollBar* bar = Bar(id);
  return bar != nullptr ? bar->Position() : 0;
}

DialogScrollBar* QtDialogSession::Bar(int id) const {
  return dynamic_cast<DialogScrollBar*>(Widget(id));
}

// An automatic radio button: a click always selects it; the dialog clears the others.
class DialogRadioButton final : public QRadioButton {
 public:
  DialogRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    // The program may set marks one by one, as on the old buttons.
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override { setChecked(true); }
};

// Painted by the logic on a bitmap erased to the dialog's background; a left or right press
// tells the logic at once, and the logic gives the tip where the pointer rests.
class CustomControl final : public QWidget {
 public:
  CustomControl(DialogSession& session, int id, QWidget* parent)
      : QWidget(parent), session_(session), id_(id) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The right button is the logic's alone.
    setContextMenuPolicy(Qt::PreventContextMenu);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = session_.ToolTip(id_, {help->pos().x(), help->pos().y()});
    if (tip.empty()) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this, rect());
    return true;
  }
  void paintEvent(QPaintEvent*) override {
    if (width() <= 0 || height() <= 0) return;
    Bitmap picture(width(), height(), SurfaceRatio(*this));  // at the screen's resolution
    const QColor background = palette().color(QPalette::Window);
    picture.Fill(Colour::Rgb(background.red(), background.green(), background.blue()));
    {
      DeviceContext dc(picture);
      session_.Paint(id_, dc, {0, 0, width(), height()});
    }
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, width(), height()), ImageOf(picture));
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) session_.CustomPressed(id_);
    if (event->button() == Qt::RightButton) session_.CustomRightPressed(id_, {at.x(), at.y()});
  }

 private:
  DialogSession& session_;
  const int id_;
};

Qt::Alignment AlignmentOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::LabelRight:
      return Qt::AlignRight | Qt::AlignTop;
    case ControlKind::LabelCentre:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

// A click gives the focus; Tab follows the session's stops, not Qt's chain. The buttons' arrows
// go to the dialog.
void SetFocusPolicy(QWidget& widget, QDialog& dialog) {
  widget.setFocusPolicy(Qt::ClickFocus);
  widget.installEventFilter(&dialog);
}

QWidget* MakeControl(const ControlTemplate& control, QtDialogSession& session, QDialog& dialog,
                     std::vector<QAbstractButton*>& radios) {
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(Shown(control.text), &dialog);
      SetFocusPolicy(*button, dialog);
      button->setAutoDefault(false);
      if (id == kOkId) button->setDefault(true);
      QObject::connect(button, &QPushButton::clicked, &dialog,
                       [&session, id] { session.ButtonClicked(id); });
      return button;
    }
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(Shown(control.text), &dialog);
      // Only a frame: what lies inside it gets the clicks.
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      box->setFocusPolicy(Qt::NoFocus);
      return box;
    }
    case ControlKind::Label:
    case ControlKind::LabelRight:
    case ControlKind::LabelCentre: {
      auto* label = new QLabel(&dialog);
      label->setTextFormat(Qt::PlainText);
      label->setText(Shown(control.text));
      label->setAlignment(AlignmentOf(control.kind));
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(&dialog);
      const QIcon icon = QApplication::windowIcon();
      label->setPixmap(icon.pixmap(QSize(DialogSession::kIconSize, DialogSession::kIconSize), 1.0));
      return label;
    }
    case ControlKind::HorizontalScrollBar: {
      auto* bar = new DialogScrollBar(session, id, &dialog);
      bar->setFocusPolicy(Qt::ClickFocus);
      return bar;
    }
    case ControlKind::RadioButton: {
      auto* radio = new DialogRadioButton(Shown(control.text), &dialog);
      SetFocusPolicy(*radio, dialog);
      radios.push_back(radio);
      QObject::connect(radio, &QAbstractButton::clicked, &dialog, [&session, &radios, radio, id] {
        for (QAbstractButton* other : radios)
          if (other != radio) other->setChecked(false);
        session.ButtonClicked(id);
      });
      return radio;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(Shown(control.text), &dialog);
      SetFocusPolicy(*check, dialog);
      QObject::connect(check, &QAbstractButton::clicked, &dialog,
                       [&session, id] { session.ButtonClicked(id); });
      return check;
    }
    case ControlKind::Custom:
      return new CustomControl(session, id, &dialog);
  }
  return nullptr;
}

// At the template's place from the owner's client area; moved in where it would leave the
// screen.
QPoint PlaceOf(const DialogTemplate& dialog, QWidget* ownerWidget, QSize size) {
  const Rect place = DialogSession::PixelRect(dialog, DialogFontUnits());
  const QPoint origin = ownerWidget ? ownerWidget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  QRect wanted(origin + QPoint(place.left, place.top), size);
  const QScreen* screen = ownerWidget ? ownerWidget->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted.topLeft();
  const QRect room = screen->availableGeometry();
  if (wanted.right() > room.right()) wanted.moveRight(room.right());
  if (wanted.bottom() > room.bottom()) wanted.moveBottom(room.bottom());
  if (wanted.left() < room.left()) wanted.moveLeft(room.left());
  if (wanted.top() < room.top()) wanted.moveTop(room.top());
  return wanted.topLeft();
}

}  // namespace

int QtDialogs::Run(Application& app, const Window* owner, const DialogTemplate& dialog,
                   DialogLogic& logic) {
  QtDialogSession session(app, owner, dialog, logic);
  QWidget* ownerWidget = owner ? WidgetOf(*owner) : nullptr;
  // Outlives every control's connection, which refer to it.
  std::vector<QAbstractButton*> radios;

  QPointer<QDialog> window = new Dialog(session);
  window->setObjectName(Text(dialog.name));
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window->setWindowTitle(Shown(dialog.caption));
  window->setFont(DialogFont());
  const DialogUnits units = DialogFontUnits();
  const Rect client = DialogSession::PixelRect(dialog, units);
  window->setFixedSize(client.Width(), client.Height());
  session.Attach(window);

  std::vector<QWidget*> groupBoxes;
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    QWidget* widget = MakeControl(control, session, *window, radios);
    if (widget == nullptr) continue;
    widget->setProperty(kControlIndex, static_cast<qulonglong>(i));
    widget->setGeometry(ToQRect(DialogSession::PixelRect(control, units)));
    if (control.id != -1) session.AddControl(control.id, widget);
    if (control.kind == ControlKind::GroupBox) groupBoxes.push_back(widget);
  }
  for (QWidget* box : groupBoxes) box->lower();

  window->move(PlaceOf(dialog, ownerWidget, window->size()));
  if (ownerWidget) {
    // For the window manager: kept above its owner's window.
    window->winId();
    if (QWindow* ownerWindow = ownerWidget->window()->windowHandle())
      window->windowHandle()->setTransientParent(ownerWindow);
    QObject::connect(ownerWidget, &QObject::destroyed, window, [&session] { session.TakenAway(); });
  }

  open_.push_back(window);
  session.Init();
  // An end from outside leaves the loop with the dialog still open: it is taken away.
  if (!session.Ended()) window->exec();
  std::erase_if(open_, [&](const QPointer<QDialog>& d) { return d.isNull() || d == window; });
  session.TakenAway();
  delete window;
  return session.Result();
}

QDialog* QtDialogs::Find(std::string_view name) const {
  const QString wanted = Text(name);
  for (auto d = open_.rbegin(); d != open_.rend(); ++d)
    if (*d && (*d)->objectName() == wanted) return *d;
  return nullptr;
}

QWidget* ControlWidget(const QDialog& dialog, std::size_t index) {
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant mark = child->property(kControlIndex);
    if (mark.isValid() && mark.toULongLong() == index) return child;
  }
  return nullptr;
}

}  // namespace quivane::platform
