// The solve clock over the cube view: off unless chosen; it shows the solve's running time on
// the host's clock with paused time left out, ticks only while a solve runs unpaused, stops at
// the solve's end showing its time, and leaves the view's own paints alone. And the program's
// end, by every way, abandons a solve under way.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "tests/support/headless_program.h"
#include "view/solve_clock.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr std::string_view kMoveKeys = "QWERTYUIOASDFGHJKLZXCVBN";
constexpr const char* kClockOn = "[QUIVANE]\nclock=1\n";

void Settle(HeadlessProgram& p) {
  p.host.AdvanceClockAndRun(3000);
}

// The key that turns `move`; its turn is committed at once, as the headless paints take no time.
void Turn(HeadlessProgram& p, int move) {
  p.Key(kMoveKeys[static_cast<std::size_t>(move)]);
  p.Run();
}

// A pattern file two quarter turns from solved: moves 0 then 4.
void LoadScramble(HeadlessProgram& p) {
  CubeModel scrambled;
  scrambled.TurnAtOnce(0);
  scrambled.TurnAtOnce(4);
  p.SetGrid(scrambled.Sticker(), false);
  p.Run();
}

std::string Shown(HeadlessProgram& p) {
  const SolveClockWindow* clock = p.View().Clock();
  return clock ? clock->Text() : "(none)";
}

// The clock's own timer deliveries while `ms` pass.
int WakesOver(HeadlessProgram& p, std::int64_t ms) {
  int wakes = 0;
  p.app->onDelivery = [&](const Delivery& d) {
    if (d.kind == DeliveryKind::Timer && d.window == p.View().Clock()) ++wakes;
  };
  p.host.AdvanceClockAndRun(ms);
  p.app->onDelivery = nullptr;
  return wakes;
}

TEST(SolveClock, TheTimeIsMinutesSecondsAndTenths) {
  struct Case {
    std::int64_t ms;
    const char* text;
  };
  const Case cases[] = {
      {0, "0:00.0"},     {99, "0:00.0"},    {100, "0:00.1"}, {59999, "0:59.9"},
      {60000, "1:00.0"}, {61234, "1:01.2"}, {-5, "0:00.0"},  {5999999, "99:59.9"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.ms), c.text) << c.ms;
}

// One solve, step by step: what the clock shows after each step, whether its timer runs, and how
// often it woke during the step.
TEST(SolveClock, RunsWithTheSolveLessThePausesAndStopsAtItsEnd) {
  struct Step {
    const char* name;
    std::function<void(HeadlessProgram&)> act;
    std::int64_t waitMs;  // then this long passes
    std::string shown;
    bool ticking;
    int wakes;  // during the wait
  };
  const Step steps[] = {
      {"loaded, before the first turn", LoadScramble, 5000, "(none)", false, 0},
      {"the first turn starts it", [](HeadlessProgram& p) { Turn(p, InverseMove(4)); }, 1234,
       "0:01.2", true, 12},
      {"paused", [](HeadlessProgram& p) { p.Key('p'), p.Run(); }, 10000, "0:01.2", false, 0},
      {"going on", [](HeadlessProgram& p) { p.Key('p'), p.Run(); }, 2000, "0:03.2", true, 20},
      {"a turn that does not solve it", [](HeadlessProgram& p) { Turn(p, 7); }, 500, "0:03.7", true,
       5},
      {"and back", [](HeadlessProgram& p) { Turn(p, InverseMove(7)); }, 0, "0:03.7", true, 0},
      {"solved: the solve's time stays", [](HeadlessProgram& p) { Turn(p, InverseMove(0)); }, 60000,
       "0:03.7", false, 0},
      {"Up looks closer and keeps it",
       [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_UP), p.Run(); }, 1000, "0:03.7", false,
       0},
      {"the next turn takes it away", [](HeadlessProgram& p) { Turn(p, 0); }, 1000, "(none)", false,
       0},
  };
  HeadlessProgram p(kClockOn);
  p.Run();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(p);
    const int viewPaints = p.ViewPaints();
    EXPECT_EQ(WakesOver(p, step.waitMs), step.wakes);
    EXPECT_EQ(Shown(p), step.shown);
    const SolveClockWindow* clock = p.View().Clock();
    EXPECT_EQ(clock != nullptr && clock->Ticking(), step.ticking);
    EXPECT_EQ(p.app->NextTimerDueMs() >= 0, step.ticking) << "nothing else wakes the game";
    EXPECT_EQ(p.ViewPaints(), viewPaints) << "the clock's ticks paint only the clock";
  }
}

