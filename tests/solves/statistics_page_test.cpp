// The statistics page over a small store: its rows' texts newest first, its figures and plot,
// its orders, which actions can act, and both languages.

#include "solves/statistics_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/translation.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using platform::Language;
using platform::SetTextLanguage;
using Action = platform::StatisticsSource::Action;
using testing::ScratchFolder;

// 2026-03-01 10:00 UTC, and a minute later for each solve after.
constexpr std::int64_t kFirstStart = 1'772'359'200'000;

// What differs between the test's solves. The start comes from the index in kMade, one minute
// apart.
struct Made {
  std::int64_t timeMs;
  int turns;
  bool assisted;
  bool abandoned;
};

// Oldest first: 10 s, 12 s, given up, 13 s, helped to 5 s, 9 s.
const Made kMade[] = {
    {10'000, 20, false, false}, {12'000, 22, false, false}, {4'000, 3, false, true},
    {13'000, 25, false, false}, {5'000, 9, true, false},    {9'000, 18, false, false},
};

class StatisticsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page shows dates in local time, so the expected "10:00" holds only in UTC. tzset makes
    // the C library read the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    for (std::size_t i = 0; i < std::size(kMade); ++i) Add(kMade[i], static_cast<int>(i));
    // The page was built before the solves were added and shows them only once it has read the
    // store again.
    page.Reload();
  }
  // The language outlives the fixture. Setting it back here works even when an ASSERT has left a
  // test early.
  void TearDown() override { SetTextLanguage(Language::Japanese); }

  void Add(const Made& m, int minute) {
    StoredSolve solve;
    solve.startedUnixMs = kFirstStart + minute * 60'000;
    solve.timeMs = m.timeMs;
    // Only the number of turns is shown, so one code repeated will do.
    solve.turns.assign(static_cast<std::size_t>(m.turns), 3);
    solve.assisted = m.assisted;
    solve.abandoned = m.abandoned;
    ASSERT_TRUE(history.Store().Add(solve));
  }

  // Reads the cells in the order the page shows them, so it follows the last Sort.
  std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < page.RowCount(); ++row) cells.push_back(page.Cell(row, column));
    return cells;
  }

  ScratchFolder scratch;
  SolveHistory history{scratch.Path() / "solves.sqlite"};
  bool busy = false;
  // Built from the history and the busy flag, so it is declared after them and destroyed before
  // them. The lambda reads busy at each call, which lets a test switch it without building a new
  // page.
  StatisticsPage page{history, [this] { return busy; }};
};

using Texts = std::vector<std::string>;

TEST_F(StatisticsPageTest, RowsAreNewestFirstWithTheirTexts) {
  ASSERT_EQ(page.RowCount(), 6);
  EXPECT_EQ(Column(StatisticsPage::kDate),
            (Texts{"2026-03-01 10:05", "2026-03-01 10:04", "2026-03-01 10:03", "2026-03-01 10:02",
                   "2026-03-01 10:01", "2026-03-01 10:00"}));
  EXPECT_EQ(Column(StatisticsPage::kTime),
            (Texts{"0:09.00", "0:05.00", "0:13.00", "DNF", "0:12.00", "0:10.00"}));
  EXPECT_EQ(Column(StatisticsPage::kTurns), (Texts{"18", "9", "25", "3", "22", "20"}));
  EXPECT_EQ(Column(StatisticsPage::kNotes), (Texts{"", "補助あり", "", "中断", "", ""}));
  // SolveAt counts rows as Cell does: row 0 is the newest solve, of 9 s.
  EXPECT_EQ(page.SolveAt(0).timeMs, 9'000);
}

// The assisted 5 s counts in none; the abandoned one is the worst of the five and dropped.
TEST_F(StatisticsPageTest, FiguresAndPlotLeaveTheAssistedOut) {
  const std::vector<platform::StatisticsSource::Figure> figures = page.Figures();
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& f : figures) shown.emplace_back(f.label, f.value);
  // The five that count are 10, 12, DNF, 13 and 9. Without the best (9) and the worst (DNF), (10 +
  // 12 + 13) / 3 = 11.67, and as there is just one run of five, current and best agree. Twelve
  // aren't there yet, hence the dash. The overall mean leaves out the DNF, 44 / 4 = 11.00, while
  // the count takes in all six.
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                       {"最速", "0:09.00"},
                       {"現在の5回平均", "0:11.67"},
                       {"最高の5回平均", "0:11.67"},
                       {"現在の12回平均", "—"},
                       {"最高の12回平均", "—"},
                       {"全体の平均", "0:11.00"},
                       {"記録数", "6"},
                   }));

  const std::vector<platform::StatisticsSource::Series> plot = page.Plot();
  ASSERT_EQ(plot.size(), 3u);
  using Points = std::vector<std::optional<double>>;
  // Oldest first, the reverse of the rows. The abandoned solve keeps its place as a gap, while the
  // assisted one has none, so there are five points and not six.
  EXPECT_EQ(plot[0].seconds, (Points{10.0, 12.0, std::nullopt, 13.0, 9.0}));
  // An average needs five solves, so the first stands at the fifth point. It is compared exactly:
  // 35'000 / 3 ms is rounded to 11'667 ms before it becomes seconds.
  EXPECT_EQ(plot[1].seconds,
            (Points{std::nullopt, std::nullopt, std::nullopt, std::nullopt, 11.667}));
  EXPECT_EQ(plot[2].seconds, Points(5, std::nullopt));
}

