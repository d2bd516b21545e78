// The figures over a player's solves: averages of 5 and 12 with the best and worst dropped, an
// abandoned solve the worst and two of them a DNF, assisted solves not counted, and the times
// as m:ss.cc.

#include "solves/figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quivane {
namespace {

// These tests feed hand-worked lists of solves to the averaging code and compare the text it
// gives. Attempts, an empty one standing for an abandoned solve, go straight to AverageOf or
// RunningAverages, while stored solves pass through CountedAttempts first, so that assisted ones
// are gone before ComputeFigures sees them. The Shown helpers turn a missing result into "none",
// which keeps it apart from the "DNF" of an average that exists but failed. AverageOf is checked
// against worked values first and then serves as the reference for the running averages.
constexpr Attempt D = std::nullopt;  // abandoned

std::string Shown(const std::optional<Average>& average) {
  return average ? FormatAverage(*average) : "none";
}
// An overload for plain times in milliseconds, so that best and mean compare as text just like the
// averages.
std::string Shown(const std::optional<std::int64_t>& ms) {
  return ms ? FormatTime(*ms) : "none";
}

// Times in hundredths to keep the table short.
std::vector<Attempt> Hundredths(std::initializer_list<Attempt> values) {
  std::vector<Attempt> attempts;
  // An abandoned attempt stays empty instead of being scaled; 1000 hundredths become 10000 ms,
  // shown as 0:10.00.
  for (const Attempt& a : values) attempts.push_back(a ? Attempt(*a * 10) : D);
  return attempts;
}

TEST(AverageOfTest, DropsTheBestAndTheWorstWithAbandonedTheWorst) {
  struct Case {
    const char* what;
    std::vector<Attempt> window;
    const char* expected;
  };
  // With D, 9000, 9000, 1000 and 3000, the 1000 and the abandoned one drop out and 21000 / 3 =
  // 7000 hundredths is 1:10.00. The rounding case skips Hundredths because its values are already
  // milliseconds.
  const Case cases[] = {
      {"five times", Hundredths({1000, 2000, 3000, 4000, 5000}), "0:30.00"},
      {"order does not matter", Hundredths({5000, 1000, 4000, 2000, 3000}), "0:30.00"},
      {"one abandoned is the worst", Hundredths({1000, 2000, 3000, 4000, D}), "0:30.00"},
      {"one abandoned among slow ones", Hundredths({D, 9000, 9000, 1000, 3000}), "1:10.00"},
      {"two abandoned", Hundredths({1000, D, 3000, 4000, D}), "DNF"},
      {"all abandoned", Hundredths({D, D, D, D, D}), "DNF"},
      {"ties: one of each end dropped", Hundredths({2000, 2000, 2000, 1000, 1000}), "0:16.67"},
      {"all equal", Hundredths({777, 777, 777, 777, 777}), "0:07.77"},
      {"rounded to the nearest ms", {1000, 1001, 1001, 1002, 5000}, "0:01.00"},
      {"twelve", Hundredths({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200}),
       "0:06.50"},
      {"twelve, one abandoned",
       Hundredths({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, D}), "0:06.50"},
      {"twelve, two abandoned",
       Hundredths({100, 200, 300, D, 500, 600, 700, 800, 900, 1000, 1100, D}), "DNF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FormatAverage(AverageOf(c.window)), c.expected);
  }
  // 1000+1001+1001+1002+5000 without the ends: 3004 / 3 = 1001.33 ms, and 16666.7 ms rounds up.
  EXPECT_EQ(AverageOf({{1000, 1001, 1001, 1002, 5000}}).ms, 1001);
  // The raw milliseconds are compared because the text shows only hundredths: 16666 and 16667
  // would both read 0:16.67.
  EXPECT_EQ(AverageOf(Hundredths({2000, 2000, 2000, 1000, 1000})).ms, 16667);
}

// The start time stays 0 in every solve made here, so only the position in the list tells which is
// older.
StoredSolve S(std::int64_t ms, bool assisted = false, bool abandoned = false) {
  return {0, 0, ms, {}, assisted, abandoned, {}};
}

TEST(FiguresTest, BestCurrentAndMeanOverTheCountedSolves) {
  struct Case {
    const char* what;
    std::vector<StoredSolve> solves;  // oldest first
    // "none" is expected where there are too few counted solves for a window, "DNF" where the
    // window is full but holds two or more abandoned ones.
    const char *best, *mean, *current5, *best5, *current12, *best12;
  };
  const std::vector<StoredSolve> twelve = {S(9000), S(8000), S(7000), S(6000),  S(5000),  S(4000),
                                           S(3000), S(2000), S(1000), S(10000), S(11000), S(12000)};
  std::vector<StoredSolve> thirteen = twelve;
  // The last five are now 1000, 10000, 11000, 12000 and the abandoned one, so the current average
  // is 33000 / 3 = 11000 ms. The last twelve lose the 9000 at the front and average 68000 / 10 =
  // 6800 ms, while the best twelve stay at 6500.
  thirteen.push_back(S(0, false, true));
  const Case cases[] = {
      {"nothing", {}, "none", "none", "none", "none", "none", "none"},
      {"fewer than five",
       {S(3000), S(1000), S(2000), S(4000)},
       "0:01.00",
       "0:02.50",
       "none",
       "none",
       "none",
       "none"},
      {"assisted ones are not counted",
       {S(3000), S(500, true), S(1000), S(2000), S(4000), S(100, true)},
       "0:01.00",
       "0:02.50",
       "none",
       "none",
       "none",
       "none"},
      {"five",
       {S(3000), S(1000), S(2000), S(4000), S(5000)},
       "0:01.00",
       "0:03.00",
       "0:03.00",
       "0:03.00",
       "none",
       "none"},
      {"the best window is not the last",
       {S(1000), S(2000), S(3000), S(4000), S(5000), S(60000)},
       "0:01.00",
       "0:12.50",
       "0:04.00",
       "0:03.00",
       "none",
       "none"},
      {"abandoned: the mean leaves it out, the current average goes DNF",
       {S(1000), S(2000), S(3000), S(4000), S(5000), S(0, false, true), S(9000, false, true)},
       "0:01.00",
       "0:03.00",
       "DNF",
       "0:03.00",
       "none",
       "none"},
      {"an assisted abandoned solve is not counted either",
       {S(1000), S(2000), S(3000), S(4000), S(5000), S(0, true, true), S(0, true, true)},
       "0:01.00",
       "0:03.00",
       "0:03.00",
       "0:03.00",
       "none",
       "none"},
      {"all abandoned",
       {S(0, false, true), S(0, false, true), S(0, false, true), S(0, false, true),
        S(0, false, true)},
       "none",
       "none",
       "DNF",
       "DNF",
       "none",
       "none"},
      {"twelve", twelve, "0:01.00", "0:06.50", "0:07.67", "0:03.00", "0:06.50", "0:06.50"},
      {"thirteenth abandoned", thirteen, "0:01.00", "0:06.50", "0:11.00", "0:03.00", "0:06.80",
       "0:06.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Figures f = ComputeFigures(CountedAttempts(c.solves));
    EXPECT_EQ(Shown(f.best), c.best);
    EXPECT_EQ(Shown(f.mean), c.mean);
    EXPECT_EQ(Shown(f.current5), c.current5);
    EXPECT_EQ(Shown(f.best5), c.best5);
    EXPECT_EQ(Shown(f.current12), c.current12);
    EXPECT_EQ(Shown(f.best12), c.best12);
  }
}

// One value per counted solve, each the average of the window ending there.
TEST(FiguresTest, RunningAveragesFollowEachCountedSolve) {
  // The two abandoned solves sit side by side in the middle, so windows of five run from clean
  // through one and two abandoned to clean again. With thirteen attempts, both windows of twelve
  // contain the pair.
  const std::vector<Attempt> attempts =
      Hundredths({1000, 2000, 3000, 4000, 5000, D, D, 100, 200, 300, 400, 500, 600});
  for (const int size : {5, 12}) {
    SCOPED_TRACE(size);
    const std::vector<std::optional<Average>> running = RunningAverages(attempts, size);
    ASSERT_EQ(running.size(), attempts.size());
    for (std::size_t i = 0; i < attempts.size(); ++i) {
      // Until enough solves exist the entry is present but empty, which keeps the result
      // index-aligned with the attempts.
      if (i + 1 < static_cast<std::size_t>(size)) {
        EXPECT_FALSE(running[i]) << i;
      } else {
        ASSERT_TRUE(running[i]) << i;
        // The window is half open and ends just after i: for i = 4 and size 5 it covers indices 0
        // to 4.
        const std::vector<Attempt> window(attempts.begin() + (i + 1 - size),
                                          attempts.begin() + (i + 1));
        EXPECT_EQ(*running[i], AverageOf(window)) << i;
      }
    }
  }
  const std::vector<std::optional<Average>> five = RunningAverages(attempts, 5);
  EXPECT_EQ(Shown(five[4]), "0:30.00");
  // The window is 2000, 3000, 4000, 5000 and one abandoned; without the ends, 12000 / 3 = 4000
  // hundredths.
  EXPECT_EQ(Shown(five[5]), "0:40.00");
  EXPECT_EQ(Shown(five[6]), "DNF");
  EXPECT_EQ(Shown(five[9]), "DNF");
  // The first abandoned solve has just left the window, so the other is dropped as the worst and
  // 200, 300 and 400 remain.
  EXPECT_EQ(Shown(five[10]), "0:03.00");
  EXPECT_EQ(Shown(five[11]), "0:03.00");
  EXPECT_TRUE(RunningAverages({}, 5).empty());
}

TEST(FormatTimeTest, MinutesSecondsAndHundredths) {
  // Halves round up, 5 ms to 0:00.01, and the rounding must happen before the split into minutes
  // and seconds: 59995 ms becomes 1:00.00, not 0:60.00. Minutes run on past an hour, and a
  // negative time shows as zero.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0:00.00"},      {4, "0:00.00"},          {5, "0:00.01"},      {1234, "0:01.23"},
      {1235, "0:01.24"},   {9999, "0:10.00"},       {59'994, "0:59.99"}, {59'995, "1:00.00"},
      {61'230, "1:01.23"}, {3'600'000, "60:00.00"}, {-20, "0:00.00"},
  };
  for (const auto& [ms, expected] : cases) EXPECT_EQ(FormatTime(ms), expected) << ms;
}

}  // namespace
}  // namespace quivane
