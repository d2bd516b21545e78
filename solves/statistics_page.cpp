/*
 * Turns the solve history into the texts, figures and plot series of the statistics window.
 * Reload() takes a snapshot of the solves and derives the attempts, the figures and the row order
 * from it, and the display methods work from that snapshot. Sorting rearranges only the indices in
 * order_, while solves_ stays newest first. A user's action goes through Act(), which asks
 * Enabled() before it calls onAction.
 */
#include "solves/statistics_page.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "platform/translatable.h"
#include "platform/translation.h"

namespace quivane {

using platform::Translate;

namespace {

constexpr const char* kNone = "—";

std::string TimeOrNone(const std::optional<std::int64_t>& ms) {
  return ms ? FormatTime(*ms) : kNone;
}

// The dash means that there is no average at all; one that exists but has no time is left to
// FormatAverage().
std::string AverageOrNone(const std::optional<Average>& average) {
  return average ? FormatAverage(*average) : kNone;
}

// Plain solves first, then the assisted, the abandoned, and those that were both.
int NotesRank(const StoredSolve& solve) {
  // One bit for each flag gives the four cases the values 0 to 3, which Cell() turns back into
  // texts.
  return (solve.assisted ? 1 : 0) + (solve.abandoned ? 2 : 0);
}

// A missing average and an average without a time both become a gap in the plot. 12340 ms gives
// 12.34.
std::optional<double> Seconds(const std::optional<Average>& average) {
  if (!average || !average->ms) return std::nullopt;
  return static_cast<double>(*average->ms) / 1000.0;
}

}  // namespace

std::string LocalDateText(std::int64_t unixMs) {
  const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
  std::tm local{};
  // The conversion fails when the year does not fit in the result; a dash is shown then.
  if (localtime_r(&seconds, &local) == nullptr) return kNone;
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  // strftime() returns 0 when the text does not fit and leaves the buffer unspecified, so the
  // length decides what is read.
  return std::string(text, length);
}

void StatisticsPage::Reload() {
  solves_ = history_.NewestFirst();
  // Counted in the order read, then turned round: no copy of every solve's turns.
  attempts_ = CountedAttempts(solves_);
  std::reverse(attempts_.begin(), attempts_.end());
  figures_ = ComputeFigures(attempts_);
  // The column and direction chosen last still hold, so a reload keeps the sorting.
  Order();
}

void StatisticsPage::Sort(int column, bool ascending) {
  // A column out of range becomes the nearest valid one: -1 sorts by column 0.
  sortColumn_ = std::clamp(column, 0, kColumnCount - 1);
  ascending_ = ascending;
  Order();
}

// Ties keep the newest first. An abandoned solve has no time: it goes after every time.
void StatisticsPage::Order() {
  order_.resize(solves_.size());
  // Starting again from 0, 1, 2 and so on, not from the previous order, keeps ties independent of
  // earlier sorts.
  std::iota(order_.begin(), order_.end(), 0);
  const auto key = [this](const StoredSolve& s) -> std::int64_t {
    switch (sortColumn_) {
      case kTime:
        // The largest key ranks above the finished times: last when ascending, first when
        // descending.
        return s.abandoned ? INT64_MAX : s.timeMs;
      case kTurns:
        return static_cast<std::int64_t>(s.turns.size());
      case kNotes:
        return NotesRank(s);
      default:
        return s.startedUnixMs;
    }
  };
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const std::int64_t ka = key(solves_[a]);
    const std::int64_t kb = key(solves_[b]);
    // Descending swaps the operands. Negating the ascending test would make equal keys come before
    // each other, which std::stable_sort does not allow.
    return ascending_ ? ka < kb : kb < ka;
  });
}

std::string StatisticsPage::Title() const {
  return Translate(QUIVANE_TEXT("Quivane", "成績"));
}

std::string StatisticsPage::Header(int column) const {
  switch (column) {
    case kDate:
      return Translate(QUIVANE_TEXT("Quivane", "日時"));
    case kTime:
      return Translate(QUIVANE_TEXT("Quivane", "タイム"));
    case kTurns:
      return Translate(QUIVANE_TEXT("Quivane", "手数"));
    default:
      return Translate(QUIVANE_TEXT("Quivane", "備考"));
  }
}

