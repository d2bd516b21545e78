#include "shortest/game_position.h"

#include <algorithm>

namespace quivane::shortest {
namespace {

// The game's face at each of U R F D L B; its sticker rows run as the solver's facelets do.
constexpr std::array<int, kFaces> kGameFace = {4, 1, 0, 2, 3, 5};

struct Facelet {
  Face face;
  int index;
};

// Corners URF UFL ULB UBR DFR DLF DBL DRB, each clockwise from its U or D facelet.
constexpr std::array<std::array<Facelet, 3>, kCorners> kCornerFacelets = {{
    {{{Face::U, 8}, {Face::R, 0}, {Face::F, 2}}},
    {{{Face::U, 6}, {Face::F, 0}, {Face::L, 2}}},
    {{{Face::U, 0}, {Face::L, 0}, {Face::B, 2}}},
    {{{Face::U, 2}, {Face::B, 0}, {Face::R, 2}}},
    {{{Face::D, 2}, {Face::F, 8}, {Face::R, 6}}},
    {{{Face::D, 0}, {Face::L, 8}, {Face::F, 6}}},
    {{{Face::D, 6}, {Face::B, 8}, {Face::L, 6}}},
    {{{Face::D, 8}, {Face::R, 8}, {Face::B, 6}}},
}};

// Edges UR UF UL UB DR DF DL DB FR FL BL BR.
constexpr std::array<std::array<Facelet, 2>, kEdges> kEdgeFacelets = {{
    {{{Face::U, 5}, {Face::R, 1}}},
    {{{Face::U, 7}, {Face::F, 1}}},
    {{{Face::U, 3}, {Face::L, 1}}},
    {{{Face::U, 1}, {Face::B, 1}}},
    {{{Face::D, 5}, {Face::R, 7}}},
    {{{Face::D, 1}, {Face::F, 7}}},
    {{{Face::D, 3}, {Face::L, 7}}},
    {{{Face::D, 7}, {Face::B, 7}}},
    {{{Face::F, 5}, {Face::R, 3}}},
    {{{Face::F, 3}, {Face::L, 5}}},
    {{{Face::B, 5}, {Face::L, 3}}},
    {{{Face::B, 3}, {Face::R, 5}}},
}};

// Game codes for a clockwise and a counter-clockwise quarter turn of U R F D L B.
constexpr std::array<int, kFaces> kClockwise = {15, 2, 12, 8, 9, 5};
constexpr std::array<int, kFaces> kCounterClockwise = {6, 11, 3, 17, 0, 14};

}  // namespace

GamePosition FromStickers(const StickerGrid& grid) {
  GamePosition position;
  // Which face each colour belongs to, from the centres.
  std::array<int, kFaces> face_of_colour;
  face_of_colour.fill(-1);
  for (int f = 0; f < kFaces; ++f) {
    const int colour = grid[kGameFace[f]][4];
    if (colour < 0 || colour >= kFaces || face_of_colour[colour] != -1) {
      position.problem = Problem::BadPieces;
      return position;
    }
    face_of_colour[colour] = f;
  }
  const auto face_at = [&](Facelet facelet) {
    const int colour = grid[kGameFace[static_cast<int>(facelet.face)]][facelet.index];
    return colour >= 0 && colour < kFaces ? face_of_colour[colour] : -1;
  };
  for (int slot = 0; slot < kCorners; ++slot) {
    std::array<int, 3> faces{};
    for (int i = 0; i < 3; ++i) faces[i] = face_at(kCornerFacelets[slot][i]);
    int twist = 0;
    while (twist < 3 && faces[twist] != static_cast<int>(Face::U) &&
           faces[twist] != static_cast<int>(Face::D))
      ++twist;
    bool recognised = false;
    for (int piece = 0; piece < kCorners && twist < 3; ++piece) {
      const auto& home = kCornerFacelets[piece];
      if (faces[(twist + 1) % 3] == static_cast<int>(home[1].face) &&
          faces[(twist + 2) % 3] == static_cast<int>(home[2].face) &&
          faces[twist] == static_cast<int>(home[0].face)) {
        position.cube.cp[slot] = static_cast<std::uint8_t>(piece);
        position.cube.co[slot] = static_cast<std::uint8_t>(twist);
        recognised = true;
      }
    }
    if (!recognised) position.problem = Problem::BadPieces;
  }
  for (int slot = 0; slot < kEdges; ++slot) {
    const int a = face_at(kEdgeFacelets[slot][0]), b = face_at(kEdgeFacelets[slot][1]);
    bool recognised = false;
    for (int piece = 0; piece < kEdges; ++piece) {
      const int home_a = static_cast<int>(kEdgeFacelets[piece][0].face);
      const int home_b = static_cast<int>(kEdgeFacelets[piece][1].face);
      if ((a == home_a && b == home_b) || (a == home_b && b == home_a)) {
        position.cube.ep[slot] = static_cast<std::uint8_t>(piece);
        position.cube.eo[slot] = a == home_a ? 0 : 1;
        recognised = true;
      }
    }
    if (!recognised) position.problem = Problem::BadPieces;
  }
  if (position.problem == Problem::None) position.problem = Check(position.cube);
  return position;
}

StickerGrid ToStickers(const CubieCube& cube) {
  StickerGrid grid{};
  const auto paint = [&](Facelet facelet, Face colour_face) {
    grid[kGameFace[static_cast<int>(facelet.face)]][facelet.index] =
        kGameFace[static_cast<int>(colour_face)];
  };
  for (int f = 0; f < kFaces; ++f) grid[kGameFace[f]][4] = kGameFace[f];
  for (int slot = 0; slot < kCorners; ++slot)
    for (int i = 0; i < 3; ++i)
      paint(kCornerFacelets[slot][(i + cube.co[slot]) % 3], kCornerFacelets[cube.cp[slot]][i].face);
  for (int slot = 0; slot < kEdges; ++slot)
    for (int i = 0; i < 2; ++i)
      paint(kEdgeFacelets[slot][(i + cube.eo[slot]) % 2], kEdgeFacelets[cube.ep[slot]][i].face);
  return grid;
}

std::vector<int> MoveCodes(const std::vector<FaceTurn>& turns) {
  std::vector<int> codes;
  for (FaceTurn turn : turns) {
    const int face = static_cast<int>(turn.face);
    if (turn.quarters == 3) {
      codes.push_back(kCounterClockwise[face]);
    } else {
      for (int i = 0; i < turn.quarters; ++i) codes.push_back(kClockwise[face]);
    }
  }
  return codes;
}

bool IsSolvedGrid(const StickerGrid& grid) {
  return std::all_of(grid.begin(), grid.end(), [](const auto& face) {
    return std::all_of(face.begin(), face.end(), [&](int colour) { return colour == face[4]; });
  });
}

GameSolution SolveStickers(const StickerGrid& grid) {
  GameSolution result;
  const GamePosition position = FromStickers(grid);
  result.problem = position.problem;
  if (result.problem != Problem::None) return result;
  Solution solution = Solve(position.cube);
  result.turns = std::move(solution.turns);
  result.codes = MoveCodes(result.turns);
  return result;
}

}  // namespace quivane::shortest
