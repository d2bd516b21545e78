// Shuffle, Auto and Demo in the running program: chosen from the menu, played through the cube
// view's paints and notices, and shown on the panel.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "automation/solver.h"
#include "mainwin/commands.h"
#include "tests/support/geometry_oracle.h"
#include "tests/support/headless_program.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/scramble.h"
#include "view/notices.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr const char* kFastNoQuestions = "[QUIVANE]\npit=5\ndialog=0\n";

class AutomaticPlayTest : public ::testing::Test {
 protected:
  explicit AutomaticPlayTest(const std::string& settings = kFastNoQuestions) : p(settings) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});
    p.Run();
    p.app->onDelivery = [this](const Delivery& d) {
      turnsDone += d.message.id == WM_TURN_DONE;
      solverStepsAfterABox += !p.host.boxesShown.empty() && d.message.id == WM_SOLVER_STEP;
    };
  }

  void Choose(unsigned command) { ASSERT_TRUE(p.host.ChooseMenuItem(command)); }
  const GameState& Game() { return p.State(); }
  const CubeModel& Cube() { return p.Cube(); }
  // Pumps until `done` holds; false if the program went idle first.
  template <typename Done>
  bool PumpUntil(Done done) {
    while (!done())
      if (!p.app->PumpStep()) return false;
    return true;
  }

  // Blue pixels along the middle row of the solver meter on the main window.
  int MeterBlue() {
    const Rect& r = p.Layout().SolverMeter;
    const int y = (r.top + r.bottom) / 2;
    int blue = 0;
    for (int x = r.left; x <= r.right; ++x)
      blue += p.app->Main().Surface().PixelAt(x, y) == Colour::Rgb(0, 0, 255);
    return blue;
  }
  // What a meter filled to step / total shows: the bar reaches left + width / total * step,
  // truncated, and its one-pixel frame takes a pixel at either end.
  int BlueFor(int step, int total) {
    const Rect& r = p.Layout().SolverMeter;
    const int reach = static_cast<int>(static_cast<double>(r.right - r.left) / total * step);
    return reach - 2;
  }

  // What the pump has handed out; kept above the program, which goes first.
  int turnsDone = 0;
  int solverStepsAfterABox = 0;
  HeadlessProgram p;
};

TEST_F(AutomaticPlayTest, AutoOnTheSolvedCubeSpinsItTwentyEightTimesAndEndsQuietly) {
  Choose(kAutoCommand);
  p.Run();
  EXPECT_EQ(turnsDone, 28);
  EXPECT_TRUE(IsSolved(Cube()));
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_FALSE(Game().Auto.AutoMode);
  EXPECT_FALSE(Game().Auto.SolverActive);
  EXPECT_EQ(MeterBlue(), 0);
}

// After the step of state 3 the meter shows the state just entered, 4 of 62, and grows from
// there; the end of the run clears it.
TEST_F(AutomaticPlayTest, SolverMeterShowsTheStateJustEntered) {
  p.Shuffle(7u);
  Choose(kAutoCommand);
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 4; }));
  EXPECT_EQ(MeterBlue(), BlueFor(4, 62));
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 40; }));
  EXPECT_EQ(MeterBlue(), BlueFor(40, 62));
  p.Run();
  EXPECT_TRUE(IsSolved(Cube()));
  EXPECT_EQ(MeterBlue(), 0);
}

// A cube no turns can reach: the malfunction message once, word for word, and automatic mode over.
// A state that finds no move leaves the meter standing; a run that reaches its end clears it
// before the message.
TEST_F(AutomaticPlayTest, ImpossibleCubesGiveTheMalfunctionOnce) {
  for (const testing::ImpossibleChange& c : testing::kImpossibleChanges) {
    SCOPED_TRACE(c.name);
    p.host.boxesShown.clear();
    CubeModel impossible = testing::Scrambled(11);
    testing::MakeImpossible(impossible, c);
    p.SetGrid(impossible.Sticker());
    solverStepsAfterABox = 0;
    p.host.answers.push_back({Answer::Ok});
    Choose(kAutoCommand);
    p.Run();
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_EQ(box.text, kMalfunctionMessage);
    EXPECT_EQ(box.caption, "Quivane");
    EXPECT_EQ(box.icon, Icon::Stop);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.owner, &p.app->Main());
    EXPECT_EQ(solverStepsAfterABox, 0);
    EXPECT_FALSE(Game().Auto.AutoMode);
    EXPECT_FALSE(Game().Auto.SolverActive);
    EXPECT_FALSE(Game().List.ListPlaying());
    const int step = Game().Auto.StepNo;
    EXPECT_EQ(MeterBlue(), step == 0 ? 0 : BlueFor(step, 62)) << "stopped at state " << step;
  }
}

