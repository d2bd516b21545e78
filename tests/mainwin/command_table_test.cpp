#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "tests/support/delivery_log.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::DeliveryLog;
using testing::HeadlessProgram;

// The posted messages the pump handed out, in order; paints and idle calls left out.
std::vector<std::string> Posted(const DeliveryLog& log) {
  std::vector<std::string> posted;
  for (const std::string& line : log.lines)
    if (line.find(" paint") == std::string::npos && line != "idle" &&
        line.find(" timer") == std::string::npos && line.find("WM_PAINTED") == std::string::npos)
      posted.push_back(line);
  return posted;
}

// Every item of the menu, chosen between two other posted messages: its WM_COMMAND reaches the
// main window in its place in the one queue.
TEST(MenuCommands, EachItemPostsItsCommandToTheMainWindowInQueueOrder) {
  HeadlessProgram p;
  // Reset, Shuffle, Auto and Demo ask, and the cube stays; Exit asks, and the program goes on.
  for (int i = 0; i < 5; ++i) p.host.answers.push_back({Answer::Cancel});
  DeliveryLog log(p);
  std::vector<std::string> expected;
  for (const MenuPopup& popup : kMainMenu.popups) {
    for (const MenuItem& item : popup.items) {
      if (item.IsSeparator()) continue;
      p.app->Main().Post(WM_USER + 100);
      EXPECT_TRUE(p.host.ChooseMenuItem(item.id)) << item.id;
      p.View().Post(WM_USER + 101);
      expected.push_back("main message " + std::to_string(WM_USER + 100) + " 0");
      expected.push_back("main WM_COMMAND " + std::to_string(item.id));
      expected.push_back("view message " + std::to_string(WM_USER + 101) + " 0");
    }
  }
  p.Run();
  EXPECT_EQ(Posted(log), expected);
  EXPECT_EQ(expected.size(), 15u * 3);
  EXPECT_FALSE(p.app->QuitRequested());
}

// Only what the menu shows can be chosen: not the layout command, not a separator's id 0, not
// an id nobody uses; and nothing once the frame is gone.
TEST(MenuCommands, AnIdTheMenuDoesNotHaveIsRefused) {
  HeadlessProgram p;
  DeliveryLog log(p);
  for (unsigned id : {0u, kLayoutCommand, 201u, 1538u, 0xFFFFFFFFu})
    EXPECT_FALSE(p.host.ChooseMenuItem(id)) << id;
  p.Run();
  EXPECT_EQ(Posted(log), std::vector<std::string>{});
  p.app->Frame().Destroy();
  EXPECT_FALSE(p.host.ChooseMenuItem(kExitCommand)) << "no menu on screen";
}

// Shift+F1 alone is the accelerator: the help contents command to the main window, in order
// with the other posted messages, and no key-down. Any other chord stays a key for the view.
TEST(MenuCommands, ShiftF1AndOnlyShiftF1GivesTheHelpContentsCommand) {
  struct Case {
    unsigned key;
    KeyModifiers held;
    std::string posted;
  };
  const Case cases[] = {
      {VK_F1, KeyModifiers::Shift, "main WM_COMMAND 1536"},
      {VK_F1, KeyModifiers::None, "view WM_KEYDOWN 112"},
      {VK_F1, KeyModifiers::Shift | KeyModifiers::Control, "view WM_KEYDOWN 112"},
      {VK_F1, KeyModifiers::Shift | KeyModifiers::Alt, "view WM_SYSKEYDOWN 112"},
      {VK_F1, KeyModifiers::Control, "view WM_KEYDOWN 112"},
      {'I', KeyModifiers::Shift, "view WM_KEYDOWN 73"},
  };
  HeadlessProgram p;
  DeliveryLog log(p);
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    p.View().Post(WM_USER + 101);
    p.host.PressKey(p.View(), c.key, c.held);
    expected.push_back("view message " + std::to_string(WM_USER + 101) + " 0");
    expected.push_back(c.posted);
  }
  p.Run();
  EXPECT_EQ(Posted(log), expected);
}

// A pausing command leaves the view running afterwards, also when the player had paused it; a
// command that does not pause leaves the player's pause alone. Exit is cancelled here.
TEST(MenuCommands, PausingCommandsResumeTheViewAndTheOthersLeaveItsPauseAlone) {
  struct Case {
    unsigned id;
    bool pauses;
  };
  const Case cases[] = {
      {203, false}, {206, false}, {204, true},  {207, false}, {208, false}, {209, false},
      {210, false}, {205, true},  {150, true},  {151, true},  {103, true},  {104, true},
      {1536, true}, {1537, true}, {202, true},  {301, false}, {302, false}, {303, false},
      {304, false}, {305, false}, {309, false}, {310, false}, {308, false}, {306, false},
      {307, false}, {311, false}, {222, false},
  };
  ASSERT_EQ(std::size(cases), MainWindow::CommandTable().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HeadlessProgram p;
    p.host.answers.push_back({Answer::Cancel});
    p.View().PauseState = Pause::Paused;
    p.app->Main().Post(WM_COMMAND, c.id);
    p.Run();
    EXPECT_EQ(p.View().PauseState, c.pauses ? Pause::Running : Pause::Paused);
    EXPECT_FALSE(p.app->QuitRequested());
  }
}

}  // namespace
}  // namespace quivane
