// The record button and the 15 function buttons: recording the player's turns, registering
// them into a slot, and playing a slot back. The boxes here do not pause the view: a turn under
// way goes on while they are open.

#include "mainwin/confirmation.h"
#include "mainwin/panel.h"
#include "platform/application.h"
#include "platform/translatable.h"

namespace quivane {

using namespace platform;

namespace {

constexpr std::string_view kRecordingStarted =
    QUIVANE_TEXT("Quivane",
                 "回転操作を最大３０手を記録します。\n"
                 "回転操作終了後、１５個あるファンクションのうち\n"
                 "どれかをクリックするとそのファンクションにその\n"
                 "分が憶え込まされます。");
constexpr std::string_view kAbandonQuestion = QUIVANE_TEXT("Quivane", "記録途中で破棄します。");
constexpr std::string_view kOverwriteQuestion =
    QUIVANE_TEXT("Quivane", "すでに登録されています。\n上書きしてもいいですか。");
constexpr std::string_view kRegistered = QUIVANE_TEXT("Quivane", "ファンクションに登録しました");

}  // namespace

// The button shows pressed once the note about recording is closed. The cube view is painted
// again however the question about abandoning was answered.
void Panel::PressRecordButton() {
  if (game_.Refuses(request::StartRecording{})) return;
  if (!game_.State().Recorder.Recording) {
    const Outcome started = game_.Apply(request::StartRecording{});
    TellIfConfirming(main_, options_, kRecordingStarted);
    Show(started);
  } else if (Confirmed(main_, options_, kAbandonQuestion, Buttons::YesNo, Answer::Yes)) {
    Show(game_.Apply(request::AbandonRecording{}));
  } else {
    view_.Invalidate(false);
  }
}

void Panel::PressFunctionButton(int slot) {
  if (game_.State().Recorder.Recording)
    RegisterRecording(slot);
  else
    Show(game_.Apply(request::PlayFunction{slot}));
}

// Overwriting a slot that holds moves is always asked about, whatever the confirmation setting.
void Panel::RegisterRecording(int slot) {
  const request::RegisterRecording registering{slot};
  if (game_.Refuses(registering)) return;
  if (!game_.State().List.SlotEmpty(slot) &&
      main_.App().MessageBox(&main_, kOverwriteQuestion, Buttons::YesNo) != Answer::Yes)
    return;
  Show(game_.Apply(registering));
  TellIfConfirming(main_, options_, kRegistered);
}

}  // namespace quivane
