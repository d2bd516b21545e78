// The real host's dialogs: a QDialog built from the template, the player's clicks, presses,
// scroll actions and keys reaching the logic, the pump going on while it is open, and an end
// from outside (SIGTERM) or of its loop closing it as Cancel.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/dialog_session.h"
#include "platform/qt_dialog.h"
#include "platform/qt_dialog_font.h"
#include "platform/qt_host.h"
#include "platform/qt_native_widget.h"
#include "platform/translation.h"
#include "tests/platform/qt_modal_test_support.h"
#include "tests/platform/recording_dialog.h"

// Failures show the text, not its UTF-16 units.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quivane::platform {
namespace {

using testing::Has;
using testing::kAskId;
using testing::kBarId;
using testing::kCheckId;
using testing::kControls;
using testing::kCustomId;
using testing::kDialog;
using testing::KeyStep;
using testing::kFirstRadio;
using testing::kKeysThroughTheDialog;
using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::RecordingLogic;
using testing::TestApp;
using testing::WhenOpen;

void WhenOpen(QObject& scope, std::function<void(QDialog&)> act) {
  WhenOpen<QDialog>(
      scope, [] { return true; }, std::move(act));
}

template <typename T>
T* Control(QDialog& dialog, int id) {
  for (std::size_t i = 0; i < std::size(kControls); ++i)
    if (kControls[i].id == id) return qobject_cast<T*>(ControlWidget(dialog, i));
  return nullptr;
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
void Press(QWidget& widget, QPoint at) {
  Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
void MoveTo(QWidget& widget, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}
void Release(QWidget& widget, QPoint at) {
  Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
// On a button's indicator, where every style takes a click.
void Click(QWidget& widget) {
  const QPoint at(4, widget.height() / 2);
  Press(widget, at);
  Release(widget, at);
}
void Key(QWidget& widget, QEvent::Type type, int key) {
  QKeyEvent event(type, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// A key as the player types it: to the control with the focus, let go where the focus is then.
void Type(QDialog& dialog, DialogKey key) {
  int code = Qt::Key_unknown;
  Qt::KeyboardModifiers held = Qt::NoModifier;
  QString text;
  switch (key) {
    case DialogKey::Tab:
      code = Qt::Key_Tab;
      text = "\t";
      break;
    case DialogKey::ShiftTab:
      code = Qt::Key_Backtab;
      held = Qt::ShiftModifier;
      break;
    case DialogKey::Left:
      code = Qt::Key_Left;
      break;
    case DialogKey::Right:
      code = Qt::Key_Right;
      break;
    case DialogKey::Up:
      code = Qt::Key_Up;
      break;
    case DialogKey::Down:
      code = Qt::Key_Down;
      break;
    case DialogKey::Space:
      code = Qt::Key_Space;
      text = " ";
      break;
    case DialogKey::Enter:
      code = Qt::Key_Return;
      text = "\r";
      break;
    case DialogKey::Escape:
      code = Qt::Key_Escape;
      text = "\x1b";
      break;
  }
  const QPointer<QDialog> open(&dialog);
  const auto send = [&](QEvent::Type type) {
    if (!open) return;
    QWidget* to = open->focusWidget();
    QKeyEvent event(type, code, held, text);
    QCoreApplication::sendEvent(to != nullptr ? to : open.data(), &event);
  };
  send(QEvent::KeyPress);
  send(QEvent::KeyRelease);
}

// The id of the control with the focus; 0 for none.
int FocusedId(QDialog& dialog) {
  for (std::size_t i = 0; i < std::size(kControls); ++i)
    if (ControlWidget(dialog, i) == dialog.focusWidget() && dialog.focusWidget() != nullptr)
      return kControls[i].id;
  return 0;
}

// Where the style draws a part of the bar, as the bar itself asks it.
QRect PartOf(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QRect ToQRect(const Rect& r) {
  return {r.left, r.top, r.Width(), r.Height()};
}

class QtDialog : public ::testing::Test {
 protected:
  QtDialog() { owner.Create(); }

  int Run() { return app.RunDialog(&owner, kDialog, logic); }
  QPoint OwnerOrigin() const { return WidgetOf(owner)->mapToGlobal(QPoint(0, 0)); }

  Lines log;
  TestApp app;
  LoggingWindow owner{app, log};
  RecordingLogic logic;
  QObject scope;  // the players of this test only, gone first
};

// Every control of the template, of its kind, with its text, at its place in pixels; the
// dialog at the template's place from the owner's client area, at its size, in the dialog font.
TEST_F(QtDialog, IsBuiltFromTheTemplate) {
  WhenOpen(scope, [&](QDialog& d) {
    const DialogUnits units = DialogFontUnits();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Quivane Test Dialog"));
    EXPECT_EQ(d.size(), QSize(units.X(217), units.Y(119)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed size";
    EXPECT_EQ(d.pos(), OwnerOrigin() + QPoint(units.X(14), units.Y(22)));
    EXPECT_EQ(d.font().family(), DialogFont().family());
    EXPECT_EQ(d.font().pixelSize(), 12);
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
      const ControlTemplate& c = kControls[i];
      SCOPED_TRACE(i);
      QWidget* widget = ControlWidget(d, i);
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->geometry(), ToQRect(DialogSession::PixelRect(c, units)));
      const QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
      switch (c.kind) {
        case ControlKind::PushButton:
          ASSERT_TRUE(qobject_cast<QPushButton*>(widget));
          EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), text);
          EXPECT_EQ(qobject_cast<QPushButton*>(widget)->isDefault(), c.id == kOkId);
          break;
        case ControlKind::GroupBox:
          ASSERT_TRUE(qobject_cast<QGroupBox*>(widget));
          EXPECT_EQ(qobject_cast<QGroupBox*>(widget)->title(), text);
          break;
        case ControlKind::Label:
        case ControlKind::LabelRight:
        case ControlKind::LabelCentre: {
          auto* label = qobject_cast<QLabel*>(widget);
          ASSERT_TRUE(label);
          EXPECT_EQ(label->text(), text);
          const Qt::Alignment wanted = c.kind == ControlKind::Label        ? Qt::AlignLeft
                                       : c.kind == ControlKind::LabelRight ? Qt::AlignRight
                                                                           : Qt::AlignHCenter;
          EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, wanted);
          break;
        }
        case ControlKind::Icon: {
          auto* label = qobject_cast<QLabel*>(widget);
          ASSERT_TRUE(label);
          const QImage shown =
              label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
          const QImage icon =
              QImage(":/icons/QUIVANE-32.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
          ASSERT_FALSE(icon.isNull());
          ASSERT_EQ(shown.size(), icon.size());
          int differing = 0;
          for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
              differing += shown.pixel(x, y) != icon.pixel(x, y);
          EXPECT_EQ(differing, 0) << "the program's own icon";
          break;
        }
        case ControlKind::HorizontalScrollBar: {
          auto* bar = qobject_cast<QScrollBar*>(widget);
          ASSERT_TRUE(bar);
          EXPECT_EQ(bar->orientation(), Qt::Horizontal);
          EXPECT_EQ(bar->minimum(), 0);
          EXPECT_EQ(bar->maximum(), 255);
          EXPECT_EQ(bar->value(), 50);
          EXPECT_EQ(bar->singleStep(), 1);
          EXPECT_EQ(bar->pageStep(), 10);
          break;
        }
        case ControlKind::RadioButton:
          ASSERT_TRUE(qobject_cast<QRadioButton*>(widget));
          EXPECT_EQ(qobject_cast<QRadioButton*>(widget)->text(), text);
          EXPECT_EQ(qobject_cast<QRadioButton*>(widget)->isChecked(), c.id == kFirstRadio);
          break;
        case ControlKind::CheckBox:
          ASSERT_TRUE(qobject_cast<QCheckBox*>(widget));
          EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), text);
          break;
        case ControlKind::Custom:
          EXPECT_FALSE(widget->inherits("QAbstractButton") || widget->inherits("QLabel"));
          break;
      }
    }
    Click(*Control<QPushButton>(d, kOkId));
  });
  EXPECT_EQ(Run(), kOkId);
  EXPECT_EQ(logic.log, (Lines{"init", "command 1 0"}));
}

// In English the template's texts are their English forms; what has none, and the geometry,
// stay as they are.
TEST_F(QtDialog, ShowsTheTemplatesTextsInTheLanguageChosen) {
  SetTextLanguage(Language::English);
  WhenOpen(scope, [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Quivane Test Dialog"));
    EXPECT_EQ(d.size(), QSize(DialogFontUnits().X(217), DialogFontUnits().Y(119)));
    EXPECT_EQ(Control<QPushButton>(d, kCancelId)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Control<QPushButton>(d, kOkId)->text(), QStringLiteral("OK"));
    EXPECT_EQ(Control<QGroupBox>(d, testing::kGroupId)->title(),
              QStringLiteral("Turn resolution [degrees]"));
    EXPECT_EQ(Control<QCheckBox>(d, kCheckId)->text(), QStringLiteral("Ask before commands"));
    std::vector<QString> labels;
    for (QLabel* label : d.findChildren<QLabel*>())
      if (!label->text().isEmpty()) labels.push_back(label->text());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<QString>{QStringLiteral("Quivane ver1.10"),
                                            QStringLiteral("Red"), QString::fromUtf8("左")}));
    Click(*Control<QPushButton>(d, kOkId));
  });
  EXPECT_EQ(Run(), kOkId);
  SetTextLanguage(Language::Japanese);
}

// Real clicks: a radio button selects itself and clears the others, a check box toggles, the
// logic hears of it with the marks changed, and only OK and Cancel close the dialog.
TEST_F(QtDialog, ClicksReachTheLogicWithTheMarksChanged) {
  Lines marks;
  logic.onCommand = [&](DialogControls& d, int id, int) {
    std::string line = std::to_string(id) + ":";
    for (int radio : {31, 32, 33, kCheckId}) line += d.IsChecked(radio) ? "x" : "-";
    marks.push_back(line);
  };
  WhenOpen(scope, [&](QDialog& d) {
    for (int id : {33, 33, 32, kCheckId, kCheckId}) Click(*Control<QWidget>(d, id));
    Click(*Control<QPushButton>(d, kAskId));
    EXPECT_TRUE(d.isVisible()) << "another button leaves it open";
    EXPECT_FALSE(Control<QRadioButton>(d, 31)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(d, 32)->isChecked());
    Click(*Control<QPushButton>(d, kCancelId));
  });
  EXPECT_EQ(Run(), kCancelId);
  EXPECT_EQ(marks,
            (Lines{"33:--x-", "33:--x-", "32:-x--", "40:-x-x", "40:-x--", "3:-x--", "2:-x--"}));
}

// Each gesture on the bar: what the logic hears while the button or key is held, and after.
TEST_F(QtDialog, ScrollBarGesturesGiveTheOldActions) {
  struct Gesture {
    const char* name;
    std::function<void(QScrollBar&)> hold;
    std::function<void(QScrollBar&)> letGo;
    Lines held;
    Lines after;
    int position;
  };
  const auto at = [](QStyle::SubControl part) {
    return [part](QScrollBar& bar) { return PartOf(bar, part).center(); };
  };
  const auto press = [](auto where) { return [where](QScrollBar& b) { Press(b, where(b)); }; };
  const auto release = [](auto where) { return [where](QScrollBar& b) { Release(b, where(b)); }; };
  const auto key = [](QEvent::Type type, int k) {
    return [type, k](QScrollBar& b) { Key(b, type, k); };
  };
  const std::vector<Gesture> gestures = {
      {"right arrow",
       press(at(QStyle::SC_ScrollBarAddLine)),
       release(at(QStyle::SC_ScrollBarAddLine)),
       {"scroll 20 LineRight 51 at 51"},
       {"scroll 20 EndScroll 51 at 51"},
       51},
      {"left arrow",
       press(at(QStyle::SC_ScrollBarSubLine)),
       release(at(QStyle::SC_ScrollBarSubLine)),
       {"scroll 20 LineLeft 49 at 49"},
       {"scroll 20 EndScroll 49 at 49"},
       49},
      {"trough right",
       press(at(QStyle::SC_ScrollBarAddPage)),
       release(at(QStyle::SC_ScrollBarAddPage)),
       {"scroll 20 PageRight 60 at 60"},
       {"scroll 20 EndScroll 60 at 60"},
       60},
      {"trough left",
       press(at(QStyle::SC_ScrollBarSubPage)),
       release(at(QStyle::SC_ScrollBarSubPage)),
       {"scroll 20 PageLeft 40 at 40"},
       {"scroll 20 EndScroll 40 at 40"},
       40},
      {"right key",
       key(QEvent::KeyPress, Qt::Key_Right),
       key(QEvent::KeyRelease, Qt::Key_Right),
       {"scroll 20 LineRight 51 at 51"},
       {"scroll 20 EndScroll 51 at 51"},
       51},
      {"page down key",
       key(QEvent::KeyPress, Qt::Key_PageDown),
       key(QEvent::KeyRelease, Qt::Key_PageDown),
       {"scroll 20 PageRight 60 at 60"},
       {"scroll 20 EndScroll 60 at 60"},
       60},
      {"home key",
       key(QEvent::KeyPress, Qt::Key_Home),
       key(QEvent::KeyRelease, Qt::Key_Home),
       {"scroll 20 Left 0 at 0"},
       {"scroll 20 EndScroll 0 at 0"},
       0},
      {"end key",
       key(QEvent::KeyPress, Qt::Key_End),
       key(QEvent::KeyRelease, Qt::Key_End),
       {"scroll 20 Right 255 at 255"},
       {"scroll 20 EndScroll 255 at 255"},
       255},
  };
  WhenOpen(scope, [&](QDialog& d) {
    QScrollBar& bar = *Control<QScrollBar>(d, kBarId);
    for (const Gesture& g : gestures) {
      SCOPED_TRACE(g.name);
      logic.controls->SetScrollPosition(kBarId, 50);
      logic.log.clear();
      g.hold(bar);
      EXPECT_EQ(logic.log, g.held);
      g.letGo(bar);
      Lines all = g.held;
      all.insert(all.end(), g.after.begin(), g.after.end());
      EXPECT_EQ(logic.log, all);
      EXPECT_EQ(logic.controls->ScrollPosition(kBarId), g.position);
      EXPECT_EQ(bar.value(), g.position);
    }
    d.done(0);
  });
  Run();
}

// While the thumb is dragged the logic hears where it is, with the bar where it was; let go,
// the bar takes its place and the action ends.
TEST_F(QtDialog, ADraggedThumbMovesTheBarOnlyWhenLetGo) {
  WhenOpen(scope, [&](QDialog& d) {
    QScrollBar& bar = *Control<QScrollBar>(d, kBarId);
    const QPoint grip = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
    logic.log.clear();
    Press(bar, grip);
    MoveTo(bar, grip + QPoint(40, 0));
    const int dragged = bar.sliderPosition();
    ASSERT_GT(dragged, 50);
    EXPECT_EQ(logic.controls->ScrollPosition(kBarId), 50);
    const std::string to = std::to_string(dragged);
    EXPECT_EQ(logic.log,
              (Lines{"scroll 20 ThumbTrack 50 at 50", "scroll 20 ThumbTrack " + to + " at 50"}));
    Release(bar, grip + QPoint(40, 0));
    EXPECT_EQ(logic.log,
              (Lines{"scroll 20 ThumbTrack 50 at 50", "scroll 20 ThumbTrack " + to + " at 50",
                     "scroll 20 ThumbPosition " + to + " at " + to,
                     "scroll 20 EndScroll " + to + " at " + to}));
    EXPECT_EQ(logic.controls->ScrollPosition(kBarId), dragged);
    d.done(0);
  });
  Run();
}

// Painted by the logic through our device context on the dialog's background; a left press
// gives the control's code.
TEST_F(QtDialog, ACustomControlShowsWhatItsLogicPaintsAndTellsOfAPress) {
  WhenOpen(scope, [&](QDialog& d) {
    QWidget& custom = *Control<QWidget>(d, kCustomId);
    const QImage shown = custom.grab().toImage();
    const QColor inside = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(Colour::Rgb(inside.red(), inside.green(), inside.blue()), logic.customColour);
    EXPECT_EQ(shown.pixel(0, 0), custom.palette().color(QPalette::Window).rgb()) << "erased";
    Press(custom, QPoint(5, 5));
    EXPECT_EQ(logic.log.back(), "command 50 7");
    Release(custom, QPoint(5, 5));
    d.done(0);
  });
  Run();
}

// A right press tells the logic where; the menu it shows there is a real one, at that point, and
// gives the item chosen. The tip is the logic's, and none where it gives none.
TEST_F(QtDialog, ACustomControlTellsOfARightPressAndShowsTheLogicsMenuAndTip) {
  const ContextMenuEntry items[] = {{7, "項目"}, {8, "次"}};
  std::optional<unsigned> chosen;
  QPoint menuAt;
  logic.onRightPress = [&](DialogControls& dialog, int id, Point at) {
    chosen = dialog.ShowContextMenu(id, at, items);
  };
  logic.tip = "ヒント";
  WhenOpen(scope, [&](QDialog& d) {
    QWidget& custom = *Control<QWidget>(d, kCustomId);
    auto* poll = new QTimer(&scope);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [&, poll, clock] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if ((menu == nullptr || !menu->isVisible()) && clock->elapsed() < 10'000) return;
      poll->stop();
      if (menu == nullptr) {
        ADD_FAILURE() << "no menu";
        return;
      }
      menuAt = menu->pos();
      for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &press);
      }
    });
    poll->start(1);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 6), custom.mapToGlobal(QPointF(5, 6)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&custom, &right);
    EXPECT_EQ(logic.log.back(), "right 50 at 5, 6");
    EXPECT_EQ(chosen, 8u);
    EXPECT_EQ(menuAt, custom.mapToGlobal(QPoint(5, 6)));

    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), custom.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&custom, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "ヒント");
    logic.tip.clear();
    QCoreApplication::sendEvent(&custom, &help);
    QElapsedTimer hiding;  // the tip goes after a short while
    hiding.start();
    while (QToolTip::isVisible() && hiding.elapsed() < 2'000) QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    d.done(0);
  });
  Run();
}

