// The banner at the end of a solve: shown only with the option on and only when a solve ends,
// with the solve's turns and its time on the host's clock (paused time left out), gone at the
// next turn or change of the whole cube, and leaving the cube view's own paints alone.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "tests/support/headless_program.h"
#include "view/solved_banner.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr std::string_view kMoveKeys = "QWERTYUIOASDFGHJKLZXCVBN";

void Settle(HeadlessProgram& p) {
  p.host.AdvanceClockAndRun(3000);
}

// The key that turns `move`, and its turn let end.
void Turn(HeadlessProgram& p, int move) {
  p.Key(kMoveKeys[static_cast<std::size_t>(move)]);
  Settle(p);
}

// A pattern file two quarter turns from solved: moves 0 then 4.
void LoadScramble(HeadlessProgram& p) {
  CubeModel scrambled;
  scrambled.TurnAtOnce(0);
  scrambled.TurnAtOnce(4);
  p.SetGrid(scrambled.Sticker(), false);
  p.Run();
}

// Solved by keys: 1:01.23 of turning after a wait before the first turn, which does not count.
void SolveByKeys(HeadlessProgram& p) {
  LoadScramble(p);
  p.host.AdvanceClock(5000);
  Turn(p, InverseMove(4));
  p.host.AdvanceClock(61234 - 3000);
  Turn(p, InverseMove(0));
}

std::vector<std::string> Shown(HeadlessProgram& p) {
  const SolvedBanner* banner = p.View().Banner();
  return banner ? banner->Lines() : std::vector<std::string>{};
}