// The malfunction box lets other messages run. A reset handled while it is open is the last
// word: nothing of the failed step is drawn or set after it, and a run started from the box
// after the reset plays to its end.
TEST_F(AutomaticPlayTest, ResetWhileTheMalfunctionBoxIsOpenWins) {
  for (bool autoAgain : {false, true}) {
    SCOPED_TRACE(autoAgain ? "then Auto again" : "reset alone");
    p.host.boxesShown.clear();
    // A pattern whose top centre shows colour 0: the solver's first step finds no move.
    StickerGrid grid = CubeModel().Sticker();
    grid[4][4] = 0;
    p.SetGrid(grid, false);
    Choose(kAutoCommand);
    // Posted as the failing step is handed out, so they wait in the queue when its box opens.
    p.app->onDelivery = [&](const Delivery& d) {
      turnsDone += d.message.id == WM_TURN_DONE;
      if (d.message.id != WM_SOLVER_STEP || !p.host.boxesShown.empty()) return;
      p.app->Main().Post(WM_COMMAND, kResetCommand);
      if (autoAgain) p.app->Main().Post(WM_COMMAND, kAutoCommand);
    };
    p.host.answers.push_back({Answer::Ok, autoAgain ? 2 : 1});
    turnsDone = 0;
    p.Run();
    p.app->onDelivery = nullptr;
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    EXPECT_EQ(p.host.boxesShown[0].text, kMalfunctionMessage);
    EXPECT_EQ(turnsDone, autoAgain ? 28 : 0);
    EXPECT_EQ(Game().Auto.StepNo, 0);
    EXPECT_EQ(MeterBlue(), 0);
    EXPECT_FALSE(Game().Auto.AutoMode);
    EXPECT_FALSE(Game().Auto.SolverActive);
  }
}

// A step the cube view asked for before a reset ended the run starts nothing.
TEST_F(AutomaticPlayTest, AStepLeftOverFromAnEndedRunDoesNothing) {
  p.Shuffle(2u);
  const CubeModel scrambled = Cube();
  for (unsigned step : {WM_SOLVER_STEP, WM_DEMO_STEP}) {
    p.app->Main().Post(step);
    p.Run();
    EXPECT_EQ(Cube(), scrambled);
    EXPECT_FALSE(Game().Auto.AutoMode);
    EXPECT_FALSE(Game().List.ListPlaying());
  }
}

// Auto chosen while a single turn animates: the end of that turn brings the first step.
TEST_F(AutomaticPlayTest, AutoDuringATurnStartsWhenTheTurnEnds) {
  p.Key('q');
  p.app->PumpStep();
  ASSERT_TRUE(Game().Turn.TurnAnimating());
  Choose(kAutoCommand);
  p.Run();
  EXPECT_TRUE(IsSolved(Cube()));
  EXPECT_FALSE(Game().Auto.AutoMode);
  EXPECT_TRUE(p.host.boxesShown.empty());
}

TEST_F(AutomaticPlayTest, ShufflesDifferEachTimeAndAreMadeAtOnce) {
  Choose(kShuffleCommand);
  p.Run();
  const CubeModel first = Cube();
  EXPECT_FALSE(IsSolved(first));
  EXPECT_EQ(testing::CheckInvariants(first), "");
  Choose(kShuffleCommand);
  p.Run();
  EXPECT_NE(Cube().Sticker(), first.Sticker());
  EXPECT_FALSE(Game().Turn.TurnAnimating()) << "not animated";
  EXPECT_FALSE(Game().List.ListPlaying());
  // The sticker map follows the shuffled cube.
  const Rect cell = p.Layout().StickerMap[0][0];
  const ColourTriple c = kDefaultFaceColours[Cube().GetSticker(0, 0)];
  EXPECT_EQ(p.app->Main().Surface().PixelAt(cell.left + 3, cell.top + 3),
            Colour::Rgb(c.r, c.g, c.b));
}

