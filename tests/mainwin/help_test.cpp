#include <gtest/gtest.h>

#include "mainwin/commands.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using testing::HeadlessProgram;

// The help opens beside the game at the page asked for, and goes when the program ends.
TEST(Help, ContentsAndHowToUseHelpOpenTheirPagesUntilTheEnd) {
  HeadlessProgram p;
  EXPECT_TRUE(p.host.ChooseMenuItem(kHelpContentsCommand));
  EXPECT_TRUE(p.host.ChooseMenuItem(kHelpOnHelpCommand));
  p.Run();
  EXPECT_EQ(p.host.helpPagesShown, (std::vector<std::string>{"index.html", "howto.html"}));
  EXPECT_TRUE(p.host.helpOpen);
  EXPECT_EQ(p.host.helpOwner, &p.app->Main());  // placed beside the game's frame
  EXPECT_EQ(p.View().PauseState, Pause::Running);
  p.app.reset();
  EXPECT_FALSE(p.host.helpOpen);
}

}  // namespace
}  // namespace quivane
