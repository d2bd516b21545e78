// Fills a solves database with random solves, for the statistics window's real-window timing:
//   fill_solves FILE COUNT

#include <cstdio>
#include <cstdlib>
#include <random>

#include "solves/solve_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fill_solves FILE COUNT\n");
    return 2;
  }
  const int count = std::atoi(argv[2]);
  quivane::SolveStore store(argv[1]);
  if (!store.Usable()) {
    std::fprintf(stderr, "fill_solves: %s cannot be used\n", argv[1]);
    return 1;
  }
  // The fixed seed makes each run with the same COUNT draw the same solves.
  std::mt19937 random(10'000);
  for (int i = 0; i < count; ++i) {
    quivane::StoredSolve solve;
    // Starts lie one minute apart. The LL suffix keeps the product in 64 bits; a 32-bit int would
    // overflow from i = 35,792.
    solve.startedUnixMs = 1'700'000'000'000 + i * 60'000LL;
    solve.timeMs = 15'000 + random() % 60'000;
    // Gives 40 to 119 turns, so the list is not empty.
    solve.turns.resize(40 + random() % 80);
    for (int& move : solve.turns) move = static_cast<int>(random() % quivane::kMoveCount);
    solve.assisted = random() % 10 == 0;
    solve.abandoned = random() % 20 == 0;
    if (!store.Add(solve)) return 1;
  }
  return 0;
}
