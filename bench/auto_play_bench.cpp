// A whole Auto run on screen in the headless host, paints included, from a 30-turn scramble at
// the default window size: the time per quarter turn and per cube-view paint, and the share of
// the run that the game's own work with a null display (its steps, requests and turns at three
// ticks a turn, without the drawing) takes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "mainwin/commands.h"
#include "tests/support/headless_program.h"
#include "tests/support/null_display.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_AutoRunOnScreen(benchmark::State& state) {
  const int pit = static_cast<int>(state.range(0));
  testing::HeadlessProgram program("[QUIVANE]\ndialog=0\npit=" + std::to_string(pit) + "\n");
  std::mt19937 random(3);
  long long turns = 0;
  double onScreen = 0, solverAlone = 0;
  const int paintsBefore = program.ViewPaints();
  for (auto _ : state) {
    state.PauseTiming();
    const ShuffleMoves moves = DrawShuffle(random);
    program.Ask(request::Reset{.now = true});
    program.Shuffle(moves);
    testing::NullDisplay alone;  // the same cube solved with nothing drawn
    alone.Apply(request::Shuffle{moves});
    const Clock::time_point aloneStart = Clock::now();
    alone.Solve();
    solverAlone += SecondsSince(aloneStart);
    turns += alone.quarterTurns;
    state.ResumeTiming();

    const Clock::time_point start = Clock::now();
    program.host.ChooseMenuItem(kAutoCommand);
    program.Run();
    onScreen += SecondsSince(start);
  }
  const double paints = program.ViewPaints() - paintsBefore;
  using benchmark::Counter;
  state.counters["quarter_turns"] = Counter(static_cast<double>(turns), Counter::kAvgIterations);
  state.counters["paints"] = Counter(paints, Counter::kAvgIterations);
  state.counters["us_per_quarter_turn"] = onScreen * 1e6 / static_cast<double>(turns);
  state.counters["us_per_paint"] = onScreen * 1e6 / paints;
  state.counters["solver_share_pct"] = 100.0 * solverAlone / onScreen;
  state.SetLabel("resolution " + std::to_string(90 / kTurnResolutionTable[pit].TicksPerTurn) +
                 " degrees per paint, window 600x450");
}
BENCHMARK(BM_AutoRunOnScreen)->Arg(5)->Arg(4)->ArgName("pit")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quivane
