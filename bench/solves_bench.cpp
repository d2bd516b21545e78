// The statistics window's work with 10,000 solves in the database: open it, read every solve,
// compute every figure and both running averages. The database is filled once, in a fresh
// folder under the temporary directory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "solves/figures.h"
#include "solves/solve_store.h"
#include "solves/statistics_page.h"

namespace quivane {
namespace {

namespace fs = std::filesystem;
constexpr int kSolves = 10'000;

const fs::path& FilledDatabase() {
  // Never destroyed, so that the exit handler that removes it still has it.
  static const fs::path* file = new fs::path([] {
    const fs::path folder =
        fs::temp_directory_path() / ("quivane-solves-bench-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path path = folder / "solves.sqlite";
    std::mt19937 random(10'000);
    const auto started = std::chrono::steady_clock::now();
    SolveStore store(path);
    for (int i = 0; i < kSolves; ++i) {
      StoredSolve solve;
      solve.startedUnixMs = 1'700'000'000'000 + i * 60'000LL;
      solve.timeMs = 15'000 + random() % 60'000;
      solve.turns.resize(40 + random() % 80);
      for (int& move : solve.turns) move = static_cast<int>(random() % kMoveCount);
      solve.assisted = random() % 10 == 0;
      solve.abandoned = random() % 20 == 0;
      if (!store.Add(solve)) std::abort();
    }
    std::printf(
        "filled %d solves, one transaction each, in %.0f ms\n", kSolves,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count());
    std::atexit([] { fs::remove_all(FilledDatabase().parent_path()); });
    return path;
  }());
  return *file;
}

void BM_OpenReadAndFigures10000(benchmark::State& state) {
  const fs::path& file = FilledDatabase();
  for (auto _ : state) {
    SolveStore store(file);
    std::vector<StoredSolve> solves = store.NewestFirst();
    std::reverse(solves.begin(), solves.end());
    const std::vector<Attempt> attempts = CountedAttempts(solves);
    benchmark::DoNotOptimize(ComputeFigures(attempts));
    benchmark::DoNotOptimize(RunningAverages(attempts, 5));
    benchmark::DoNotOptimize(RunningAverages(attempts, 12));
    if (solves.size() != kSolves) state.SkipWithError("solves missing");
  }
}
BENCHMARK(BM_OpenReadAndFigures10000)->Unit(benchmark::kMillisecond);

// What the statistics window asks for as it opens: the database opened and read, the figures'
// and the plot's texts, and the rows a window shows at once (the table asks for no more).
void BM_StatisticsPageOpens10000(benchmark::State& state) {
  const fs::path& file = FilledDatabase();
  const int shownRows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SolveHistory history(file);
    StatisticsPage page(history);
    page.Reload();
    benchmark::DoNotOptimize(page.Figures());
    benchmark::DoNotOptimize(page.Plot());
    std::size_t characters = 0;
    for (int row = 0; row < std::min(shownRows, page.RowCount()); ++row)
      for (int column = 0; column < platform::StatisticsSource::kColumnCount; ++column)
        characters += page.Cell(row, column).size();
    benchmark::DoNotOptimize(characters);
    if (page.RowCount() != kSolves) state.SkipWithError("solves missing");
  }
}
BENCHMARK(BM_StatisticsPageOpens10000)->Arg(40)->Arg(kSolves)->Unit(benchmark::kMillisecond);

// A click on a column's header: the rows ordered again.
void BM_StatisticsPageSorts10000(benchmark::State& state) {
  SolveHistory history(FilledDatabase());
  StatisticsPage page(history);
  page.Reload();
  bool ascending = true;
  for (auto _ : state) {
    page.Sort(StatisticsPage::kTime, ascending);
    ascending = !ascending;
    benchmark::DoNotOptimize(page.SolveAt(0));
  }
}
BENCHMARK(BM_StatisticsPageSorts10000)->Unit(benchmark::kMillisecond);

// Opening alone: the checks of the file (its quick check included) and the schema's version.
void BM_Open10000(benchmark::State& state) {
  const fs::path& file = FilledDatabase();
  for (auto _ : state) {
    SolveStore store(file);
    if (!store.Usable()) state.SkipWithError("not usable");
  }
}
BENCHMARK(BM_Open10000)->Unit(benchmark::kMillisecond);

// The figures alone, without the database.
void BM_Figures10000(benchmark::State& state) {
  SolveStore store(FilledDatabase());
  std::vector<StoredSolve> solves = store.NewestFirst();
  std::reverse(solves.begin(), solves.end());
  for (auto _ : state) {
    const std::vector<Attempt> attempts = CountedAttempts(solves);
    benchmark::DoNotOptimize(ComputeFigures(attempts));
    benchmark::DoNotOptimize(RunningAverages(attempts, 5));
    benchmark::DoNotOptimize(RunningAverages(attempts, 12));
  }
}
BENCHMARK(BM_Figures10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quivane