TEST(SolvedBanner, ShownAtTheEndOfASolveOnlyWithTheOptionOn) {
  struct Case {
    const char* name;
    const char* settings;
    std::function<void(HeadlessProgram&)> act;
    std::vector<std::string> lines;  // none: no banner
  };
  const Case cases[] = {
      {"on, solved by keys",
       "[QUIVANE]\nbanner=1\n",
       SolveByKeys,
       {"完成", "手数 2", "時間 1:01.23"}},
      {"on, in English",
       "[QUIVANE]\nbanner=1\nlanguage=en\n",
       SolveByKeys,
       {"Solved", "Turns: 2", "Time: 1:01.23"}},
      {"off", "[QUIVANE]\nbanner=0\n", SolveByKeys, {}},
      {"never chosen", "", SolveByKeys, {}},
      {"on, paused for 10 s during the solve",
       "[QUIVANE]\nbanner=1\n",
       [](HeadlessProgram& p) {
         LoadScramble(p);
         Turn(p, InverseMove(4));
         p.Key('p');
         p.Run();
         p.host.AdvanceClock(10000);
         p.Key('p');
         p.Run();
         p.host.AdvanceClock(1500);
         Turn(p, InverseMove(0));
       },
       {"完成", "手数 2", "時間 0:04.50"}},
      {"on, an undo counts as a turn",
       "[QUIVANE]\nbanner=1\n",
       [](HeadlessProgram& p) {
         LoadScramble(p);
         Turn(p, InverseMove(4));
         Turn(p, 7);
         p.host.PressKey(p.View(), 'Z', KeyModifiers::Control);
         Settle(p);
         Turn(p, InverseMove(0));
       },
       {"完成", "手数 4", "時間 0:09.00"}},
      {"on, solved by a function button",
       "[QUIVANE]\nbanner=1\n",
       [](HeadlessProgram& p) {
         LoadScramble(p);
         Turn(p, InverseMove(4));
         p.FillSlot(3, {InverseMove(0)});
         p.Ask(request::PlayFunction{3});
         Settle(p);
       },
       {"完成", "手数 1", "時間 0:03.00", "（補助あり）"}},
      {"on, a turn and back from the solved cube",
       "[QUIVANE]\nbanner=1\n",
       [](HeadlessProgram& p) {
         Turn(p, 0);
         Turn(p, InverseMove(0));
       },
       {}},
      {"on, a shuffle undone",
       "[QUIVANE]\nbanner=1\n",
       [](HeadlessProgram& p) {
         p.Shuffle(3);
         p.host.PressKey(p.View(), 'Z', KeyModifiers::Control);
         Settle(p);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p(c.settings);
    p.Run();
    c.act(p);
    p.Run();
    EXPECT_EQ(Shown(p), c.lines);
  }
}

TEST(SolvedBanner, TheTimeIsMinutesSecondsAndHundredths) {
  struct Case {
    std::int64_t ms;
    const char* text;
  };
  const Case cases[] = {
      {0, "0:00.00"},     {9, "0:00.00"},     {10, "0:00.01"}, {59999, "0:59.99"},
      {60000, "1:00.00"}, {61234, "1:01.23"}, {-5, "0:00.00"}, {6000000, "100:00.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(SolveTimeText(c.ms), c.text) << c.ms;
}

// It stays while the player looks closer or pauses, and goes with the next turn or change of
// the whole cube, or when the option is switched off.
TEST(SolvedBanner, GoesAtTheNextTurnOrChangeOfTheWholeCube) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> act;
    bool stays;
  };
  const Case cases[] = {
      {"nothing", [](HeadlessProgram&) {}, true},
      {"Up", [](HeadlessProgram& p) { p.host.PressKey(p.View(), VK_UP); }, true},
      {"pause", [](HeadlessProgram& p) { p.Key('p'); }, true},
      {"a key that turns nothing", [](HeadlessProgram& p) { p.Key('m'); }, true},
      {"a key turn", [](HeadlessProgram& p) { p.Key('q'); }, false},
      {"a move button",
       [](HeadlessProgram& p) {
         p.Ask(request::PlayerTurn{3, TurnSource::MoveButton});
       },
       false},
      {"a function button",
       [](HeadlessProgram& p) {
         p.FillSlot(2, {1, 2});
         p.Ask(request::PlayFunction{2});
       },
       false},
      {"Reset", [](HeadlessProgram& p) { p.app->Main().Post(WM_COMMAND, kResetCommand); }, false},
      {"Shuffle", [](HeadlessProgram& p) { p.app->Main().Post(WM_COMMAND, kShuffleCommand); },
       false},
      {"Ctrl+Z", [](HeadlessProgram& p) { p.host.PressKey(p.View(), 'Z', KeyModifiers::Control); },
       false},
      {"the option switched off",
       [](HeadlessProgram& p) { p.app->Main().Post(WM_COMMAND, kBannerCommand); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p("[QUIVANE]\nbanner=1\n");
    p.Run();
    SolveByKeys(p);
    p.Run();
    ASSERT_NE(p.View().Banner(), nullptr);
    c.act(p);
    // Gone as the turn starts, not when it ends.
    for (int step = 0; step < 3; ++step) p.app->PumpStep();
    EXPECT_EQ(p.View().Banner() != nullptr, c.stays) << "at once";
    Settle(p);
    EXPECT_EQ(p.View().Banner() != nullptr, c.stays) << "afterwards";
  }
}

// The same solve with the banner and without: the view paints as often and its picture is the
// same outside the banner, and once it stands nothing paints again, however long it stands.
TEST(SolvedBanner, LeavesTheViewsPaintsAloneAndWakesNothing) {
  HeadlessProgram with("[QUIVANE]\nbanner=1\n");
  HeadlessProgram without("[QUIVANE]\nbanner=0\n");
  for (HeadlessProgram* p : {&with, &without}) {
    p->Run();
    SolveByKeys(*p);
    p->Run();
  }
  const SolvedBanner* banner = with.View().Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(with.ViewPaints(), without.ViewPaints());
  const Rect covered = banner->Bounds();
  const Bitmap& a = with.View().Surface();
  const Bitmap& b = without.View().Surface();
  ASSERT_EQ(a.Width(), b.Width());
  const auto under = [&](int x, int y) {
    return x >= covered.left && x < covered.right && y >= covered.top && y < covered.bottom;
  };
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!under(x, y) && a.PixelAt(x, y) != b.PixelAt(x, y)) {
        ADD_FAILURE() << "the view's picture differs at " << x << ", " << y;
        y = a.Height();
        break;
      }
  // Drawn: black text on white.
  EXPECT_EQ(with.host.presents[const_cast<SolvedBanner*>(banner)], 1);
  bool black = false;
  for (int y = 1; y + 1 < banner->Height(); ++y)
    for (int x = 1; x + 1 < banner->Width(); ++x)
      black = black || banner->Surface().PixelAt(x, y) == Colour::Rgb(0, 0, 0);
  EXPECT_TRUE(black);

  const int viewPaints = with.ViewPaints();
  with.host.AdvanceClockAndRun(60000);
  EXPECT_EQ(with.ViewPaints(), viewPaints);
  EXPECT_EQ(with.host.presents[const_cast<SolvedBanner*>(banner)], 1);
}

}  // namespace
}  // namespace quivane
