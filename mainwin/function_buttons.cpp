// The record button and the 15 function buttons: recording the player's turns, registering
// them into a slot, and playing a slot back. The boxes here do not pause the view: a turn under
// way goes on while they are open.

#include "automation/macro_runner.h"
#include "mainwin/panel.h"
#include "platform/application.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kRecordingStarted =
    "回転操作を最大３０手を記録します。\n"
    "回転操作終了後、１５個あるファンクションのうち\n"
    "どれかをクリックするとそのファンクションにその\n"
    "分が憶え込まされます。";
constexpr std::string_view kAbandonQuestion = "記録途中で破棄します。";
constexpr std::string_view kOverwriteQuestion =
    "すでに登録されています。\n上書きしてもいいですか。";
constexpr std::string_view kRegistered = "ファンクションに登録しました";

}  // namespace

void Panel::PressRecordButton() {
  RecorderState& recorder = game_.Recorder;
  if (recorder.Recording == 0) {
    recorder.Recording = 1;
    if (options_.ConfirmDialogs != 0)
      main_.App().MessageBox(&main_, kRecordingStarted, Buttons::Ok);
    Button(game_.Layout.RecordButton, bitmaps_.Btn);
  } else {
    const bool abandon =
        options_.ConfirmDialogs == 0 ||
        main_.App().MessageBox(&main_, kAbandonQuestion, Buttons::YesNo) == Answer::Yes;
    if (abandon) {
      recorder.Abandon();
      RedrawRecordMeter();
      Button(game_.Layout.RecordButton, bitmaps_.Btn0);
    }
  }
  view_.Invalidate(false);
}

void Panel::PressFunctionButton(int slot) {
  if (game_.Recorder.Recording == 1)
    RegisterRecording(slot);
  else
    PlayFunction(slot);
}

// Overwriting a slot that holds moves is always asked about, whatever the confirmation setting.
void Panel::RegisterRecording(int slot) {
  MoveList& list = game_.List.MoveLists[slot];
  if (list[0] >= 0 &&
      main_.App().MessageBox(&main_, kOverwriteQuestion, Buttons::YesNo) != Answer::Yes)
    return;
  Button(game_.Layout.RecordButton, bitmaps_.Btn0);
  game_.Recorder.RegisterInto(list);
  Button(game_.Layout.FunctionButtons[slot], SlotLook(slot));
  RedrawRecordMeter();
  if (options_.ConfirmDialogs != 0) main_.App().MessageBox(&main_, kRegistered, Buttons::Ok);
}

// The button stays pressed until the list's end is reported.
void Panel::PlayFunction(int slot) {
  if (game_.List.MoveLists[slot][0] < 0 || game_.Turn.TicksLeft != 0) return;
  Button(game_.Layout.FunctionButtons[slot], bitmaps_.Btn);
  game_.List.PlaySlot = slot;
  StartList({game_, host_});
}

}  // namespace quivane
