// The Qt host's tooltips: a tooltip event over a window shows the tip the window gives for that
// point, and over a point without one shows none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/qt_host.h"
#include "platform/qt_native_widget.h"
#include "tests/platform/qt_modal_test_support.h"

namespace quivane::platform {
namespace {

using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::TestApp;

// One button at (100, 80)-(140, 100) with a tip; nothing anywhere else.
class ButtonWindow : public LoggingWindow {
 public:
  using LoggingWindow::LoggingWindow;
  static constexpr Rect kButton{100, 80, 140, 100};
  // All four edges count as inside, so (140, 100) gets the tip, while (160, 90) gets none because
  // 160 > 140.
  std::optional<ToolTip> ToolTipAt(Point at) override {
    // Noted before the bounds are tested, so a point without a tip still shows that the window was
    // asked.
    asked = at;
    if (at.x < kButton.left || at.x > kButton.right || at.y < kButton.top || at.y > kButton.bottom)
      return std::nullopt;
    return ToolTip{"4f：手前の層、手前から見て反時計回り", kButton};
  }
  // Empty until the first question; each case makes a new window, so no earlier point can pass for
  // this one's.
  std::optional<Point> asked;
};

TEST(QtToolTip, AToolTipEventShowsTheWindowsTipForItsPoint) {
  struct Case {
    const char* name;
    QPoint at;
    const char* shown;  // nullptr: none
  };
  const Case cases[] = {
      {"over the button", {120, 90}, "4f：手前の層、手前から見て反時計回り"},
      {"on its bottom right corner", {140, 100}, "4f：手前の層、手前から見て反時計回り"},
      {"beside it", {160, 90}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Lines log;
    ButtonWindow window{app, log};
    window.Create();
    QWidget& widget = *WidgetOf(window);
    widget.show();
    // The tip belongs to the whole application, not to a widget: one left from before must not
    // count as this case's.
    QToolTip::hideText();
    QApplication::processEvents();
    // The event carries the point twice, in the widget's coordinates and in the screen's.
    QHelpEvent event(QEvent::ToolTip, c.at, widget.mapToGlobal(c.at));
    // sendEvent returns only after the event is handled, so the results can be checked at once.
    QApplication::sendEvent(&widget, &event);
    // ASSERT, since the next line reads the value.
    ASSERT_TRUE(window.asked.has_value());
    EXPECT_EQ(*window.asked, (Point{c.at.x(), c.at.y()}));
    if (c.shown != nullptr) {
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.shown));
    } else {
      EXPECT_FALSE(QToolTip::isVisible());
      EXPECT_FALSE(event.isAccepted()) << "an event no tip answers is ignored";
    }
    QToolTip::hideText();
    window.Destroy();
  }
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  // Has to come before the host makes the QApplication, which picks its platform plugin then;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  quivane::platform::QtHost host;
  // TestApp's constructor dereferences this pointer, so it is set before any test runs.
  quivane::platform::testing::qtHost = &host;
  return RUN_ALL_TESTS();
}
