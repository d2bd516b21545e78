/*
 * Draws turns from a seeded generator, so that one seed gives the same cube on each run.
 */
#include "tests/support/scramble.h"

namespace quivane::testing {

void Scramble(CubeModel& cube, std::mt19937& random, int turns, bool wholeCube) {
  std::uniform_int_distribution<int> move(0, wholeCube ? 23 : 17);
  for (int i = 0; i < turns; ++i) cube.TurnAtOnce(move(random));
}

ShuffleMoves ScrambleMoves(unsigned seed) {
  std::mt19937 random(seed);
  // Generator, range and order of draws must match Scramble's, or these moves no longer lead to
  // Scrambled(seed).
  std::uniform_int_distribution<int> move(0, 17);
  ShuffleMoves moves{};
  for (int& m : moves) m = move(random);
  return moves;
}

CubeModel Scrambled(unsigned seed, int turns, bool wholeCube) {
  CubeModel cube;
  std::mt19937 random(seed);
  Scramble(cube, random, turns, wholeCube);
  return cube;
}

}  // namespace quivane::testing