// The custom control is drawn at the screen's density, pixel for pixel as our device context
// draws it at that ratio: a slanted edge steps by device pixels (run again at twice the ratio).
TEST_F(QtDialog, ACustomControlIsDrawnAtTheScreensDensity) {
  const Point wedge[] = {{2, 2}, {30, 9}, {9, 20}};
  logic.onPaint = [&](DeviceContext& dc, const Rect&) { dc.FillPolygon(wedge, {Colour{0}}); };
  WhenOpen(scope, [&](QDialog& d) {
    QWidget& custom = *Control<QWidget>(d, kCustomId);
    const int ratio = qRound(custom.devicePixelRatioF());
    ASSERT_EQ(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 2 : 1);
    const QImage shown = custom.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), custom.size() * ratio);
    Bitmap expected(custom.width(), custom.height(), ratio);
    const QColor background = custom.palette().color(QPalette::Window);
    expected.Fill(Colour::Rgb(background.red(), background.green(), background.blue()));
    {
      DeviceContext dc(expected);
      logic.PaintControl(kCustomId, dc, {0, 0, custom.width(), custom.height()});
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, y);
        differing += Colour::Rgb(qRed(p), qGreen(p), qBlue(p)) != expected.PixelAt(x, y);
      }
    EXPECT_EQ(differing, 0);
    d.done(0);
  });
  Run();
}

