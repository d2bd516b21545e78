// The cube core: single quarter turns, a shuffle, and the solver's own work for a whole run.

#include <benchmark/benchmark.h>

#include <random>

#include "game/history.h"
#include "model/cube_model.h"
#include "tests/support/null_display.h"
#include "tests/support/scramble.h"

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

// The game's whole run from a 30-turn scramble with a null display: the steppers, the requests
// and the turns at the fastest resolution, three ticks a turn, with nothing drawn.
void BM_SolverRun_StepsAndCommittedTurns(benchmark::State& state) {
  std::mt19937 random(2);
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::NullDisplay table;
    table.Shuffle(random);
    state.ResumeTiming();
    table.Solve();
    turns += table.quarterTurns;
    benchmark::DoNotOptimize(table.Cube().Sticker());
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolverRun_StepsAndCommittedTurns)->Unit(benchmark::kMicrosecond);

// The history at its limit: 10,000 steps of one kind, and what they cost in memory a step.
// Argument 0: key turns; 1: shuffles; 2: resets after a shuffle (half shuffles, half resets).
void BM_HistoryBytesPerStep(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  double bytesPerStep = 0;
  for (auto _ : state) {
    testing::NullDisplay table;
    std::mt19937 random(4);
    for (std::size_t i = 0; i < kHistoryLimit; ++i) {
      if (kind == 0) {
        table.Apply(request::PlayerTurn{static_cast<int>(random() % kMoveCount)});
        table.Settle();
      } else if (kind == 1 || i % 2 == 0) {
        table.Shuffle(random);
      } else {
        table.Apply(request::Reset{});
      }
    }
    bytesPerStep =
        static_cast<double>(table.game.HistoryBytes()) / static_cast<double>(kHistoryLimit);
    benchmark::DoNotOptimize(bytesPerStep);
  }
  state.counters["bytes_per_step"] = bytesPerStep;
  state.counters["position_bytes"] = sizeof(CubeModel::Position);
}
BENCHMARK(BM_HistoryBytesPerStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quivane