// Shuffle and Demo change the whole cube, so they wait for a turn or a list still under way.
// A reset meanwhile drops them, and so does automatic play started meanwhile, which then has
// the cube.
TEST_F(AutomaticPlayTest, ShuffleAndDemoWaitForTheCubeToStandStill) {
  CubeModel turned;
  turned.TurnAtOnce(0);
  const auto turnThen = [&](unsigned command) {
    p.Key('q');
    p.app->PumpStep();
    Choose(command);
  };
  const auto turnEnded = [&] {
    return PumpUntil([&] { return !Game().Turn.TurnAnimating(); }) && p.app->PumpStep();
  };
  for (unsigned command : {kShuffleCommand, kDemoCommand}) {
    SCOPED_TRACE(command);
    turnThen(command);
    p.app->PumpStep();  // the command
    EXPECT_EQ(Cube().Sticker(), CubeModel().Sticker()) << "nothing changes under the turn";
    EXPECT_FALSE(Game().Auto.AutoMode);
    ASSERT_TRUE(turnEnded());
    EXPECT_NE(Cube().Sticker(), turned.Sticker()) << "carried out once the turn was committed";
    EXPECT_EQ(Game().Auto.AutoMode, command == kDemoCommand);
    Choose(kResetCommand);
    p.Run();

    turnThen(command);
    Choose(kResetCommand);
    p.Run();
    p.Key('q');
    p.Run();
    EXPECT_EQ(Cube(), turned) << "the reset dropped the waiting command";
    EXPECT_FALSE(Game().Auto.AutoMode);
    Choose(kResetCommand);
    p.Run();

    turnThen(command);
    Choose(kAutoCommand);
    ASSERT_TRUE(turnEnded());
    EXPECT_EQ(Cube().Sticker(), turned.Sticker()) << "the solver's cube, as the turn left it";
    p.Run();
    EXPECT_EQ(Cube().Sticker(), CubeModel().Sticker());
    EXPECT_FALSE(Game().Auto.AutoMode);
  }
}

class AutomaticPlayWithQuestions : public AutomaticPlayTest {
 protected:
  AutomaticPlayWithQuestions() : AutomaticPlayTest("[QUIVANE]\npit=5\n") {}
};

TEST_F(AutomaticPlayWithQuestions, EachCommandAsksAndCancelLeavesTheCube) {
  struct Case {
    unsigned command;
    const char* question;
  };
  const Case cases[] = {
      {kShuffleCommand, "本当にバラバラにしてもいいですね。"},
      {kAutoCommand, "自動解法ルーチンを起動します。"},
      {kDemoCommand, "デモンストレーションを開始します。"},
  };
  p.Shuffle(5u);
  const CubeModel scrambled = Cube();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    p.host.boxesShown.clear();
    p.host.answers.push_back({Answer::Cancel});
    Choose(c.command);
    p.Run();
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    const MessageBoxRequest& box = p.host.boxesShown[0];
    EXPECT_EQ(box.text, c.question);
    EXPECT_EQ(box.caption, "Quivane");
    EXPECT_EQ(box.buttons, Buttons::OkCancel);
    EXPECT_EQ(box.icon, Icon::None);
    EXPECT_EQ(box.owner, &p.app->Main());
    EXPECT_EQ(Cube(), scrambled);
    EXPECT_FALSE(Game().Auto.AutoMode);
  }
  p.host.answers.push_back({Answer::Ok});
  Choose(kShuffleCommand);
  p.Run();
  EXPECT_NE(Cube().Sticker(), scrambled.Sticker());
}

// The demonstration starts from the solved cube whatever it showed, goes round its cycle back
// to the start, and only a reset ends it.
TEST_F(AutomaticPlayTest, DemoCyclesFromTheSolvedCubeUntilAReset) {
  p.Shuffle(9u);
  Choose(kDemoCommand);
  p.app->PumpStep();
  EXPECT_EQ(Cube(), CubeModel()) << "solved before the first pattern";
  EXPECT_TRUE(Game().Auto.AutoMode);
  EXPECT_EQ(Game().Auto.StepTotal, 36);

  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 23 && Game().List.ListPlaying(); }));
  EXPECT_EQ(MeterBlue(), BlueFor(23, 36)) << "after step 21's text";
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 24; }));
  EXPECT_EQ(MeterBlue(), BlueFor(24, 36));

  // The cycle's last text, then the cube as at the start when the next cycle's first step comes.
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 0; }));
  EXPECT_EQ(MeterBlue(), 0) << "cleared at the end of the cycle";
  ASSERT_TRUE(PumpUntil([&] { return !Game().List.ListPlaying(); }));
  EXPECT_EQ(Cube().Sticker(), CubeModel().Sticker());
  EXPECT_EQ(Cube().BodyAt(), CubeModel().BodyAt());
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 1; })) << "and the show goes on";

  Choose(kResetCommand);
  p.Run();
  EXPECT_EQ(Cube(), CubeModel());
  EXPECT_FALSE(Game().Auto.AutoMode);
  EXPECT_EQ(Game().Auto.StepNo, 0);
  EXPECT_EQ(MeterBlue(), 0);
}

