#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr const char* kExitQuestion = "Quivaneを終了します。";
constexpr const char* kUnsavedQuestion =
    "ファンクションボタンが更新されています。\n本当に終了しますか。";

enum class Source { ExitItem, CloseBox };

void AskToClose(HeadlessProgram& p, Source source) {
  if (source == Source::ExitItem)
    ASSERT_TRUE(p.host.ChooseMenuItem(kExitCommand));
  else
    p.app->Frame().Post(WM_CLOSE);
  p.Run();
}

struct CloseCase {
  const char* name;
  int functionsModified;
  std::vector<Answer> answers;  // fewer than the boxes: the rest take their default button
  const char* settings;
  std::size_t boxes;
  bool ends;
};

void ExpectExitQuestion(const MessageBoxRequest& box, const Window& owner) {
  EXPECT_EQ(box.text, kExitQuestion);
  EXPECT_EQ(box.caption, "Quivane");
  EXPECT_EQ(box.owner, &owner);
  EXPECT_EQ(box.buttons, Buttons::OkCancel);
  EXPECT_EQ(box.icon, Icon::None);
  EXPECT_EQ(box.defaultButton, 0);
}

void ExpectUnsavedQuestion(const MessageBoxRequest& box, const Window& owner) {
  EXPECT_EQ(box.text, kUnsavedQuestion);
  EXPECT_EQ(box.caption, "Quivane");
  EXPECT_EQ(box.owner, &owner);
  EXPECT_EQ(box.buttons, Buttons::OkCancel);
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_EQ(box.defaultButton, 1) << "Enter answers Cancel";
}

// File > Exit and the frame's close box take the same road: the exit question always, the
// question about unsaved function slots only when they were modified, whatever the confirmation
// setting says. An end leaves the view paused and writes the settings; a refusal resumes it.
TEST(CloseQuery, BothQuestionsFromExitAndFromTheCloseBox) {
  const CloseCase cases[] = {
      {"unmodified, OK", 0, {Answer::Ok}, "", 1, true},
      {"unmodified, Cancel", 0, {Answer::Cancel}, "", 1, false},
      {"modified, OK then OK", 1, {Answer::Ok, Answer::Ok}, "", 2, true},
      {"modified, OK then Cancel", 1, {Answer::Ok, Answer::Cancel}, "", 2, false},
      {"modified, OK then Enter", 1, {Answer::Ok}, "", 2, false},
      {"modified, Cancel", 1, {Answer::Cancel}, "", 1, false},
      {"no confirmations, modified, OK then OK",
       1,
       {Answer::Ok, Answer::Ok},
       "[QUIVANE]\ndialog=0\n",
       2,
       true},
  };
  for (const Source source : {Source::ExitItem, Source::CloseBox}) {
    for (const CloseCase& c : cases) {
      SCOPED_TRACE(std::string(source == Source::ExitItem ? "Exit: " : "close box: ") + c.name);
      HeadlessProgram p(c.settings);
      if (c.functionsModified) p.ModifyFunctions();
      for (Answer a : c.answers) p.host.answers.push_back({a});
      std::filesystem::remove(p.SettingsFile());
      AskToClose(p, source);

      ASSERT_EQ(p.host.boxesShown.size(), c.boxes);
      ExpectExitQuestion(p.host.boxesShown[0], p.app->Main());
      if (c.boxes == 2) ExpectUnsavedQuestion(p.host.boxesShown[1], p.app->Main());
      EXPECT_EQ(p.app->QuitRequested(), c.ends);
      EXPECT_EQ(p.app->Frame().IsCreated(), !c.ends);
      EXPECT_EQ(p.View().PauseState, c.ends ? Pause::Requested : Pause::Running);
      EXPECT_TRUE(p.host.answers.empty());
      if (!c.ends) continue;
      EXPECT_EQ(p.app->ExitCode(), 0);
      p.app.reset();
      EXPECT_TRUE(std::filesystem::exists(p.SettingsFile())) << "written as the program ends";
    }
  }
}

// After a refusal the next attempt asks again, once.
TEST(CloseQuery, EachAttemptAsksOnce) {
  HeadlessProgram p;
  p.host.answers = {{Answer::Cancel}, {Answer::Ok}};
  AskToClose(p, Source::ExitItem);
  EXPECT_EQ(p.host.boxesShown.size(), 1u);
  EXPECT_FALSE(p.app->QuitRequested());
  AskToClose(p, Source::CloseBox);
  EXPECT_EQ(p.host.boxesShown.size(), 2u);
  EXPECT_TRUE(p.app->QuitRequested());
}

// A paint that comes while the question is open finds the pause requested and makes it Paused,
// so the idle step asks for no more paints; Cancel resumes.
TEST(CloseQuery, TheViewPausesWhileTheQuestionIsOpen) {
  for (const Source source : {Source::ExitItem, Source::CloseBox}) {
    SCOPED_TRACE(source == Source::ExitItem ? "Exit" : "close box");
    HeadlessProgram p;
    p.Run();
    p.View().Invalidate(false);
    p.host.answers.push_back({Answer::Cancel, 4});
    std::vector<std::pair<DeliveryKind, Pause>> seen;
    p.app->onDelivery = [&](const Delivery& d) {
      if (d.kind == DeliveryKind::Paint && d.window != &p.View()) return;
      if (!p.host.boxesShown.empty() && p.View().PauseState != Pause::Running)
        seen.emplace_back(d.kind, p.View().PauseState);
    };
    AskToClose(p, source);
    p.app->onDelivery = nullptr;
    ASSERT_EQ(p.host.boxesShown.size(), 1u);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(DeliveryKind::Paint, Pause::Requested));
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, Pause::Paused);
    EXPECT_EQ(p.View().PauseState, Pause::Running);
  }
}

// A signal while a question is open ends the program without the rest of the questions: the box
// gives its escape answer, the close query refuses, and still the run ends with 0 and the
// settings are written.
TEST(CloseQuery, AnEndFromOutsideWhileAQuestionIsOpenStillEnds) {
  struct Case {
    const char* name;
    std::vector<HeadlessHost::ScriptedAnswer> answers;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"at the exit question", {{Answer::Ok, 0, true}}, 1},
      {"at the unsaved question", {{Answer::Ok}, {Answer::Ok, 0, true}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram p;
    p.ModifyFunctions();
    for (const auto& a : c.answers) p.host.answers.push_back(a);
    AskToClose(p, Source::ExitItem);
    EXPECT_EQ(p.host.boxesShown.size(), c.boxes);
    EXPECT_TRUE(p.app->EndingFromOutside());
    EXPECT_TRUE(p.app->QuitRequested());
    EXPECT_EQ(p.app->ExitCode(), 0);
    p.app.reset();
    EXPECT_TRUE(std::filesystem::exists(p.SettingsFile()));
  }
}

TEST(Recorder, StartsWithNothingRecordedAndNothingModified) {
  HeadlessProgram p;
  EXPECT_FALSE(p.State().Recorder.Recording);
  EXPECT_EQ(p.State().Recorder.RecordCount, 0);
  EXPECT_FALSE(p.State().Recorder.FunctionsModified);
}

}  // namespace
}  // namespace quivane
