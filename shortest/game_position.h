#pragma once

// Between the game's cube and the solver: the sticker grid read as pieces (whatever the whole
// cube's orientation, each centre names its face) and face turns as the game's move codes.

#include <vector>

#include "model/cube_model.h"
#include "shortest/two_phase.h"

namespace quivane::shortest {

struct GamePosition {
  Problem problem = Problem::None;  // BadPieces also for centres that are no cube's
  CubieCube cube;
};

GamePosition FromStickers(const StickerGrid& grid);
// The grid of a cube in the home orientation (face f's centre has colour f).
StickerGrid ToStickers(const CubieCube& cube);

// Quarter turns of outer layers; a half turn is two.
std::vector<int> MoveCodes(const std::vector<FaceTurn>& turns);

// Every face one colour, in whatever orientation.
bool IsSolvedGrid(const StickerGrid& grid);

// The grid's problem, or move codes that solve it in at most kMostTurns face turns.
struct GameSolution {
  Problem problem = Problem::None;
  std::vector<FaceTurn> turns;
  std::vector<int> codes;
};
GameSolution SolveStickers(const StickerGrid& grid);

}  // namespace quivane::shortest