// While the show runs, none of these touch it: the commands, the turn keys, a zone and a move
// button. The program is paused so the cube stands where it was; all asking is on, so a
// command that acted would show its question.
TEST_F(AutomaticPlayWithQuestions, NothingButAResetReachesTheDemonstration) {
  p.host.answers.push_back({Answer::Ok});
  Choose(kDemoCommand);
  ASSERT_TRUE(PumpUntil([&] { return Game().Auto.StepNo == 3 && Game().List.PlayPos == 4; }));
  p.Key('p');
  p.Run();
  const CubeModel cube = Cube();
  const GameState before = Game();
  p.host.boxesShown.clear();
  for (unsigned command : {kAutoCommand, kDemoCommand, kShuffleCommand}) Choose(command);
  for (char key : {'q', 'w', 'e', 'a'}) p.Key(key);
  p.View().Post(WM_LBUTTONDOWN, 0, PackPoint(215, 65));       // zone 0
  p.app->Main().Post(WM_LBUTTONDOWN, 0, PackPoint(50, 370));  // move button 0
  p.app->Main().Post(WM_LBUTTONUP);
  p.Run();
  EXPECT_TRUE(p.host.boxesShown.empty());
  EXPECT_EQ(Cube(), cube);
  EXPECT_EQ(Game().Turn.CurMove, before.Turn.CurMove);
  EXPECT_EQ(Game().Turn.TicksLeft, before.Turn.TicksLeft);
  EXPECT_EQ(Game().List.PlayPos, before.List.PlayPos);
  EXPECT_EQ(Game().List.MoveLists, before.List.MoveLists);
  EXPECT_EQ(Game().Auto.StepNo, 3);
}

// A reset confirmed during the last turn of a list waits for that turn's next tick, which
// commits it; the reset then wins over the step the list's end brought.
TEST_F(AutomaticPlayTest, ResetDuringTheLastTurnOfAListIsCarriedOutAtItsCommit) {
  Choose(kDemoCommand);
  ASSERT_TRUE(PumpUntil([&] {
    const ListPlayer& list = Game().List;
    return list.ListPlaying() && list.MoveLists[list.PlaySlot][list.PlayPos + 1] < 0 &&
           Game().Turn.TicksLeft == 1;
  }));
  Choose(kResetCommand);
  ASSERT_TRUE(PumpUntil([&] { return Game().Turn.ResetPending; }));
  EXPECT_EQ(Game().Turn.TicksLeft, 1) << "confirmed during the last tick";
  p.Run();
  EXPECT_EQ(Cube(), CubeModel());
  EXPECT_FALSE(Game().Auto.AutoMode);
  EXPECT_FALSE(Game().List.ListPlaying());
  EXPECT_EQ(MeterBlue(), 0);
}

// The whole program solves what it is given, through its messages and paints, at three paints
// a quarter turn. The solver's own long run is the game's test with a null display; here a few
// cubes show the windows carry it out as well.
TEST(AutomaticPlaySoak, AutoSolvesRandomCubesOnScreen) {
  constexpr int kRuns = 8;
  HeadlessProgram p(kFastNoQuestions);
  p.app->Frame().MoveWindow({0, 0, 200, 150});  // small pictures: the test is about the play
  p.Run();
  std::mt19937 random(20261221);
  for (int run = 0; run < kRuns; ++run) {
    p.Shuffle(DrawShuffle(random));
    ASSERT_TRUE(p.host.ChooseMenuItem(kAutoCommand));
    p.Run();
    ASSERT_TRUE(IsSolved(p.Cube())) << "run " << run;
    ASSERT_TRUE(p.host.boxesShown.empty()) << "run " << run;
    ASSERT_FALSE(p.State().Auto.AutoMode);
    ASSERT_EQ(p.State().Auto.StepNo, 0);
  }
}

}  // namespace
}  // namespace quivane