// Esc and the close box reach the logic as Cancel and close the dialog with it.
TEST_F(QtDialog, EscAndTheCloseBoxCancel) {
  const std::vector<std::function<void(QDialog&)>> ways = {
      [](QDialog& d) { Key(d, QEvent::KeyPress, Qt::Key_Escape); },
      [](QDialog& d) { d.close(); },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    logic.log.clear();
    WhenOpen(scope, [&](QDialog& d) { ways[i](d); });
    EXPECT_EQ(Run(), kCancelId);
    EXPECT_EQ(logic.log, (Lines{"init", "command 2 0"}));
  }
}

// By keys alone, as in the headless host: Tab and Shift+Tab go round the stops, the arrows
// step the bar and check the radio buttons of the run as clicks do, Space clicks the focused
// button, Enter gives OK.
TEST_F(QtDialog, KeysGoRoundTheStopsAndUseTheControls) {
  WhenOpen(scope, [&](QDialog& d) {
    EXPECT_EQ(FocusedId(d), kOkId) << "the first stop has the focus";
    for (std::size_t i = 0; i < kKeysThroughTheDialog.size(); ++i) {
      const KeyStep& step = kKeysThroughTheDialog[i];
      SCOPED_TRACE("key " + std::to_string(i));
      logic.log.clear();
      Type(d, step.key);
      EXPECT_EQ(FocusedId(d), step.focused);
      EXPECT_EQ(logic.log, step.heard);
    }
    EXPECT_TRUE(Control<QRadioButton>(d, 33)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(d, kFirstRadio)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(d, kCheckId)->isChecked());
    logic.log.clear();
    Type(d, DialogKey::Enter);
  });
  EXPECT_EQ(Run(), kOkId);
  EXPECT_EQ(logic.log, Lines{"command 1 0"});
}