// Whatever ends a solve or comes after it: the clock shows the solve's time or goes.
TEST(SolveClock, AtTheSolvesEndAndAfter) {
  struct Case {
    const char* name;
    const char* settings;
    std::function<void(HeadlessProgram&)> act;  // after the first turn of a loaded scramble
    std::string shown;
  };
  const Case cases[] = {
      {"never chosen", "", [](HeadlessProgram&) {}, "(none)"},
      {"off", "[QUIVANE]\nclock=0\n", [](HeadlessProgram&) {}, "(none)"},
      {"on, running", kClockOn, [](HeadlessProgram&) {}, "0:03.0"},
      {"switched on during the solve", "",
       [](HeadlessProgram& p) {
         p.app->Main().Post(WM_COMMAND, kClockCommand);
         p.Run();
       },
       "0:03.0"},
      {"switched off during the solve", kClockOn,
       [](HeadlessProgram& p) {
         p.app->Main().Post(WM_COMMAND, kClockCommand);
         p.Run();
       },
       "(none)"},
      {"solved by a function button", kClockOn,
       [](HeadlessProgram& p) {
         p.FillSlot(3, {InverseMove(0)});
         p.Ask(request::PlayFunction{3});
         Settle(p);
       },
       "0:03.0"},
      {"Reset abandons it", kClockOn,
       [](HeadlessProgram& p) {
         p.app->Main().Post(WM_COMMAND, kResetCommand);
         Settle(p);
       },
       "(none)"},
      {"a shuffle abandons it", kClockOn, [](HeadlessProgram& p) { p.Shuffle(3), Settle(p); },
       "(none)"},
      {"Ctrl+Z takes the turn back", kClockOn,
       [](HeadlessProgram& p) {
         p.host.PressKey(p.View(), 'Z', KeyModifiers::Control);
         Settle(p);
       },
       "0:06.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p(c.settings);
    p.Run();
    LoadScramble(p);
    Turn(p, InverseMove(4));
    Settle(p);
    c.act(p);
    EXPECT_EQ(Shown(p), c.shown);
    const SolveClockWindow* clock = p.View().Clock();
    EXPECT_EQ(p.app->NextTimerDueMs() >= 0, clock != nullptr && clock->Ticking())
        << "its timer only, and only while it ticks";
  }
}

// With the banner: the clock sits in the view's bottom right corner, clear of the banner and
// of the cube's centre, and the view's own picture is the same as without it.
TEST(SolveClock, StaysClearOfTheBannerAndTheCubeAndLeavesTheViewsPictureAlone) {
  HeadlessProgram with("[QUIVANE]\nbanner=1\nclock=1\n");
  HeadlessProgram without("[QUIVANE]\nbanner=1\n");
  for (HeadlessProgram* p : {&with, &without}) {
    p->Run();
    LoadScramble(*p);
    Turn(*p, InverseMove(4));
    Settle(*p);
    Turn(*p, InverseMove(0));
  }
  const SolveClockWindow* clock = with.View().Clock();
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(with.View().Banner(), nullptr);
  const Rect at = clock->Bounds();
  const Rect view = with.View().ClientRect();
  EXPECT_EQ(Intersection(at, view), at) << "inside the view, so never over the panel";
  EXPECT_TRUE(Intersection(at, with.View().Banner()->Bounds()).IsEmpty());
  const Point centre{view.Width() / 2, view.Height() / 2};
  EXPECT_FALSE(centre.x >= at.left && centre.x < at.right && centre.y >= at.top &&
               centre.y < at.bottom);
  EXPECT_GT(at.left, centre.x);
  EXPECT_GT(at.top, centre.y);

  EXPECT_EQ(with.ViewPaints(), without.ViewPaints());
  const Bitmap& a = with.View().Surface();
  const Bitmap& b = without.View().Surface();
  ASSERT_EQ(a.Width(), b.Width());
  int differing = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(x >= at.left && x < at.right && y >= at.top && y < at.bottom))
        differing += a.PixelAt(x, y) != b.PixelAt(x, y);
  EXPECT_EQ(differing, 0);
  // Drawn as the banner is: black text on white.
  bool black = false;
  for (int y = 1; y + 1 < clock->Height(); ++y)
    for (int x = 1; x + 1 < clock->Width(); ++x)
      black = black || clock->Surface().PixelAt(x, y) == Colour::Rgb(0, 0, 0);
  EXPECT_TRUE(black);
  EXPECT_EQ(clock->Surface().PixelAt(clock->Width() - 2, 1), Colour::Rgb(255, 255, 255));
}