// Each column's order, ties newest first; a time's DNF comes after every time.
TEST_F(StatisticsPageTest, SortsByEachColumn) {
  struct Case {
    int column;
    bool ascending;
    Texts times;
  };
  // Descending isn't ascending reversed, as ties stay newest first: in the notes the four blank
  // ones run 9, 13, 12, 10. Notes go by kind, abandoned above assisted above blank. By turns the
  // abandoned solve comes first, with only 3.
  const Case cases[] = {
      {StatisticsPage::kTime, true, {"0:05.00", "0:09.00", "0:10.00", "0:12.00", "0:13.00", "DNF"}},
      {StatisticsPage::kTime,
       false,
       {"DNF", "0:13.00", "0:12.00", "0:10.00", "0:09.00", "0:05.00"}},
      {StatisticsPage::kTurns,
       true,
       {"DNF", "0:05.00", "0:09.00", "0:10.00", "0:12.00", "0:13.00"}},
      {StatisticsPage::kNotes,
       false,
       {"DNF", "0:05.00", "0:09.00", "0:13.00", "0:12.00", "0:10.00"}},
      {StatisticsPage::kDate, true, {"0:10.00", "0:12.00", "DNF", "0:13.00", "0:05.00", "0:09.00"}},
      {StatisticsPage::kDate,
       false,
       {"0:09.00", "0:05.00", "0:13.00", "DNF", "0:12.00", "0:10.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + (c.ascending ? " up" : " down"));
    // Each case sorts what the one before left. Ties have to go by start time: keeping the order
    // left by the turns would put the blank notes at 9, 10, 12, 13.
    page.Sort(c.column, c.ascending);
    EXPECT_EQ(Column(StatisticsPage::kTime), c.times);
  }
  // A new solve read in keeps the order chosen.
  page.Sort(StatisticsPage::kTime, true);
  Add({1'000, 4, false, false}, 9);
  page.Reload();
  EXPECT_EQ(page.Cell(0, StatisticsPage::kTime), "0:01.00");
}

TEST_F(StatisticsPageTest, ActionsActOnlyWhenTheyCan) {
  struct Case {
    std::optional<int> row;
    bool busy;
    bool tryAgain, replay, exports, deletes;
  };
  // The rows are 0 to 5, so 6 and -1 count as no row. Being busy stops trying again and replaying
  // but not exporting or deleting, and exporting needs no row at all.
  const Case cases[] = {
      {std::nullopt, false, false, false, true, false},
      {0, false, true, true, true, true},
      {5, true, false, false, true, true},
      {6, false, false, false, true, false},
      {-1, false, false, false, true, false},
  };
  std::vector<std::pair<Action, std::int64_t>> acted;
  page.onAction = [&](Action action, const StoredSolve* solve) {
    // -1 marks a call without a solve, since no time in kMade is negative.
    acted.emplace_back(action, solve ? solve->timeMs : -1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.value_or(-99));
    busy = c.busy;
    EXPECT_EQ(page.Enabled(Action::TryAgain, c.row), c.tryAgain);
    EXPECT_EQ(page.Enabled(Action::Replay, c.row), c.replay);
    EXPECT_EQ(page.Enabled(Action::Export, c.row), c.exports);
    EXPECT_EQ(page.Enabled(Action::Delete, c.row), c.deletes);
    acted.clear();
    // Act has to check for itself: an action that isn't enabled must not reach onAction.
    page.Act(Action::Replay, c.row);
    EXPECT_EQ(acted.size(), c.replay ? 1u : 0u);
  }
  busy = false;
  acted.clear();
  // Row 3 is the abandoned solve of 4 s, which can be tried again like any other.
  page.Act(Action::TryAgain, 3);
  page.Act(Action::Export, std::nullopt);
  EXPECT_EQ(acted, (std::vector<std::pair<Action, std::int64_t>>{{Action::TryAgain, 4'000},
                                                                 {Action::Export, -1}}));

  ScratchFolder empty;
  SolveHistory none(empty.Path() / "solves.sqlite");
  StatisticsPage nothing(none);
  nothing.Reload();
  // With no solves there is nothing to export, the one case here where Export is off. This page
  // also does without a busy callback.
  EXPECT_FALSE(nothing.Enabled(Action::Export, std::nullopt));
}

TEST_F(StatisticsPageTest, SpeaksTheLanguageShown) {
  // Asks the page afresh at each call. The second call follows a change of language with no
  // Reload, so the texts can't be kept from the first. Cells 1 and 3 are the assisted and the
  // abandoned solve.
  const auto texts = [this] {
    Texts all{page.Title(),
              page.Header(0),
              page.Header(1),
              page.Header(2),
              page.Header(3),
              page.Cell(1, StatisticsPage::kNotes),
              page.Cell(3, StatisticsPage::kNotes),
              page.Figures()[0].label,
              page.Plot()[1].name};
    for (Action a : {Action::TryAgain, Action::Replay, Action::Export, Action::Delete})
      all.push_back(page.ActionText(a));
    return all;
  };
  EXPECT_EQ(texts(), (Texts{"成績", "日時", "タイム", "手数", "備考", "補助あり", "中断", "最速",
                            "5回平均", "もう一度", "再生", "CSVで保存", "削除"}));
  SetTextLanguage(Language::English);
  EXPECT_EQ(texts(),
            (Texts{"Statistics", "Date", "Time", "Turns", "Notes", "assisted", "abandoned",
                   "Best time", "Average of 5", "Try again", "Replay", "Export CSV", "Delete"}));
}

}  // namespace
}  // namespace quivane
