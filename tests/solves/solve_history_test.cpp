// The program's side of the database: a solve that another copy kept from being written is
// written with the next once the file is free, whether the file was held at the write or
// already when it was opened; any other problem drops it. Each problem is told once.

#include "solves/solve_history.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "tests/support/headless_program.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;

SolveRecord Record(std::int64_t timeMs) {
  SolveRecord record;
  record.timeMs = timeMs;
  record.turns = {1, 2};
  return record;
}

std::vector<std::int64_t> Times(SolveHistory& history) {
  std::vector<std::int64_t> times;
  for (const StoredSolve& solve : history.NewestFirst()) times.push_back(solve.timeMs);
  return times;
}

TEST(SolveHistory, ASolveKeptFromTheFileByAnotherCopyIsWrittenWithTheNext) {
  for (const bool heldAtOpen : {false, true}) {
    SCOPED_TRACE(heldAtOpen ? "held when opened" : "held at the write");
    testing::ScratchFolder scratch;
    const fs::path file = scratch.Path() / "solves.sqlite";
    SolveHistory history(file, {std::chrono::milliseconds(100), std::nullopt});
    { SolveStore made(file); }
    if (!heldAtOpen) history.Store();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    if (heldAtOpen) sqlite3_exec(other, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM solves", nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_FALSE(history.Record(Record(1000), 1));
    EXPECT_EQ(history.Unwritten(), 1u);
    const std::string told = history.TakeProblemText();
    EXPECT_NE(told.find(file.string()), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(history.Record(Record(2000), 2));
    EXPECT_EQ(history.Unwritten(), 0u);
    EXPECT_EQ(Times(history), (std::vector<std::int64_t>{2000, 1000}));
    EXPECT_EQ(history.TakeProblemText(), "");
  }
}

TEST(SolveHistory, AFileThatIsNotOursDropsTheSolveAndIsToldOnce) {
  testing::ScratchFolder scratch;
  const fs::path file = scratch.Path() / "solves.sqlite";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "CREATE TABLE notes(x)", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  SolveHistory history(file);
  EXPECT_FALSE(history.Opened());
  EXPECT_FALSE(history.Record(Record(1000), 1));
  EXPECT_TRUE(history.Opened());
  EXPECT_EQ(history.Unwritten(), 0u);
  EXPECT_NE(history.TakeProblemText(), "");
  EXPECT_FALSE(history.Record(Record(2000), 2));
  EXPECT_EQ(history.TakeProblemText(), "");
  EXPECT_TRUE(Times(history).empty());
}

// The figures run over the solves in the order they were made, the CSV lists them newest
// first.
TEST(SolveHistory, FiguresAndCsvOverEverySolveKept) {
  testing::ScratchFolder scratch;
  SolveHistory history(scratch.Path() / "solves.sqlite");
  // Oldest first: the last five alone average 0:03.00, the first five 0:30.00.
  const std::int64_t times[] = {10'000, 20'000, 30'000, 40'000, 50'000,
                                1'000,  2'000,  3'000,  4'000,  5'000};
  std::int64_t started = 1'000;
  for (const std::int64_t ms : times) ASSERT_TRUE(history.Record(Record(ms), started += 1'000));
  const Figures figures = history.AllFigures();
  ASSERT_TRUE(figures.current5);
  EXPECT_EQ(FormatAverage(*figures.current5), "0:03.00");
  ASSERT_TRUE(figures.best);
  EXPECT_EQ(*figures.best, 1'000);
  const std::string csv = history.Csv();
  EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2)),
            "date,time,turns,assisted,abandoned,moves\r\n"
            "1970-01-01T00:00:11Z,0:05.00,2,0,0,\"2f,3f\"");
}

}  // namespace
}  // namespace quivane
