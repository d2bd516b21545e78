// The solves' database with other processes: one killed while it writes loses nothing it had
// committed, and two writing at once both keep every solve.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "solves/solve_store.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;

// In a child: writes solves numbered from `first`, telling `report` each one committed, until
// `count` are written or it is killed. Exits 0 when every write succeeded.
[[noreturn]] void WriteSolves(const fs::path& file, std::int64_t first, int count, int report) {
  SolveStore store(file, {std::chrono::milliseconds(10'000), std::nullopt});
  for (int i = 0; i < count; ++i) {
    StoredSolve solve{0, first + i, first + i, std::vector<int>(60, i % 24), false, false, {}};
    if (!store.Add(solve)) _exit(1);
    const std::int64_t started = solve.startedUnixMs;
    if (report >= 0 && ::write(report, &started, sizeof started) != sizeof started) _exit(2);
  }
  _exit(store.Usable() ? 0 : 3);
}

std::set<std::int64_t> Stored(const fs::path& file) {
  SolveStore store(file);
  EXPECT_TRUE(store.Usable());
  EXPECT_FALSE(store.Problem());
  std::set<std::int64_t> started;
  for (const StoredSolve& solve : store.NewestFirst()) started.insert(solve.startedUnixMs);
  return started;
}

TEST(SolveProcessesTest, AKillAtAnyMomentLosesNoCommittedSolve) {
  testing::ScratchFolder scratch;
  const fs::path file = scratch.Path() / "Quivane" / "solves.sqlite";
  std::mt19937 random(21);
  std::set<std::int64_t> committed;
  for (int round = 0; round < 15; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      WriteSolves(file, round * 1'000'000, 1'000'000, pipe[1]);
    }
    ::close(pipe[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    std::int64_t started = 0;
    while (::read(pipe[0], &started, sizeof started) == sizeof started) committed.insert(started);
    ::close(pipe[0]);

    const std::set<std::int64_t> stored = Stored(file);
    for (const std::int64_t solve : committed)
      ASSERT_TRUE(stored.count(solve)) << "round " << round << " lost solve " << solve;
  }
  EXPECT_FALSE(committed.empty());
}

// Both start on a new file at the same moment, so that each meets the other making the
// schema and changing the journal; a round each time, as the moment they meet varies.
TEST(SolveProcessesTest, TwoCopiesWritingAtOnceBothKeepEverySolve) {
  testing::ScratchFolder scratch;
  constexpr int kEach = 60;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    const fs::path file = scratch.Path() / std::to_string(round) / "solves.sqlite";
    std::vector<pid_t> children;
    for (const std::int64_t first : {0, 1'000'000}) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) WriteSolves(file, first, kEach, -1);
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::set<std::int64_t> stored = Stored(file);
    EXPECT_EQ(stored.size(), 2u * kEach);
    for (int i = 0; i < kEach; ++i) {
      EXPECT_TRUE(stored.count(i));
      EXPECT_TRUE(stored.count(1'000'000 + i));
    }
  }
}

}  // namespace
}  // namespace quivane
