#include "shortest/game_position.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quivane::shortest {
namespace {

// The game's face at each of U R F D L B.
constexpr std::array<int, kFaces> kGameFace = {4, 1, 0, 2, 3, 5};

// The solver's corners URF UFL ULB UBR DFR DLF DBL DRB and edges UR UF UL UB DR DF DL DB FR FL BL
// BR, by the faces they lie on.
constexpr std::array<std::array<Face, 3>, kCorners> kCornerFaces = {{
    {Face::U, Face::R, Face::F},
    {Face::U, Face::F, Face::L},
    {Face::U, Face::L, Face::B},
    {Face::U, Face::B, Face::R},
    {Face::D, Face::F, Face::R},
    {Face::D, Face::L, Face::F},
    {Face::D, Face::B, Face::L},
    {Face::D, Face::R, Face::B},
}};
constexpr std::array<std::array<Face, 2>, kEdges> kEdgeFaces = {{
    {Face::U, Face::R},
    {Face::U, Face::F},
    {Face::U, Face::L},
    {Face::U, Face::B},
    {Face::D, Face::R},
    {Face::D, Face::F},
    {Face::D, Face::L},
    {Face::D, Face::B},
    {Face::F, Face::R},
    {Face::F, Face::L},
    {Face::B, Face::L},
    {Face::B, Face::R},
}};

template <std::size_t N>
int FaceBits(const std::array<Face, N>& faces) {
  int bits = 0;
  for (Face face : faces) bits |= 1 << kGameFace[static_cast<int>(face)];
  return bits;
}

int CellBits(const GridPiece& piece) {
  int bits = 0;
  for (int s = 0; s < piece.stickers; ++s) bits |= 1 << piece.cells[s].face;
  return bits;
}

// The grid check's piece at each of the solver's corners, then edges, and back.
struct PieceMap {
  std::array<int, kCorners + kEdges> grid{};
  std::array<int, kGridPieces> solver{};
};
const PieceMap& Pieces() {
  static const PieceMap map = [] {
    PieceMap m;
    for (int g = 0; g < kGridPieces; ++g) {
      const int bits = CellBits(GridPieces()[g]);
      for (int k = 0; k < kCorners; ++k)
        if (FaceBits(kCornerFaces[k]) == bits) m.grid[k] = g;
      for (int k = 0; k < kEdges; ++k)
        if (FaceBits(kEdgeFaces[k]) == bits) m.grid[kCorners + k] = g;
    }
    for (int k = 0; k < kCorners + kEdges; ++k)
      m.solver[m.grid[k]] = k < kCorners ? k : k - kCorners;
    return m;
  }();
  return map;
}

// The grid check counts a corner's stickers the other way round from the solver's clockwise.
constexpr int OtherWayRound(int twist) {
  return (3 - twist) % 3;
}

// What the grid check found, as the solver names it: the first of twist, flip and parity when
// those are all, and bad pieces for anything else.
Problem ProblemOf(const GridCheck& check) {
  if (check.Possible()) return Problem::None;
  for (const GridFault& fault : check.faults)
    if (fault.kind != GridFaultKind::TwistedCorner && fault.kind != GridFaultKind::FlippedEdge &&
        fault.kind != GridFaultKind::Parity)
      return Problem::BadPieces;
  if (check.Has(GridFaultKind::TwistedCorner)) return Problem::TwistedCorner;
  if (check.Has(GridFaultKind::FlippedEdge)) return Problem::FlippedEdge;
  return Problem::Parity;
}

// Game codes for a clockwise and a counter-clockwise quarter turn of U R F D L B.
constexpr std::array<int, kFaces> kClockwise = {15, 2, 12, 8, 9, 5};
constexpr std::array<int, kFaces> kCounterClockwise = {6, 11, 3, 17, 0, 14};

}  // namespace

GamePosition FromStickers(const StickerGrid& grid) {
  GamePosition position;
  GridCheck check = CheckGrid(grid);
  position.problem = ProblemOf(check);
  position.faults = std::move(check.faults);
  const std::optional<GridPlacement> placement = PlacePieces(grid);
  if (!placement) return position;
  const PieceMap& map = Pieces();
  for (int k = 0; k < kCorners; ++k) {
    const int g = map.grid[k];
    position.cube.cp[k] = static_cast<std::uint8_t>(map.solver[placement->piece[g]]);
    position.cube.co[k] = static_cast<std::uint8_t>(OtherWayRound(placement->turn[g]));
  }
  for (int k = 0; k < kEdges; ++k) {
    const int g = map.grid[kCorners + k];
    position.cube.ep[k] = static_cast<std::uint8_t>(map.solver[placement->piece[g]]);
    position.cube.eo[k] = static_cast<std::uint8_t>(placement->turn[g]);
  }
  // The two readings of the pieces agree; should they not, the solver's own check has the say.
  if (position.problem == Problem::None) position.problem = Check(position.cube);
  return position;
}

StickerGrid ToStickers(const CubieCube& cube) {
  StickerGrid grid{};
  for (int f = 0; f < kFaces; ++f) grid[f][4] = f;
  const PieceMap& map = Pieces();
  // Colour f is face f's in the solved cube, so a piece's home cells name its colours.
  const auto paint = [&grid](int place, int piece, int turn) {
    const GridPiece& at = GridPieces()[place];
    const GridPiece& home = GridPieces()[piece];
    for (int s = 0; s < at.stickers; ++s) {
      const GridCell cell = at.cells[(s + turn) % at.stickers];
      grid[cell.face][cell.index] = home.cells[s].face;
    }
  };
  for (int k = 0; k < kCorners; ++k)
    paint(map.grid[k], map.grid[cube.cp[k]], OtherWayRound(cube.co[k]));
  for (int k = 0; k < kEdges; ++k)
    paint(map.grid[kCorners + k], map.grid[kCorners + cube.ep[k]], cube.eo[k]);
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
  result.faults = position.faults;
  if (result.problem != Problem::None) return result;
  Solution solution = Solve(position.cube);
  result.found = solution.found;
  result.turns = std::move(solution.turns);
  result.codes = MoveCodes(result.turns);
  return result;
}

}  // namespace quivane::shortest
