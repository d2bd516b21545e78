/*
 * Checks the order in which an application delivers posted messages, paints, timers and idle work,
 * and how that order holds while modal boxes and dialogs pump. Two windows and the application
 * append to one shared journal. A test queues work, lets the headless host run until idle and
 * compares the journal with the expected sequence. Tests plug their reactions into the windows and
 * the application as callbacks. Answers for modal windows are queued on the host before the call
 * that opens them, and time moves only when a test advances the host's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless_host.h"
#include "tests/platform/recording_dialog.h"

namespace quivane::platform {
namespace {

// Windows that log what reaches them, and post more from a paint.
struct Journal {
  // Both windows and the application write here, so one comparison proves the order between them
  // as well as within each.
  std::vector<std::string> lines;
};

class LoggingWindow : public Window {
 public:
  // The base is initialised before the members, so it gets the name before the move empties it.
  LoggingWindow(Application& app, Window* parent, std::string name, Journal& journal)
      : Window(app, parent, name), name_(std::move(name)), journal_(journal) {}

  // The line is logged before the callback runs, so whatever the callback causes can only appear
  // after it.
  void Paint(DeviceContext&) override {
    journal_.lines.push_back(name_ + " paint");
    if (onPaint) onPaint();
  }
  long HandleMessage(const Message& m) override {
    // Ids are logged as offsets from WM_USER: WM_USER + 3 sent to a reads "a 3". Lower ids,
    // WM_TIMER among them, leave no line, which is why tests observe timers through onDelivery.
    if (m.id >= WM_USER) journal_.lines.push_back(name_ + " " + std::to_string(m.id - WM_USER));
    if (m.id >= WM_USER && onMessage) onMessage(m);
    return 0;
  }

  std::function<void()> onPaint;
  std::function<void(const Message&)> onMessage;

 private:
  std::string name_;
  Journal& journal_;
};

class TestApp : public Application {
 public:
  TestApp(Host& host, Journal& journal) : Application(host, "Quivane"), journal_(journal) {}
  void InitMainWindow() override {}
  // Returning true asks for another idle call with a higher count. Without a callback the answer
  // is false, so a run that reaches idle ends with a single "idle 0".
  bool IdleAction(long count) override {
    journal_.lines.push_back("idle " + std::to_string(count));
    return idle ? idle(count) : false;
  }
  std::function<bool(long)> idle;

 private:
  Journal& journal_;
};

class MessagePump : public ::testing::Test {
 protected:
  MessagePump() : app(host, journal) {
    host.Attach(app);
    a.MoveWindow({0, 0, 10, 10});
    b.MoveWindow({0, 0, 10, 10});
    a.Create();
    b.Create();
    // Drains whatever creating the windows left waiting and forgets its lines, so each test starts
    // with a settled pump and an empty journal.
    host.RunUntilIdle();
    journal.lines.clear();
  }

  // Declaration order matters: app is built from host and journal, the windows from app, and b
  // from a as its parent. Destruction runs in reverse, so the windows go first.
  HeadlessHost host;
  Journal journal;
  TestApp app;
  LoggingWindow a{app, nullptr, "a", journal};
  LoggingWindow b{app, &a, "b", journal};
};

TEST_F(MessagePump, MessagesPostedDuringAPaintComeBeforeTheNextPaint) {
  int paints = 0;
  b.onPaint = [&] {
    ++paints;
    a.Post(WM_USER + 1);
    b.Post(WM_USER + 2);
    a.Post(WM_USER + 3);
  };
  a.onMessage = [&](const Message& m) {
    // b is invalidated while "b 2" and "a 3" are still queued, yet both must precede the second
    // paint. The limit on paints ends the cycle: at the second paint the count is 2, nothing is
    // invalidated, and the run reaches idle.
    if (m.id == WM_USER + 1 && paints < 2) b.Invalidate(false);  // ask for the next paint at once
  };
  b.Invalidate(false);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"b paint", "a 1", "b 2", "a 3", "b paint",
                                                     "a 1", "b 2", "a 3", "idle 0"}));
}

TEST_F(MessagePump, IdleRunsOnlyWhenNothingWaitsAndWhileItAsks) {
  int idleCalls = 0;
  // The first call posts a message and returns true, so "a 7" comes next and the count restarts.
  // The following calls get 0, 1 and 2, and the last returns false because 2 < 2 fails.
  app.idle = [&](long count) {
    if (++idleCalls == 1) {
      a.Post(WM_USER + 7);  // delivered before idle runs again, which then counts from 0
      return true;
    }
    return count < 2;
  };
  a.Post(WM_USER + 1);
  b.Invalidate(false);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b paint", "idle 0", "a 7", "idle 0",
                                                     "idle 1", "idle 2"}));
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines.size(), 7u) << "once satisfied, idle waits for something new";
}

TEST_F(MessagePump, OrderHoldsAcrossAMessageBoxThatPumps) {
  a.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    // The 2 is the number of pump steps while the box is open: "b 2" and "a 3" arrive inside it,
    // and "b 4" must wait until the handler has returned.
    host.answers.push_back({Answer::Cancel, 2});
    const Answer answer = app.MessageBox(&a, "question", Buttons::OkCancel);
    journal.lines.push_back(answer == Answer::Cancel ? "answered cancel" : "answered ok");
  };
  a.Post(WM_USER + 1);
  b.Post(WM_USER + 2);
  a.Post(WM_USER + 3);
  b.Post(WM_USER + 4);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"a 1", "b 2", "a 3", "answered cancel", "b 4", "idle 0"}));
  ASSERT_EQ(host.boxesShown.size(), 1u);
  EXPECT_EQ(host.boxesShown[0].caption, "Quivane");
  EXPECT_EQ(host.boxesShown[0].owner, &a);
}

// A file dialog pumps like a box: what waits, paints included, comes while it is open, in order.
TEST_F(MessagePump, OrderHoldsAcrossAFileDialogThatPumps) {
  a.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    // Three steps cover "b 2", "a 3" and the paint. The chosen path has no extension, so the
    // request's "DAT" is added and "mine" comes back as "mine.DAT".
    host.fileAnswers.push_back({std::filesystem::path("mine"), 3});
    const auto chosen = app.ShowFileDialog({&a, FileDialogKind::Save, "Pattern|*.DAT|", "DAT", {}});
    journal.lines.push_back("chose " + (chosen ? chosen->string() : std::string("nothing")));
    b.Post(WM_USER + 9);
  };
  a.Post(WM_USER + 1);
  b.Post(WM_USER + 2);
  a.Post(WM_USER + 3);
  b.Invalidate(false);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b 2", "a 3", "b paint",
                                                     "chose mine.DAT", "b 9", "idle 0"}));
  ASSERT_EQ(host.fileDialogsShown.size(), 1u);
  EXPECT_EQ(host.fileDialogsShown[0].owner, &a);
}

// A modal loop pumps only once the pump is woken, as the real one does: what the run that
// opened it leaves waiting (a message posted before the run, a paint, a due timer) stays waiting
// in a loop that nothing woke, and every kind of modal window wakes it when it opens.
TEST_F(MessagePump, AModalLoopPumpsOnlyOnceWokenAndEveryModalWindowWakesIt) {
  struct Kind {
    const char* name;
    std::function<void(TestApp&, HeadlessHost&, Window&)> open;  // lets 10 steps run
  };
  // Inside this namespace, testing means quivane::platform::testing; GoogleTest's own namespace
  // has to be written ::testing.
  testing::RecordingLogic logic;
  const std::vector<Kind> kinds = {
      {"message box",
       [](TestApp& app, HeadlessHost& host, Window& owner) {
         host.answers.push_back({Answer::Ok, 10});
         app.MessageBox(&owner, "question", Buttons::Ok);
       }},
      {"file dialog",
       [](TestApp& app, HeadlessHost& host, Window& owner) {
         host.fileAnswers.push_back({std::nullopt, 10});
         app.ShowFileDialog({&owner, FileDialogKind::Open, "Pattern|*.DAT|", "DAT", {}});
       }},
      {"dialog",
       [&logic](TestApp& app, HeadlessHost& host, Window& owner) {
         host.dialogScripts.push_back([](HeadlessDialog& d) { d.Pump(10); });
         app.RunDialog(&owner, testing::kDialog, logic);
       }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    journal.lines.clear();
    ASSERT_TRUE(a.SetTimer(0, 100));
    host.RunUntilIdle();
    app.onDelivery = [&](const Delivery& d) {
      if (d.kind == DeliveryKind::Timer) journal.lines.push_back("timer");
    };
    a.onMessage = [&](const Message& m) {
      if (m.id != WM_USER + 1) return;
      // Nothing has woken the pump yet, so these ten steps deliver nothing and "open" directly
      // follows "a 1". Opening the modal window then releases everything that waits: "b 2", the
      // paint, the timer and idle, four deliveries that fit within its ten steps.
      host.PumpWhileModal(10);
      journal.lines.push_back("open");
      kind.open(app, host, a);
      journal.lines.push_back("closed");
    };
    a.Post(WM_USER + 1);
    b.Post(WM_USER + 2);
    b.Invalidate(false);
    // Only moves the clock, without running anything, so the timer falls due while the message and
    // the paint are still waiting.
    host.AdvanceClock(100);
    journal.lines.clear();
    host.RunUntilIdle();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "open", "b 2", "b paint", "timer",
                                                       "idle 0", "closed"}));
    // Undoes this round's timer and hook, so the next kind starts without a leftover tick or line.
    a.KillTimer(0);
    app.onDelivery = nullptr;
  }
}

TEST_F(MessagePump, TimersFireAtTheirPeriod) {
  ASSERT_TRUE(a.SetTimer(0, 100));
  int ticks = 0;
  app.onDelivery = [&](const Delivery& d) {
    if (d.window == &a && d.kind == DeliveryKind::Timer) ++ticks;
  };
  host.AdvanceClockAndRun(99);
  EXPECT_EQ(ticks, 0);
  host.AdvanceClockAndRun(1);
  EXPECT_EQ(ticks, 1);
  // One jump over ten periods must give ten ticks, not one merged tick: 1 + 10 = 11.
  host.AdvanceClockAndRun(1000);
  EXPECT_EQ(ticks, 11);
  a.KillTimer(0);
  host.AdvanceClockAndRun(1000);
  EXPECT_EQ(ticks, 11);
}

// Everything due at one moment: posted messages first, then paints, then timers, then idle.
TEST_F(MessagePump, TimersComeAfterPaintsAndBeforeIdle) {
  ASSERT_TRUE(a.SetTimer(0, 100));
  host.AdvanceClock(100);
  app.onDelivery = [&](const Delivery& d) {
    if (d.kind == DeliveryKind::Timer) journal.lines.push_back("timer");
  };
  // The work is made ready in the reverse of the expected order, timer first and message last, so
  // plain arrival order would fail the comparison.
  b.Invalidate(false);
  a.Post(WM_USER + 1);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b paint", "timer", "idle 0"}));
}

TEST_F(MessagePump, MessagesToADestroyedWindowAreDropped) {
  b.Post(WM_USER + 1);
  a.Post(WM_USER + 2);
  // b's message is already queued, ahead of a's, when its window goes. It must vanish without
  // holding up the one behind it.
  b.Destroy();
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 2", "idle 0"}));
}

// An end from outside (a signal) stops every kind of delivery at once, even with all of them due.
TEST_F(MessagePump, AnEndFromOutsideDeliversNothingMore) {
  ASSERT_TRUE(a.SetTimer(0, 100));
  host.AdvanceClock(100);
  app.onDelivery = [&](const Delivery& d) {
    if (d.kind == DeliveryKind::Timer) journal.lines.push_back("timer");
  };
  a.Post(WM_USER + 1);
  b.Invalidate(false);
  // A message, a paint and a timer are all due here. The journal must stay empty, without even an
  // "idle 0", although the clock then runs on for ten more periods.
  app.EndFromOutside();
  host.AdvanceClockAndRun(1000);
  EXPECT_EQ(journal.lines, std::vector<std::string>{});
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(app.ExitCode(), 0);
}

// The end comes while a box is open and pumping: the box closes with its escape answer whatever
// the script says, what was still queued stays undelivered, and a box asked for afterwards is
// never shown.
TEST_F(MessagePump, AnEndDuringAMessageBoxClosesItAndNoOtherOpens) {
  std::vector<Answer> answers;
  a.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    // The last field makes the end arrive while the box is open, after one step that delivers "b
    // 2". The scripted Yes is overridden by No, the escape answer of a YesNo box, and "a 3" is
    // never delivered.
    host.answers.push_back({Answer::Yes, 1, true});
    answers.push_back(app.MessageBox(&a, "question", Buttons::YesNo));
    // This answer is never used: the second call returns Cancel without showing a box, so
    // boxesShown stays at one.
    host.answers.push_back({Answer::Ok, 0, false});
    answers.push_back(app.MessageBox(&a, "another", Buttons::OkCancel));
    b.Post(WM_USER + 9);
  };
  a.Post(WM_USER + 1);
  b.Post(WM_USER + 2);
  a.Post(WM_USER + 3);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b 2"}));
  EXPECT_EQ(answers, (std::vector<Answer>{Answer::No, Answer::Cancel}));
  ASSERT_EQ(host.boxesShown.size(), 1u);
  EXPECT_EQ(host.boxesShown[0].text, "question");
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_EQ(app.ExitCode(), 0);
}

// The end comes while a file dialog is open: it counts as cancelled whatever was chosen, and no
// dialog or box asked for afterwards is shown.
TEST_F(MessagePump, AnEndDuringAFileDialogCancelsItAndNoOtherOpens) {
  std::vector<std::string> results;
  a.onMessage = [&](const Message& m) {
    if (m.id != WM_USER + 1) return;
    const FileDialogRequest request{&a, FileDialogKind::Open, "Function(*.FUN)|*.FUN|", "FUN", {}};
    host.fileAnswers.push_back({std::filesystem::path("kept.FUN"), 1, true});
    // Stays unused, since the second request returns no path without opening a dialog. The first
    // gives none either, although its script chose "kept.FUN".
    host.fileAnswers.push_back({std::filesystem::path("later.FUN")});
    for (int i = 0; i < 2; ++i) {
      const auto chosen = app.ShowFileDialog(request);
      results.push_back(chosen ? chosen->string() : "nothing");
    }
    results.push_back(app.MessageBox(&a, "after", Buttons::OkCancel) == Answer::Cancel ? "cancel"
                                                                                       : "ok");
  };
  a.Post(WM_USER + 1);
  b.Post(WM_USER + 2);
  a.Post(WM_USER + 3);
  host.RunUntilIdle();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b 2"}));
  EXPECT_EQ(results, (std::vector<std::string>{"nothing", "nothing", "cancel"}));
  ASSERT_EQ(host.fileDialogsShown.size(), 1u);
  EXPECT_TRUE(host.boxesShown.empty());
  EXPECT_TRUE(app.QuitRequested());
}

TEST(Fatal, ShowsTheMarkAndEndsWithMinusOne) {
  HeadlessHost host;
  Journal journal;
  TestApp app(host, journal);
  // Under the headless host the end of the process arrives as a ProcessExit exception, so the test
  // can still inspect the box. FAIL covers the case where Fatal simply returns.
  try {
    app.Fatal("5");
    FAIL() << "Fatal returned";
  } catch (const ProcessExit& exit) {
    EXPECT_EQ(exit.status, -1);
  }
  ASSERT_EQ(host.boxesShown.size(), 1u);
  EXPECT_EQ(host.boxesShown[0].text, "not enough memory 5");
  EXPECT_EQ(host.boxesShown[0].caption, "Quivane");
  EXPECT_EQ(host.boxesShown[0].owner, nullptr);
  EXPECT_EQ(host.boxesShown[0].buttons, Buttons::Ok);
}

}  // namespace
}  // namespace quivane::platform
