// The cube core: single quarter turns, a shuffle, and the solver's own work for a whole run.

#include <benchmark/benchmark.h>

#include <random>

#include "model/cube_model.h"
#include "tests/support/scramble.h"
#include "tests/support/turn_loop_table.h"

namespace quivane {
namespace {

void BM_RotateSlice(benchmark::State& state) {
  CubeModel cube;
  int code = 0;
  for (auto _ : state) {
    cube.RotateSlice(code, 15);
    code = (code + 1) % 24;
    benchmark::DoNotOptimize(cube.CubieVertex());
  }
}
BENCHMARK(BM_RotateSlice);

void BM_CommitTurn(benchmark::State& state) {
  CubeModel cube;
  int code = 0;
  for (auto _ : state) {
    cube.CommitTurn(code);
    code = (code + 1) % 24;
    benchmark::DoNotOptimize(cube.Sticker());
  }
}
BENCHMARK(BM_CommitTurn);

void BM_Shuffle30(benchmark::State& state) {
  CubeModel cube;
  std::mt19937 random(1);
  for (auto _ : state) {
    testing::Scramble(cube, random, 30);
    benchmark::DoNotOptimize(cube.Sticker());
  }
}
BENCHMARK(BM_Shuffle30);

// The steppers and the committed turns of a whole run from a 30-turn scramble, each turn taken in
// one 90-degree tick of the turn loop so that the animation's many small steps stay out of it.
void BM_SolverRun_StepsAndCommittedTurns(benchmark::State& state) {
  std::mt19937 random(2);
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::TurnLoopTable table;
    table.resolution = {90, 1};
    testing::Scramble(table.cube, random, 30);
    state.ResumeTiming();
    table.Solve();
    turns += table.quarterTurns;
    benchmark::DoNotOptimize(table.cube.Sticker());
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolverRun_StepsAndCommittedTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quivane
