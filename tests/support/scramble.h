#pragma once

// Scrambling a bare model with turns made at once, as the shuffle makes them.

#include <random>

#include "automation/shuffle.h"
#include "model/cube_model.h"

namespace quivane::testing {

// `turns` random single-slice quarter turns (codes 0-17), or of all 24 codes when `wholeCube`.
void Scramble(CubeModel& cube, std::mt19937& random, int turns = 30, bool wholeCube = false);
CubeModel Scrambled(unsigned seed, int turns = 30, bool wholeCube = false);
// The moves Scrambled(seed) makes, for the game's shuffle request.
ShuffleMoves ScrambleMoves(unsigned seed);

}  // namespace quivane::testing
