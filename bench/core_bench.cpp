// The cube core: single quarter turns, a shuffle, and a whole solver run played at once.

#include <benchmark/benchmark.h>

#include <random>

#include "model/cube_model.h"
#include "tests/support/instant_table.h"

namespace quivane {
namespace {

void BM_RotateSlice(benchmark::State& state) {
  CubeModel cube;
  int code = 0;
  for (auto _ : state) {
    cube.RotateSlice(code, 15);
    code = (code + 1) % 24;
    benchmark::DoNotOptimize(cube.CubieVertex);
  }
}
BENCHMARK(BM_RotateSlice);

void BM_CommitTurn(benchmark::State& state) {
  CubeModel cube;
  int code = 0;
  for (auto _ : state) {
    cube.CommitTurn(code);
    code = (code + 1) % 24;
    benchmark::DoNotOptimize(cube.Sticker);
  }
}
BENCHMARK(BM_CommitTurn);

void BM_Shuffle30(benchmark::State& state) {
  testing::InstantTable table;
  std::mt19937 random(1);
  for (auto _ : state) {
    table.Scramble(random, 30);
    benchmark::DoNotOptimize(table.cube.Sticker);
  }
}
BENCHMARK(BM_Shuffle30);

void BM_SolverRun(benchmark::State& state) {
  std::mt19937 random(2);
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::InstantTable table;
    table.Scramble(random, 30);
    state.ResumeTiming();
    table.Solve();
    turns += table.quarterTurns;
    benchmark::DoNotOptimize(table.cube.Sticker);
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolverRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quivane
