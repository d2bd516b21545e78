#pragma once

// The cube as pieces: eight corners and twelve edges, each with the home slot of the piece now
// in a slot and its twist or flip there. Faces are U R F D L B; a face turn is a face and a number
// of clockwise quarter turns (1, 2 or 3), clockwise as seen from outside that face.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace quivane::shortest {

enum class Face : std::uint8_t { U, R, F, D, L, B };
constexpr int kFaces = 6;
constexpr int kFaceTurns = 18;  // face * 3 + quarters - 1
constexpr int kCorners = 8;
constexpr int kEdges = 12;

struct FaceTurn {
  Face face = Face::U;
  int quarters = 1;
  bool operator==(const FaceTurn&) const = default;
};
constexpr int TurnIndex(FaceTurn turn) {
  return static_cast<int>(turn.face) * 3 + turn.quarters - 1;
}
constexpr FaceTurn TurnFromIndex(int index) {
  return {static_cast<Face>(index / 3), index % 3 + 1};
}

// Corners URF UFL ULB UBR DFR DLF DBL DRB; edges UR UF UL UB DR DF DL DB FR FL BL BR.
struct CubieCube {
  std::array<std::uint8_t, kCorners> cp{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<std::uint8_t, kCorners> co{};
  std::array<std::uint8_t, kEdges> ep{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<std::uint8_t, kEdges> eo{};
  bool operator==(const CubieCube&) const = default;
};

// this followed by other: the piece in slot i afterwards came from slot other.cp[i].
CubieCube Multiply(const CubieCube& first, const CubieCube& then);
const CubieCube& QuarterTurn(Face face);
CubieCube Turned(const CubieCube& cube, FaceTurn turn);
CubieCube Played(CubieCube cube, const std::vector<FaceTurn>& turns);
CubieCube Inverse(const CubieCube& cube);

// The whole cube turned a third about the URF-DBL diagonal: conjugating by it makes the R-L and
// F-B axes play the part of U-D, so the search can start from three axes.
const CubieCube& DiagonalTurn();
// The cube seen after the diagonal turn, and the face that a face of that view is on the cube.
CubieCube SeenTurned(const CubieCube& cube);
Face FaceBack(Face seen);

// Why a set of pieces is no cube; None for a cube that face turns can solve.
enum class Problem : std::uint8_t { None, BadPieces, TwistedCorner, FlippedEdge, Parity };
Problem Check(const CubieCube& cube);

// Uniform over all solvable cubes.
CubieCube RandomCube(std::mt19937_64& random);

// Coordinates.
constexpr int kTwists = 2187;        // 3^7
constexpr int kFlips = 2048;         // 2^11
constexpr int kSlicePlaces = 495;    // C(12, 4)
constexpr int kSliceSorted = 11880;  // 495 * 24
constexpr int kCornerPerms = 40320;  // 8!
constexpr int kUdEdgePerms = 40320;  // 8!, meaningful once the slice edges are in the slice
constexpr int kSlicePerms = 24;
int Twist(const CubieCube& cube);
int Flip(const CubieCube& cube);
// The four slice edges' places and order; below 24 exactly when they stand in the slice.
int SliceSorted(const CubieCube& cube);
int CornerPerm(const CubieCube& cube);
int UdEdgePerm(const CubieCube& cube);

}  // namespace quivane::shortest
