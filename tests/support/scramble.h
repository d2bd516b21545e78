#pragma once

// Turning a bare model at once, as the shuffle does: each turn a 90-degree rotation and its
// commit, with no animation.

#include <random>

#include "model/cube_model.h"

namespace quivane::testing {

void TurnAtOnce(CubeModel& cube, int code);

// `turns` random single-slice quarter turns (codes 0-17), or of all 24 codes when `wholeCube`.
void Scramble(CubeModel& cube, std::mt19937& random, int turns = 30, bool wholeCube = false);
CubeModel Scrambled(unsigned seed, int turns = 30, bool wholeCube = false);

}  // namespace quivane::testing