// Enter is OK's and Esc Cancel's wherever the focus is; Space is the focused button's. (Only a
// click of the window system's own gives the focus, so the keys move it here.)
TEST_F(QtDialog, EnterAndEscAreOkAndCancelWhereverTheFocusIs) {
  const auto tabs = [](int n) {
    return [n](QDialog& d) {
      for (int i = 0; i < n; ++i) Type(d, DialogKey::Tab);
    };
  };
  struct Case {
    const char* name;
    std::function<void(QDialog&)> before;
    int focused;
    DialogKey key;
    int result;
  };
  const std::vector<Case> cases = {
      {"Enter on OK", tabs(0), kOkId, DialogKey::Enter, kOkId},
      {"Enter on Cancel", tabs(1), kCancelId, DialogKey::Enter, kOkId},
      {"Enter on a radio button", tabs(4), kFirstRadio, DialogKey::Enter, kOkId},
      {"Esc on OK", tabs(0), kOkId, DialogKey::Escape, kCancelId},
      {"Esc on the check box", tabs(5), kCheckId, DialogKey::Escape, kCancelId},
      {"Space on Cancel", tabs(1), kCancelId, DialogKey::Space, kCancelId},
      {"Space on OK", tabs(0), kOkId, DialogKey::Space, kOkId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WhenOpen(scope, [&](QDialog& d) {
      c.before(d);
      EXPECT_EQ(FocusedId(d), c.focused);
      Type(d, c.key);
    });
    EXPECT_EQ(Run(), c.result);
  }
}

// A handler's end closes the dialog once the handler has returned; its boxes sit on it.
TEST_F(QtDialog, AHandlerEndsItAfterReturningAndItsBoxesSitOnIt) {
  QPointer<QDialog> open;
  std::vector<bool> visible;
  logic.onCommand = [&](DialogControls& d, int id, int) {
    if (id != kAskId) return;
    WhenOpen<QMessageBox>(
        scope, [] { return true; },
        [&](QMessageBox& box) {
          EXPECT_EQ(box.parentWidget(), open.data());
          EXPECT_EQ(box.text(), QStringLiteral("質問"));
          box.button(QMessageBox::Cancel)->click();
        });
    const Answer answer = d.MessageBox("質問", Buttons::OkCancel, Icon::Exclamation);
    logic.log.push_back(answer == Answer::Cancel ? "cancel" : "ok");
    d.EndDialog(9);
    visible.push_back(open && open->isVisible());
  };
  WhenOpen(scope, [&](QDialog& d) {
    open = &d;
    Click(*Control<QPushButton>(d, kAskId));
  });
  EXPECT_EQ(Run(), 9);
  EXPECT_EQ(logic.log, (Lines{"init", "command 3 0", "cancel"}));
  EXPECT_EQ(visible, std::vector<bool>{true}) << "still open inside the handler";
  EXPECT_TRUE(open.isNull());
}

// Posted messages and a paint that wait when the dialog opens are delivered, in their order,
// while it is open; the result comes back afterwards.
TEST_F(QtDialog, ThePumpGoesOnWhileItIsOpen) {
  owner.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    owner.Post(WM_USER + 2);
    owner.Invalidate(false);
    owner.Post(WM_USER + 3);
    WhenOpen<QDialog>(
        scope, [&] { return Has(log, "paint"); },
        [](QDialog& d) { Click(*Control<QPushButton>(d, kOkId)); });
    log.push_back("closed " + std::to_string(Run()));
    app.PostQuit(0);
  };
  owner.Post(WM_USER + 1);
  EXPECT_EQ(qtHost->RunMessageLoop(), 0);
  EXPECT_EQ(log, (Lines{"1", "2", "3", "paint", "closed 1"}));
}

