// The record button and the function buttons in the running program: recording the player's
// turns, registering them into a slot, and playing a slot back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwin/commands.h"
#include "tests/support/file_bytes.h"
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
    // Not the default file's slots: a file that fills none, opened as a player would.
    testing::WriteFileBytes(p.folder / "empty.FUN", "[version]\r\n1.10\r\n[function]\r\n");
    p.host.fileAnswers.push_back({p.folder / "empty.FUN"});
    p.host.ChooseMenuItem(kOpenFunctionsCommand);
    p.Run();
  }

  // A press and release, posted; nothing runs yet.
  void PostClick(const Rect& r) {
    p.app->Main().Post(WM_LBUTTONDOWN, 0,
                       PackPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    p.app->Main().Post(WM_LBUTTONUP);
  }
  void Click(const Rect& r) {
    PostClick(r);
    p.Run();
  }
  // The press and the release handled, and nothing after them.
  void Press(const Rect& r) {
    PostClick(r);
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
  // Fills an empty slot as a player does: the record button, the move buttons, the slot's button.
  void Record(int slot, std::initializer_list<int> moves) {
    ClickRecord();
    for (int move : moves) ClickMove(move);
    ClickFunction(slot);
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

// The first and the last slot of the table register, play with their button pressed and are
// released alike.
TEST_F(FunctionButtons, TheFirstAndLastSlotsRecordAndPlay) {
  CubeModel expected;
  for (const int slot : {0, kFunctionSlotCount - 1}) {
    SCOPED_TRACE(slot);
    const Rect& button = p.Layout().FunctionButtons[slot];
    Record(slot, {2, 19});
    EXPECT_EQ(Slot(slot), ListOf({2, 19}));
    EXPECT_TRUE(Shows(button, "Btn0"));
    PostClick(button);
    p.app->PumpStep();
    EXPECT_TRUE(Game().List.ListPlaying());
    EXPECT_TRUE(Shows(button, "Btn"));
    p.Run();
    EXPECT_TRUE(Shows(button, "Btn0"));
    for (int i = 0; i < 2; ++i) {  // recorded, then played
      expected.TurnAtOnce(2);
      expected.TurnAtOnce(19);
    }
    EXPECT_EQ(p.Cube().Sticker(), expected.Sticker());
  }
}

// A reset while a slot plays stops it; the reset gives every function button the look of its
// slot, so the one that was playing stands up again.
TEST_F(FunctionButtons, AResetDuringPlaybackReleasesTheButton) {
  Record(kFunctionSlotCount - 1, {3, 4, 5});
  Record(0, {6});
  PostClick(p.Layout().FunctionButtons[kFunctionSlotCount - 1]);
  p.app->PumpStep();
  ASSERT_TRUE(Game().List.ListPlaying());
  Click(p.Layout().ResetButton);  // no question: the reset follows the turn's next tick
  EXPECT_FALSE(Game().List.ListPlaying());
  EXPECT_EQ(p.Cube(), CubeModel());
  for (int i = 0; i < kFunctionSlotCount; ++i)
    EXPECT_TRUE(Shows(p.Layout().FunctionButtons[i],
                      i == 0 || i == kFunctionSlotCount - 1 ? "Btn0" : "Func0"))
        << i;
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

// While a slot plays the record button does not respond: no recording starts, nothing is said,
// and later turns from the move buttons leave the record meter empty.
TEST_F(FunctionButtonsWithQuestions, TheRecordButtonIsDeafWhileASlotPlays) {
  Record(4, {0, 13, 20});
  ASSERT_EQ(Slot(4), ListOf({0, 13, 20}));
  p.host.boxesShown.clear();
  PostClick(p.Layout().FunctionButtons[4]);
  p.app->PumpStep();
  ASSERT_TRUE(Game().List.ListPlaying());
  ClickRecord();
  EXPECT_FALSE(Game().List.ListPlaying()) << "played to its end";
  EXPECT_TRUE(p.host.boxesShown.empty()) << p.host.boxesShown[0].text;
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn0"));
  EXPECT_TRUE(Shows(p.Layout().FunctionButtons[4], "Btn0"));
  ClickMove(5);
  EXPECT_EQ(RecordMeterBlue(), 0);
  EXPECT_EQ(Game().Recorder.RecordCount, 0);
}

TEST_F(FunctionButtonsWithQuestions, AResetEndsRecordingWithoutAQuestion) {
  ClickRecord();
  ClickMove(6);
  ASSERT_GT(RecordMeterBlue(), 0);
  p.host.boxesShown.clear();
  p.host.answers.push_back({Answer::Ok});  // the reset's own question
  p.app->Main().Post(WM_COMMAND, kResetCommand);
  p.Run();
  ASSERT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_EQ(p.host.boxesShown[0].text, "本当にリセットしますか。");
  EXPECT_EQ(Game().Recorder.Recording, 0);
  EXPECT_EQ(Game().Recorder.RecordCount, 0);
  EXPECT_TRUE(Shows(p.Layout().RecordButton, "Btn0"));
  EXPECT_EQ(RecordMeterBlue(), 0);
  ClickFunction(1);
  EXPECT_FALSE(Game().List.ListPlaying()) << "nothing was registered";
}

}  // namespace
}  // namespace quivane
