// The real host's help window speaks the application's language: it opens in it, and an open one
// follows the player's change of it at once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QWidget>
#include <algorithm>

#include "platform/application.h"
#include "platform/qt_host.h"
#include "tests/platform/qt_modal_test_support.h"

namespace quivane::platform {
namespace {

using testing::Lines;
using testing::LoggingWindow;
using testing::qtHost;
using testing::TestApp;

bool HasKana(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

// The text of the open help window's page; empty without one.
QString HelpText() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* browser = widget->findChild<QTextBrowser*>(); browser && widget->isVisible())
      return browser->document()->toPlainText();
  return {};
}

TEST(QtHostHelp, OpensInTheLanguageAndFollowsItsChange) {
  Lines log;
  TestApp app;
  LoggingWindow owner{app, log};
  owner.Create();

  qtHost->ShowHelp(&owner, "index.html");
  ASSERT_FALSE(HelpText().isEmpty());
  EXPECT_TRUE(HasKana(HelpText()));

  app.SetLanguage(Language::English);
  EXPECT_FALSE(HelpText().isEmpty());
  EXPECT_FALSE(HasKana(HelpText()));

  qtHost->CloseHelp();
  EXPECT_TRUE(HelpText().isEmpty());
  qtHost->ShowHelp(&owner, "howto.html");
  EXPECT_FALSE(HelpText().isEmpty());
  EXPECT_FALSE(HasKana(HelpText()));

  app.SetLanguage(Language::Japanese);
  EXPECT_TRUE(HasKana(HelpText()));
  qtHost->CloseHelp();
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
