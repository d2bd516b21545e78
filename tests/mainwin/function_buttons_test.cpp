// The record button and the function buttons in the running program: recording the player's
// turns, registering them into a slot, and playing a slot back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwin/commands.h"
#include "tests/support/headless_program.h"
#include "tests/support/panel_looks.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr std::string_view kRegistered = "ファンクションに登録しました";
constexpr std::string_view kOverwriteQuestion =
    "すでに登録されています。\n上書きしてもいいですか。";

class FunctionButtons : public ::testing::Test {
 protected:
  explicit FunctionButtons(const std::string& settings = "[QUIVANE]\npit=5\ndialog=0\n")
      : p(settings) {
    p.app->Frame().MoveWindow({0, 0, 640, 480});  // the design size: pixels are design units
    p.Run();
    p.EmptySlots();  // not the default file's
  }

  void Click(const Rect& r) {
    Press(r);
    p.Run();
  }
  // The press and the release handled, and nothing after them.
  void Press(const Rect& r) {
    p.app->Main().Post(WM_LBUTTONDOWN, 0,
                       PackPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    p.app->Main().Post(WM_LBUTTONUP);
    p.app->PumpStep();
    p.app->PumpStep();
  }
  void ClickRecord() { Click(p.Layout().RecordButton); }
  void ClickFunction(int i) { Click(p.Layout().FunctionButtons[i]); }
  void ClickMove(int move) { Click(p.Layout().MoveButtons[move]); }
  bool Shows(const Rect& r, const char* look) {
    return testing::ShowsLook(p.app->Main().Surface(), r, look);
  }
  // Blue pixels along the middle row of the record meter.
  int RecordMeterBlue() {
    const Rect& r = p.Layout().RecordMeter;
    int blue = 0;
    for (int x = r.left; x <= r.right; ++x)
      blue += p.app->Main().Surface().PixelAt(x, (r.top + r.bottom) / 2) == Colour::Rgb(0, 0, 255);
    return blue;
  }
  std::vector<int> Slot(int i) {
    const MoveList& list = Game().List.MoveLists[i];
    return {list.begin(), list.end()};
  }
  void Fill(int i, std::initializer_list<int> moves) { p.FillSlot(i, moves); }
  const GameState& Game() { return p.State(); }

  HeadlessProgram p;
};

std::vector<int> ListOf(std::initializer_list<int> moves) {
  std::vector<int> list(kMoveListLength, -1);
  std::copy(moves.begin(), moves.end(), list.begin());
  return list;
}

// The 31st turn is made but not recorded; turns from the move buttons show on the record meter
// at once, and it is full from the 30th on.
TEST_F(FunctionButtons, RecordingKeepsThirtyTurns) {
  ClickRecord();
  EXPECT_EQ(Game().Recorder.Recording, 1);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn"));
  for (int i = 0; i < 31; ++i) {
    ClickMove(i % 2 == 0 ? 3 : 12);
    if (i == 0) {
      EXPECT_GT(RecordMeterBlue(), 0);
    }
  }
  const Rect& meter = p.Layout().RecordMeter;
  EXPECT_EQ(Game().Recorder.RecordCount, 30);
  EXPECT_EQ(RecordMeterBlue(), meter.right - meter.left - 2) << "full";
  p.Key('q');  // a key turn is played but not recorded either
  p.Run();
  EXPECT_EQ(Game().Recorder.RecordCount, 30);
  EXPECT_EQ(Game().Turn.CurMove, 0);

  ClickFunction(2);
  std::vector<int> expected(kMoveListLength, -1);
  for (int i = 0; i < 30; ++i) expected[i] = i % 2 == 0 ? 3 : 12;
  EXPECT_EQ(Slot(2), expected);
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_EQ(Game().Recorder.FunctionsModified, 1);
  EXPECT_EQ(RecordMeterBlue(), 0);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn0"));
  EXPECT_TRUE(Shows(p.Layout().FunctionButtons[2], "Btn0"));
  EXPECT_TRUE(p.host.boxesShown.empty()) << "an empty slot is not asked about";
}

// A slot that holds moves is asked about whatever the confirmation setting; No keeps the
// recording going, Yes writes the new turns and clears the rest of the slot.
TEST_F(FunctionButtons, OverwritingASlotIsAlwaysAsked) {
  Fill(5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  const std::vector<int> before = Slot(5);
  ClickRecord();
  for (int move : {1, 2, 3, 4, 5}) ClickMove(move);

  p.host.answers.push_back({Answer::No});
  ClickFunction(5);
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, kOverwriteQuestion);
  EXPECT_EQ(p.host.boxesShown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(Slot(5), before);
  EXPECT_EQ(Game().Recorder.Recording, 1);
  EXPECT_EQ(Game().Recorder.RecordCount, 5);
  EXPECT_EQ(Game().Recorder.FunctionsModified, 0);

  p.host.answers.push_back({Answer::Yes});
  ClickFunction(5);
  EXPECT_EQ(Slot(5), ListOf({1, 2, 3, 4, 5}));
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_EQ(Game().Recorder.FunctionsModified, 1);
}

class FunctionButtonsWithQuestions : public FunctionButtons {
 protected:
  FunctionButtonsWithQuestions() : FunctionButtons("[QUIVANE]\npit=5\n") {}
};

// Recording started and registered at once keeps the slot as it was, and still says so.
TEST_F(FunctionButtonsWithQuestions, RegisteringNothingKeepsTheSlot) {
  ClickRecord();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text,
            "回転操作を最大３０手を記録します。\n回転操作終了後、１５個あるファンクションのうち\n"
            "どれかをクリックするとそのファンクションにその\n分が憶え込まされます。");
  EXPECT_EQ(p.host.boxesShown[0].buttons, Buttons::Ok);
  ClickFunction(7);
  ASSERT_EQ(p.host.boxesShown.size(), 2u);
  EXPECT_EQ(p.host.boxesShown[1].text, kRegistered);
  EXPECT_EQ(Slot(7), ListOf({}));
  EXPECT_TRUE(Shows(p.Layout().FunctionButtons[7], "Func0"));
  EXPECT_EQ(Game().Recorder.FunctionsModified, 1);
}

TEST_F(FunctionButtonsWithQuestions, AbandoningAsksAndNoKeepsRecording) {
  ClickRecord();
  ClickMove(4);
  p.host.boxesShown.clear();
  p.host.answers.push_back({Answer::No});
  ClickRecord();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "記録途中で破棄します。");
  EXPECT_EQ(p.host.boxesShown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(Game().Recorder.Recording, 1);
  EXPECT_EQ(Game().Recorder.RecordCount, 1);

  p.host.answers.push_back({Answer::Yes});
  ClickRecord();
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_EQ(Game().Recorder.RecordCount, 0);
  EXPECT_EQ(RecordMeterBlue(), 0);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn0"));
  EXPECT_EQ(Game().Recorder.FunctionsModified, 0);
}

// A slot plays turn by turn with its button pressed, and "1f", "1r" brings the cube back.
TEST_F(FunctionButtons, PlaybackTurnsTheSlotAndReleasesTheButton) {
  Fill(0, {0, 9});
  const CubeModel before = p.Cube();
  p.app->Main().Post(
      WM_LBUTTONDOWN, 0,
      PackPoint(p.Layout().FunctionButtons[0].left + 5, p.Layout().FunctionButtons[0].top + 5));
  p.app->PumpStep();
  EXPECT_TRUE(Shows(p.Layout().FunctionButtons[0], "Btn"));
  EXPECT_TRUE(Game().List.ListPlaying());
  EXPECT_EQ(Game().List.PlaySlot, 0);
  p.Run();
  EXPECT_TRUE(Shows(p.Layout().FunctionButtons[0], "Btn0"));
  EXPECT_EQ(p.Cube(), before);
  EXPECT_EQ(Slot(0), ListOf({0, 9})) << "playing never changes the slot";
  EXPECT_EQ(Game().Recorder.RecordCount, 0) << "played turns are not recorded";
}

// Neither a turn under way nor automatic play lets the function and record buttons act, and an
// empty slot plays nothing.
TEST_F(FunctionButtons, ButtonsWaitForNothing) {
  Fill(0, {2});
  p.Key('w');
  p.app->PumpStep();
  ClickFunction(0);
  EXPECT_EQ(Game().Turn.CurMove, 1) << "the slot did not start";
  p.Run();
  p.StartSolver();
  Press(p.Layout().FunctionButtons[0]);
  Press(p.Layout().RecordButton);
  EXPECT_FALSE(Game().List.ListPlaying());
  EXPECT_FALSE(Game().Recorder.Recording);
  p.Run();
  ASSERT_FALSE(Game().Auto.AutoMode);
  ClickFunction(3);
  EXPECT_FALSE(Game().Turn.TurnAnimating());
}

TEST_F(FunctionButtonsWithQuestions, AResetEndsRecordingWithoutAQuestion) {
  ClickRecord();
  ClickMove(6);
  p.host.boxesShown.clear();
  p.host.answers.push_back({Answer::Ok});  // the reset's own question
  p.app->Main().Post(WM_COMMAND, kResetCommand);
  p.Run();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "本当にリセットしますか。");
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_EQ(Game().Recorder.RecordCount, 0);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn0"));
  ClickFunction(1);
  EXPECT_FALSE(Game().List.ListPlaying()) << "nothing was registered";
}

}  // namespace
}  // namespace quivane
