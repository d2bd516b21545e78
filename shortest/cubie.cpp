/*
 * Does the arithmetic of cubes as permutations with twists and flips. Multiply is the base: turns,
 * move sequences and the view along another axis are all products of the fixed tables below, and
 * Inverse undoes a product. Check decides whether pieces form a solvable cube, and RandomCube
 * builds one that meets the same conditions. The coordinate functions at the end number a cube's
 * parts from 0 and rely on valid permutations, twists and flips.
 */
#include "shortest/cubie.h"

#include <algorithm>
#include <numeric>

namespace quivane::shortest {
namespace {

enum Corner : std::uint8_t { URF, UFL, ULB, UBR, DFR, DLF, DBL, DRB };
// The slice edges come last: SliceSorted knows them by a value of at least FR, and UdEdgePerm
// takes the first eight slots.
enum Edge : std::uint8_t { UR, UF, UL, UB, DR, DF, DL, DB, FR, FL, BL, BR };

// Rows follow the order of Face. Entry i names the slot whose piece moves into slot i: in the
// first row, URF receives the piece from UBR. Only the F and B rows flip edges, and the U and D
// rows twist no corner.
const std::array<CubieCube, kFaces> kQuarterTurns = {{
    {{UBR, URF, UFL, ULB, DFR, DLF, DBL, DRB},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {UB, UR, UF, UL, DR, DF, DL, DB, FR, FL, BL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{DFR, UFL, ULB, URF, DRB, DLF, DBL, UBR},
     {2, 0, 0, 1, 1, 0, 0, 2},
     {FR, UF, UL, UB, BR, DF, DL, DB, DR, FL, BL, UR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{UFL, DLF, ULB, UBR, URF, DFR, DBL, DRB},
     {1, 2, 0, 0, 2, 1, 0, 0},
     {UR, FL, UL, UB, DR, FR, DL, DB, UF, DF, BL, BR},
     {0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}},
    {{URF, UFL, ULB, UBR, DLF, DBL, DRB, DFR},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {UR, UF, UL, UB, DF, DL, DB, DR, FR, FL, BL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{URF, ULB, DBL, UBR, DFR, UFL, DLF, DRB},
     {0, 1, 2, 0, 0, 2, 1, 0},
     {UR, UF, BL, UB, DR, DF, FL, DB, FR, UL, DL, BR},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{URF, UFL, UBR, DRB, DFR, DLF, ULB, DBL},
     {0, 0, 1, 2, 0, 0, 2, 1},
     {UR, UF, UL, BR, DR, DF, DL, BL, FR, FL, UB, DB},
     {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1}},
}};

const CubieCube kDiagonalTurn = {{URF, DFR, DLF, UFL, UBR, DRB, DBL, ULB},
                                 {1, 2, 1, 2, 2, 1, 2, 1},
                                 {UF, FR, DF, FL, UB, BR, DB, BL, UR, DR, DL, UL},
                                 {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1}};

template <std::size_t N>
bool OddPermutation(const std::array<std::uint8_t, N>& p) {
  // An odd number of inversions means an odd number of swaps.
  int inversions = 0;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j) inversions += p[i] > p[j];
  return inversions % 2 != 0;
}

// Numbers the order of the first `count` entries, from 0 for ascending to count! - 1. Only
// relative size matters, so the values need not start at 0, but they must differ. For {2, 0, 1}
// the digits are 2, 0, 0, giving 2, then 2 * 2 + 0 = 4, then 4.
template <std::size_t N>
int Rank(const std::array<std::uint8_t, N>& p, std::size_t count) {
  int rank = 0;
  for (std::size_t i = 0; i < count; ++i) {
    int smaller_later = 0;
    for (std::size_t j = i + 1; j < count; ++j) smaller_later += p[j] < p[i];
    rank = rank * static_cast<int>(count - i) + smaller_later;
  }
  return rank;
}

int Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  int result = 1;
  // Each division is exact, because the product before it is C(n, i + 1) * (i + 1). C(11, 4) runs
  // 11, 55, 165, 330.
  for (int i = 0; i < k; ++i) result = result * (n - i) / (i + 1);
  return result;
}

}  // namespace

CubieCube Multiply(const CubieCube& first, const CubieCube& then) {
  CubieCube result;
  // Twists 3-5 mark a mirrored cube's corners (a symmetry of the search, never a position).
  for (int i = 0; i < kCorners; ++i) {
    result.cp[i] = first.cp[then.cp[i]];
    const int a = first.co[then.cp[i]], b = then.co[i];
    int twist;
    if (a < 3 && b < 3) {
      twist = (a + b) % 3;
    } else if (a < 3) {
      twist = a + b >= 6 ? a + b - 3 : a + b;
    } else if (b < 3) {
      // A mirror reverses the sense of twist, so b is subtracted and the result kept in 3-5: a =
      // 3, b = 1 gives 5.
      twist = a - b < 3 ? a - b + 3 : a - b;
    } else {
      // Two mirrors cancel, which brings the twist back to 0-2: 3 and 5 give -2, then 1.
      twist = a - b < 0 ? a - b + 3 : a - b;
    }
    result.co[i] = static_cast<std::uint8_t>(twist);
  }
  for (int i = 0; i < kEdges; ++i) {
    result.ep[i] = first.ep[then.ep[i]];
    result.eo[i] = static_cast<std::uint8_t>((first.eo[then.ep[i]] + then.eo[i]) % 2);
  }
  return result;
}

const CubieCube& QuarterTurn(Face face) {
  return kQuarterTurns[static_cast<int>(face)];
}

CubieCube Turned(const CubieCube& cube, FaceTurn turn) {
  CubieCube result = cube;
  for (int i = 0; i < turn.quarters; ++i) result = Multiply(result, QuarterTurn(turn.face));
  return result;
}

CubieCube Played(CubieCube cube, const std::vector<FaceTurn>& turns) {
  for (FaceTurn turn : turns) cube = Turned(cube, turn);
  return cube;
}

CubieCube Inverse(const CubieCube& cube) {
  CubieCube inverse;
  for (int i = 0; i < kCorners; ++i) {
    inverse.cp[cube.cp[i]] = static_cast<std::uint8_t>(i);
    // A mirrored twist is its own inverse, since Multiply subtracts two of them to 0. An ordinary
    // 1 becomes 2, and the outer % 3 keeps 0 at 0.
    inverse.co[cube.cp[i]] =
        static_cast<std::uint8_t>(cube.co[i] >= 3 ? cube.co[i] : (3 - cube.co[i]) % 3);
  }
  for (int i = 0; i < kEdges; ++i) {
    inverse.ep[cube.ep[i]] = static_cast<std::uint8_t>(i);
    inverse.eo[cube.ep[i]] = cube.eo[i];
  }
  return inverse;
}

const CubieCube& DiagonalTurn() {
  return kDiagonalTurn;
}

CubieCube SeenTurned(const CubieCube& cube) {
  return Multiply(Multiply(Inverse(kDiagonalTurn), cube), kDiagonalTurn);
}

Face FaceBack(Face seen) {
  // A turn t solving the seen cube is the turn S t S^-1 of the cube itself.
  static const std::array<Face, kFaces> faces = [] {
    std::array<Face, kFaces> result{};
    for (int g = 0; g < kFaces; ++g) {
      // Each product equals one face's clockwise turn, found by comparison; the seen U comes out
      // as F.
      const CubieCube back =
          Multiply(Multiply(kDiagonalTurn, kQuarterTurns[g]), Inverse(kDiagonalTurn));
      for (int f = 0; f < kFaces; ++f)
        if (back == kQuarterTurns[f]) result[g] = static_cast<Face>(f);
    }
    return result;
  }();
  return faces[static_cast<int>(seen)];
}

Problem Check(const CubieCube& cube) {
  std::array<bool, kCorners> corner_seen{};
  std::array<bool, kEdges> edge_seen{};
  for (auto c : cube.cp) {
    // The range test must come first, as it guards the index into corner_seen.
    if (c >= kCorners || corner_seen[c]) return Problem::BadPieces;
    corner_seen[c] = true;
  }
  for (auto e : cube.ep) {
    if (e >= kEdges || edge_seen[e]) return Problem::BadPieces;
    edge_seen[e] = true;
  }
  if (std::any_of(cube.co.begin(), cube.co.end(), [](auto t) { return t > 2; }) ||
      std::any_of(cube.eo.begin(), cube.eo.end(), [](auto f) { return f > 1; }))
    return Problem::BadPieces;
  // A face turn changes the twist sum by a multiple of 3 and the flip sum by a multiple of 2, so
  // neither remainder can be turned away. With several faults, the first one tested is reported.
  if (std::accumulate(cube.co.begin(), cube.co.end(), 0) % 3 != 0) return Problem::TwistedCorner;
  if (std::accumulate(cube.eo.begin(), cube.eo.end(), 0) % 2 != 0) return Problem::FlippedEdge;
  // A quarter turn cycles four corners and four edges, so both parities change together.
  if (OddPermutation(cube.cp) != OddPermutation(cube.ep)) return Problem::Parity;
  return Problem::None;
}

CubieCube RandomCube(std::mt19937_64& random) {
  CubieCube cube;
  std::shuffle(cube.cp.begin(), cube.cp.end(), random);
  std::shuffle(cube.ep.begin(), cube.ep.end(), random);
  // Exchanging two edges pairs odd with even one to one, so the result stays uniform.
  if (OddPermutation(cube.cp) != OddPermutation(cube.ep)) std::swap(cube.ep[0], cube.ep[1]);
  std::uniform_int_distribution<int> twist(0, 2), flip(0, 1);
  int twist_sum = 0, flip_sum = 0;
  for (int i = 0; i < kCorners - 1; ++i)
    twist_sum += cube.co[i] = static_cast<std::uint8_t>(twist(random));
  for (int i = 0; i < kEdges - 1; ++i)
    flip_sum += cube.eo[i] = static_cast<std::uint8_t>(flip(random));
  // The last corner completes a multiple of 3: a sum of 7 leaves 1, so it gets 2.
  cube.co[kCorners - 1] = static_cast<std::uint8_t>((3 - twist_sum % 3) % 3);
  cube.eo[kEdges - 1] = static_cast<std::uint8_t>(flip_sum % 2);
  return cube;
}

// Reads seven corners as base-3 digits, at most 2186. The eighth is left out because the others
// fix it in a solvable cube.
int Twist(const CubieCube& cube) {
  int twist = 0;
  for (int i = 0; i < kCorners - 1; ++i) twist = twist * 3 + cube.co[i];
  return twist;
}

int Flip(const CubieCube& cube) {
  int flip = 0;
  for (int i = 0; i < kEdges - 1; ++i) flip = flip * 2 + cube.eo[i];
  return flip;
}

// Combines which slots hold the slice edges with their order there. A solved cube gives 0; slice
// edges in the first four slots add 8 + 36 + 120 + 330 = 494, the highest place number.
int SliceSorted(const CubieCube& cube) {
  int places = 0, found = 0;
  std::array<std::uint8_t, 4> order{};
  for (int j = kEdges - 1; j >= 0; --j) {
    if (cube.ep[j] >= FR) {
      places += Choose(kEdges - 1 - j, found + 1);
      // The walk goes down from the last slot, so filling from the back leaves the edges in
      // ascending slot order.
      order[3 - found] = cube.ep[j];
      ++found;
    }
  }
  return places * kSlicePerms + Rank(order, 4);
}

int CornerPerm(const CubieCube& cube) {
  return Rank(cube.cp, kCorners);
}

int UdEdgePerm(const CubieCube& cube) {
  return Rank(cube.ep, 8);
}

}  // namespace quivane::shortest
