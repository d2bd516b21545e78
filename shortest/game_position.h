#pragma once

// Between the game's cube and the solver: the sticker grid read as pieces by the grid check
// (whatever the whole cube's orientation, each centre names its face) and face turns as the
// game's move codes.

#include <vector>

#include "model/cube_model.h"
#include "model/grid_check.h"
#include "shortest/two_phase.h"

namespace quivane::shortest {

struct GamePosition {
  Problem problem = Problem::None;  // BadPieces for every fault but a twist, a flip or a parity
  std::vector<GridFault> faults;    // CheckGrid's
  CubieCube cube;
};

GamePosition FromStickers(const StickerGrid& grid);
// The grid of a cube in the home orientation (face f's centre has colour f).
StickerGrid ToStickers(const CubieCube& cube);

// Quarter turns of outer layers; a half turn is two.
std::vector<int> MoveCodes(const std::vector<FaceTurn>& turns);

// Every face one colour, in whatever orientation.
bool IsSolvedGrid(const StickerGrid& grid);

// The one call for the game: the grid's faults, or the move codes of a solution in at most
// kMostTurns face turns (kAnyCubeTurns for the few cubes too hard to search that far).
struct GameSolution {
  Problem problem = Problem::None;
  std::vector<GridFault> faults;  // CheckGrid's, none when the grid is a possible cube
  // The codes solve the cube (none for a solved one). Without faults it is false only when the
  // search failed, which would be a fault the check missed.
  bool found = false;
  std::vector<FaceTurn> turns;
  std::vector<int> codes;
};
GameSolution SolveStickers(const StickerGrid& grid);

}  // namespace quivane::shortest