// SIGTERM while it is open: it closes as Cancel without the logic being asked, and no other
// opens.
TEST_F(QtDialog, AnEndFromOutsideClosesItAsCancel) {
  owner.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    owner.Post(WM_USER + 2);
    WhenOpen<QDialog>(
        scope, [&] { return Has(log, "2"); },
        [](QDialog& d) {
          Control<QCheckBox>(d, kCheckId)->setChecked(true);
          ASSERT_EQ(::raise(SIGTERM), 0);
        });
    for (const char* which : {"closed", "then"})
      log.push_back(std::string(which) + " " + std::to_string(Run()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  };
  owner.Post(WM_USER + 1);
  EXPECT_EQ(qtHost->RunMessageLoop(), 0);
  EXPECT_TRUE(app.EndingFromOutside());
  EXPECT_EQ(log, (Lines{"1", "2", "closed 2", "then 2"}));
  EXPECT_EQ(logic.log, Lines{"init"});
}

// An owner that goes while the dialog is open takes it away as Cancel.
TEST_F(QtDialog, AnOwnerThatGoesTakesItAway) {
  WhenOpen(scope, [&](QDialog&) { owner.Destroy(); });
  EXPECT_EQ(Run(), kCancelId);
  EXPECT_EQ(logic.log, Lines{"init"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A modal loop ended from elsewhere takes the dialog away as Cancel.
TEST_F(QtDialog, AnEndedLoopTakesItAway) {
  WhenOpen(scope, [](QDialog&) { QCoreApplication::exit(0); });
  EXPECT_EQ(Run(), kCancelId);
  EXPECT_EQ(logic.log, Lines{"init"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // exit() keeps every later loop from running until an exec() has run to its end.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  quivane::platform::testing::qtHost = &host;
  return RUN_ALL_TESTS();
}