std::string StatisticsPage::Cell(int row, int column) const {
  const StoredSolve& solve = SolveAt(row);
  switch (column) {
    case kDate:
      return LocalDateText(solve.startedUnixMs);
    case kTime:
      return solve.abandoned ? "DNF" : FormatTime(solve.timeMs);
    case kTurns:
      return std::to_string(solve.turns.size());
    default:
      switch (NotesRank(solve)) {
        case 1:
          return Translate(QUIVANE_TEXT("Quivane", "補助あり"));
        case 2:
          return Translate(QUIVANE_TEXT("Quivane", "中断"));
        case 3:
          return Translate(QUIVANE_TEXT("Quivane", "補助あり・中断"));
        default:
          return {};
      }
  }
}

std::vector<platform::StatisticsSource::Figure> StatisticsPage::Figures() const {
  // The type needs its namespace here, because inside the class plain Figures names this method.
  const quivane::Figures& f = figures_;
  // The last figure counts solves_, so it is the number stored and not the number of attempts
  // behind the averages.
  return {
      {Translate(QUIVANE_TEXT("Quivane", "最速")), TimeOrNone(f.best)},
      {Translate(QUIVANE_TEXT("Quivane", "現在の5回平均")), AverageOrNone(f.current5)},
      {Translate(QUIVANE_TEXT("Quivane", "最高の5回平均")), AverageOrNone(f.best5)},
      {Translate(QUIVANE_TEXT("Quivane", "現在の12回平均")), AverageOrNone(f.current12)},
      {Translate(QUIVANE_TEXT("Quivane", "最高の12回平均")), AverageOrNone(f.best12)},
      {Translate(QUIVANE_TEXT("Quivane", "全体の平均")), TimeOrNone(f.mean)},
      {Translate(QUIVANE_TEXT("Quivane", "記録数")), std::to_string(solves_.size())},
  };
}

// Over the solves that count, oldest first: an abandoned one leaves a gap in the times, a DNF
// one in an average.
std::vector<platform::StatisticsSource::Series> StatisticsPage::Plot() const {
  Series times{Translate(QUIVANE_TEXT("Quivane", "タイム")), {}};
  // Gaps take an entry too, so an index in the series is also the attempt's place in the sequence.
  times.seconds.reserve(attempts_.size());
  for (const Attempt& attempt : attempts_)
    times.seconds.push_back(attempt ? std::optional<double>(static_cast<double>(*attempt) / 1000.0)
                                    : std::nullopt);
  std::vector<Series> series{std::move(times)};
  for (const int size : {5, 12}) {
    Series averages{size == 5 ? Translate(QUIVANE_TEXT("Quivane", "5回平均"))
                              : Translate(QUIVANE_TEXT("Quivane", "12回平均")),
                    {}};
    for (const std::optional<Average>& average : RunningAverages(attempts_, size))
      averages.seconds.push_back(Seconds(average));
    series.push_back(std::move(averages));
  }
  return series;
}

std::string StatisticsPage::ActionText(Action action) const {
  switch (action) {
    case Action::TryAgain:
      return Translate(QUIVANE_TEXT("Quivane", "もう一度"));
    case Action::Replay:
      return Translate(QUIVANE_TEXT("Quivane", "再生"));
    case Action::Export:
      return Translate(QUIVANE_TEXT("Quivane", "CSVで保存"));
    default:
      return Translate(QUIVANE_TEXT("Quivane", "削除"));
  }
}

bool StatisticsPage::Enabled(Action action, std::optional<int> row) const {
  // The row is unset when nothing is chosen, and the range test turns away one left over from a
  // longer list.
  const bool chosen = row && *row >= 0 && *row < RowCount();
  switch (action) {
    case Action::TryAgain:
    case Action::Replay:
      // busy_ may be unset, which counts as not busy.
      return chosen && !(busy_ && busy_());
    case Action::Export:
      return RowCount() > 0;
    default:
      return chosen;
  }
}

void StatisticsPage::Act(Action action, std::optional<int> row) {
  if (!Enabled(action, row) || !onAction) return;
  // Export concerns the whole list, so its handler gets null. For the other actions Enabled() has
  // just established that the row is set and in range, which is what allows *row.
  onAction(action, action == Action::Export ? nullptr : &SolveAt(*row));
}

}  // namespace quivane
