// The fewest-turns solver on 1,000 uniformly random cubes from a seeded generator, on one
// thread: the first solve of the process (which pays for reading the tables), then every solve's
// time and length. With bench/cubejs installed (npm install there), the same positions are solved
// by the cubejs package in the same run, for the ratios.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shortest/game_position.h"
#include "shortest/two_phase.h"

namespace quivane::shortest {
namespace {

constexpr int kPositions = 1000;

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The facelet string, U R F D L B faces in turn, each sticker named by its face's letter.
std::string FaceletString(const CubieCube& cube) {
  constexpr std::array<int, kFaces> game_face = {4, 1, 0, 2, 3, 5};
  const StickerGrid grid = ToStickers(cube);
  std::string text;
  for (int f = 0; f < kFaces; ++f)
    for (int colour : grid[game_face[f]])
      text += "URFDLB"[std::find(game_face.begin(), game_face.end(), colour) - game_face.begin()];
  return text;
}

std::vector<CubieCube> Positions() {
  std::mt19937_64 random(20260);
  std::vector<CubieCube> cubes;
  for (int i = 0; i < kPositions; ++i) cubes.push_back(RandomCube(random));
  return cubes;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
}

// Reads one number after "key": in the script's JSON line.
double JsonNumber(const std::string& json, const std::string& key) {
  const auto at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stod(json.substr(at + key.size() + 3));
}

void BM_FewestTurns1000(benchmark::State& state) {
  const std::vector<CubieCube> cubes = Positions();
  for (auto _ : state) {
    const auto first = std::chrono::steady_clock::now();
    const Solution first_solution = Solve(cubes[0]);
    state.counters["first_solve_ms"] = Milliseconds(std::chrono::steady_clock::now() - first);
    benchmark::DoNotOptimize(first_solution);

    std::vector<double> times;
    double turns = 0, worst_turns = 0, worst_nodes = 0;
    bool all_solved = true;
    for (const CubieCube& cube : cubes) {
      const auto start = std::chrono::steady_clock::now();
      const Solution solution = Solve(cube);
      times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      all_solved = all_solved && solution.found && Played(cube, solution.turns) == CubieCube{};
      turns += static_cast<double>(solution.turns.size());
      worst_turns = std::max(worst_turns, static_cast<double>(solution.turns.size()));
      worst_nodes = std::max(worst_nodes, static_cast<double>(solution.nodes));
    }
    if (!all_solved) state.SkipWithError("a solution did not solve its cube");
    state.counters["median_ms"] = Quantile(times, 0.5);
    state.counters["p99_ms"] = Quantile(times, 0.99);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["mean_turns"] = turns / kPositions;
    state.counters["worst_turns"] = worst_turns;
    // How far the hardest position stays from the point where the search gives up.
    state.counters["worst_nodes"] = worst_nodes;
    state.counters["budget_over_worst"] = static_cast<double>(kNodeBudget) / worst_nodes;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }

  const std::string dir = QUIVANE_CUBEJS_DIR;
  std::ifstream installed(dir + "/node_modules/cubejs/package.json");
  if (!installed) return;
  const std::string positions = dir + "/positions.txt";
  {
    std::ofstream out(positions);
    for (const CubieCube& cube : cubes) out << FaceletString(cube) << '\n';
  }
  const std::string command = "node " + dir + "/solve_positions.js " + positions;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return;
  std::string json;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) json += buffer;
  if (pclose(pipe) != 0) {
    state.SkipWithError("cubejs failed on the positions");
    return;
  }
  const double median = JsonNumber(json, "medianMs");
  state.counters["cubejs_setup_ms"] = JsonNumber(json, "setUpMs");
  state.counters["cubejs_median_ms"] = median;
  state.counters["cubejs_p99_ms"] = JsonNumber(json, "p99Ms");
  state.counters["cubejs_mean_turns"] = JsonNumber(json, "meanTurns");
  state.counters["cubejs_worst_turns"] = JsonNumber(json, "worstTurns");
  state.counters["median_ratio"] = median / state.counters["median_ms"];
}
BENCHMARK(BM_FewestTurns1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quivane::shortest
