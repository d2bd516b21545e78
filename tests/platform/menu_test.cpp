#include "platform/menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/headless_host.h"

namespace quivane::platform {
namespace {

TEST(MenuText, AccessKeysAndShortcutText) {
  struct Case {
    const char* text;
    char key;
    const char* label;
    const char* shortcut;
  };
  const Case cases[] = {
      {"&File", 'F', "&File", ""},
      {"E&xit", 'x', "E&xit", ""},
      {"Save && quit", 0, "Save && quit", ""},  // "&&" is an ampersand, no access key
      {"A&&B &Copy", 'C', "A&&B &Copy", ""},
      {"trailing&", 0, "trailing&", ""},
      {"plain", 0, "plain", ""},
      {"目次(&I)\bShift+F1", 'I', "目次(&I)", "Shift+F1"},
      {"\bF2", 0, "", "F2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MenuText parts = SplitMenuText(c.text);
    EXPECT_EQ(parts.label, c.label);
    EXPECT_EQ(parts.shortcut, c.shortcut);
    EXPECT_EQ(AccessKey(parts.label), c.key);
  }
}

constexpr Accelerator kKeys[] = {
    {VK_F1, KeyModifiers::Shift, 7},
    {VK_F1, KeyModifiers::Control | KeyModifiers::Shift, 8},
};
constexpr AcceleratorTable kTable{1, kKeys};

// The modifiers must match exactly: Shift+F1 is not Ctrl+Shift+F1, nor F1.
TEST(AcceleratorTable, MatchesKeyAndExactModifiers) {
  EXPECT_EQ(kTable.CommandFor(VK_F1, KeyModifiers::Shift), 7u);
  EXPECT_EQ(kTable.CommandFor(VK_F1, KeyModifiers::Shift | KeyModifiers::Control), 8u);
  EXPECT_EQ(kTable.CommandFor(VK_F1, KeyModifiers::None), std::nullopt);
  EXPECT_EQ(kTable.CommandFor(VK_F1, KeyModifiers::Shift | KeyModifiers::Alt), std::nullopt);
  EXPECT_EQ(kTable.CommandFor(VK_RETURN, KeyModifiers::Shift), std::nullopt);
}

constexpr MenuItem kItems[] = {{11, "&One"}, kMenuSeparator, {12, "&Two"}};
constexpr MenuPopup kPopups[] = {{"&Menu", kItems}};
constexpr Menu kMenu{1, kPopups};

struct Recorder : Window {
  using Window::Window;
  long HandleMessage(const Message& m) override {
    if (m.id == WM_COMMAND) commands.push_back(static_cast<unsigned>(m.wParam));
    return Window::HandleMessage(m);
  }
  std::vector<unsigned> commands;
};

struct TestApp : Application {
  using Application::Application;
  void InitMainWindow() override {}
};

struct MenuFrame : ::testing::Test {
  MenuFrame() {
    host.menuBarHeight = 20;
    auto owned = std::make_unique<Recorder>(app, nullptr, "client");
    client = owned.get();
    auto made = std::make_unique<FrameWindow>(app, "frame", std::move(owned));
    frame = made.get();
    frame->SetMenu(kMenu);
    frame->MoveWindow({10, 10, 310, 210});
    app.SetTopWindow(std::move(made));
    app.SetAccelerators(kTable);
  }
  HeadlessHost host;
  TestApp app{host, "test"};
  FrameWindow* frame = nullptr;
  Recorder* client = nullptr;
};

// The menu bar's rows come off the top of the frame's area: the client lies below them, and
// the frame keeps its size.
TEST_F(MenuFrame, TheClientLiesBelowTheMenuBar) {
  frame->Create();
  EXPECT_EQ(frame->Bounds(), (Rect{10, 10, 310, 210}));
  EXPECT_EQ(client->Bounds(), (Rect{0, 20, 300, 200}));
  frame->HostMenuBarHeight(40);  // the bar wraps onto a second line
  EXPECT_EQ(client->Bounds(), (Rect{0, 40, 300, 200}));
  // Smaller than the bar: an empty client, never an upside-down one.
  frame->HostResized({10, 10, 110, 30});
  EXPECT_EQ(client->Bounds(), (Rect{0, 20, 100, 20}));
}

TEST_F(MenuFrame, ChosenItemsAndAcceleratorsPostCommandsToTheClient) {
  EXPECT_FALSE(frame->ChooseMenuItem(11)) << "not on screen yet";
  EXPECT_FALSE(app.TranslateAccelerator(VK_F1, KeyModifiers::Shift)) << "no window yet";
  frame->Create();
  EXPECT_TRUE(host.ChooseMenuItem(12));
  EXPECT_FALSE(host.ChooseMenuItem(0)) << "a separator";
  EXPECT_FALSE(host.ChooseMenuItem(13));
  host.PressKey(*client, VK_F1, KeyModifiers::Shift | KeyModifiers::Control);
  host.PressKey(*client, VK_F1);
  EXPECT_TRUE(frame->ChooseMenuItem(11));
  host.RunUntilIdle();
  EXPECT_EQ(client->commands, (std::vector<unsigned>{12, 8, 11}));
}

// The second table is looked up after the first: a chord only it has posts its command, one
// both have gives the first table's, and one neither has stays a key for the focus window.
TEST_F(MenuFrame, TheSecondTableIsLookedUpAfterTheFirst) {
  static constexpr Accelerator kLater[] = {
      {'Z', KeyModifiers::Control, 21},
      {VK_F1, KeyModifiers::Shift, 22},
  };
  static constexpr AcceleratorTable kLaterTable{4, kLater};
  app.SetAccelerators(kTable, &kLaterTable);
  frame->Create();
  struct Case {
    unsigned key;
    KeyModifiers held;
    std::optional<unsigned> command;
  };
  const Case cases[] = {
      {'Z', KeyModifiers::Control, 21},
      {VK_F1, KeyModifiers::Shift, 7},
      {VK_F1, KeyModifiers::Control | KeyModifiers::Shift, 8},
      {'Z', KeyModifiers::None, std::nullopt},
      {'Y', KeyModifiers::Control, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    client->commands.clear();
    EXPECT_EQ(app.TranslateAccelerator(c.key, c.held), c.command.has_value());
    host.RunUntilIdle();
    EXPECT_EQ(client->commands,
              c.command ? std::vector<unsigned>{*c.command} : std::vector<unsigned>{});
  }
}

// The context menu's keys are Menu alone and Shift+F10 alone, as on any desktop.
TEST(ContextMenuKeys, MenuAndShiftF10Only) {
  struct Case {
    unsigned key;
    KeyModifiers held;
    bool opens;
  };
  const Case cases[] = {
      {VK_APPS, KeyModifiers::None, true},
      {VK_F10, KeyModifiers::Shift, true},
      {VK_APPS, KeyModifiers::Shift, false},
      {VK_APPS, KeyModifiers::Control, false},
      {VK_F10, KeyModifiers::None, false},
      {VK_F10, KeyModifiers::Control, false},
      {VK_F10, KeyModifiers::Shift | KeyModifiers::Alt, false},
      {VK_F1, KeyModifiers::Shift, false},
      {'Q', KeyModifiers::Shift, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpensContextMenu(c.key, c.held), c.opens)
        << c.key << " " << static_cast<unsigned>(c.held);
}

}  // namespace
}  // namespace quivane::platform