// Every way the program ends abandons a solve under way, as the last solve and through the
// outcome the windows see (the clock stops); none records a solve that was not under way.
TEST(SolveClock, TheProgramsEndAbandonsASolveUnderWay) {
  enum class Way { ExitItem, ExitRefused, CloseBox, FromOutside, Abrupt };
  struct Case {
    const char* name;
    Way way;
    bool solving;
    bool abandoned;  // the last solve afterwards; false: none
  };
  const Case cases[] = {
      {"File > Exit", Way::ExitItem, true, true},
      {"File > Exit, no solve", Way::ExitItem, false, false},
      {"File > Exit, refused", Way::ExitRefused, true, false},
      {"the close box", Way::CloseBox, true, true},
      {"the close box, no solve", Way::CloseBox, false, false},
      {"ended from outside", Way::FromOutside, true, true},
      {"ended from outside, no solve", Way::FromOutside, false, false},
      {"the display gone", Way::Abrupt, true, true},
      {"the display gone, no solve", Way::Abrupt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p(kClockOn);
    p.Run();
    LoadScramble(p);
    if (c.solving) Turn(p, InverseMove(4));
    p.host.AdvanceClockAndRun(2000);
    bool clockStopped = false;
    switch (c.way) {
      case Way::ExitItem:
      case Way::ExitRefused:
        if (c.way == Way::ExitRefused) p.host.answers.push_back({Answer::Cancel});
        ASSERT_TRUE(p.host.ChooseMenuItem(kExitCommand));
        p.Run();
        break;
      case Way::CloseBox:
        p.app->Frame().Post(WM_CLOSE);
        p.Run();
        break;
      case Way::FromOutside:
        p.app->EndFromOutside();
        p.Run();
        p.app->DestroyTopWindow();  // as the run does once its loop ends
        break;
      case Way::Abrupt:
        p.app->SaveSettingsAtAbruptEnd();
        clockStopped = p.View().Clock() != nullptr && !p.View().Clock()->Ticking();
        break;
    }
    const std::optional<SolveRecord>& last = p.Game().LastSolve();
    EXPECT_EQ(last.has_value(), c.abandoned);
    if (last) {
      EXPECT_TRUE(last->abandoned);
      EXPECT_EQ(last->turns.size(), 1u);
    }
    EXPECT_EQ(p.Game().SolveRunning(), c.way == Way::ExitRefused);
    if (c.way == Way::Abrupt && c.solving) {
      EXPECT_TRUE(clockStopped);
    }
  }
}

}  // namespace
}  // namespace quivane
