/*
 * Composes three whole-cube symmetries, each written as a cube, into a group of sixteen and
 * conjugates other cubes by its members. The group and its list of inverses are built together on
 * the first call that needs them and then shared read-only by the public functions. A symmetry is
 * passed around as its index in the group, so the order of building gives the numbers their
 * meaning in tables that store them.
 */
#include "shortest/symmetry.h"

namespace quivane::shortest {
namespace {

enum Corner : std::uint8_t { URF, UFL, ULB, UBR, DFR, DLF, DBL, DRB };
enum Edge : std::uint8_t { UR, UF, UL, UB, DR, DF, DL, DB, FR, FL, BL, BR };

const CubieCube kQuarterAboutU = {{UBR, URF, UFL, ULB, DRB, DFR, DLF, DBL},
                                  {0, 0, 0, 0, 0, 0, 0, 0},
                                  {UB, UR, UF, UL, DB, DR, DF, DL, BR, FR, FL, BL},
                                  {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}};
const CubieCube kHalfAboutF = {{DLF, DFR, DRB, DBL, UFL, URF, UBR, ULB},
                               {0, 0, 0, 0, 0, 0, 0, 0},
                               {DL, DF, DR, DB, UL, UF, UR, UB, FL, FR, BR, BL},
                               {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
const CubieCube kMirrorLR = {{UFL, URF, UBR, ULB, DLF, DFR, DRB, DBL},
                             {3, 3, 3, 3, 3, 3, 3, 3},
                             {UL, UF, UR, UB, DL, DF, DR, DB, FL, FR, BR, BL},
                             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

struct Group {
  std::array<CubieCube, kSymmetries> elements;
  std::array<int, kSymmetries> inverse{};
};

const Group& TheGroup() {
  static const Group group = [] {
    Group g;
    int index = 0;
    for (int half = 0; half < 2; ++half)
      for (int quarter = 0; quarter < 4; ++quarter)
        for (int mirror = 0; mirror < 2; ++mirror) {
          // The index comes to 8 * half + 2 * quarter + mirror: 5 is two quarter turns and the
          // mirror, and 0 is the identity because no factor is applied.
          CubieCube s;
          if (half) s = Multiply(s, kHalfAboutF);
          for (int q = 0; q < quarter; ++q) s = Multiply(s, kQuarterAboutU);
          if (mirror) s = Multiply(s, kMirrorLR);
          g.elements[index++] = s;
        }
    // Inverses are found by trying the products, so the elements must all be in place first.
    for (int i = 0; i < kSymmetries; ++i)
      for (int j = 0; j < kSymmetries; ++j)
        if (Multiply(g.elements[i], g.elements[j]) == CubieCube{}) g.inverse[i] = j;
    return g;
  }();
  return group;
}

}  // namespace

const std::array<CubieCube, kSymmetries>& Symmetries() {
  return TheGroup().elements;
}

int InverseSymmetry(int symmetry) {
  return TheGroup().inverse[symmetry];
}

CubieCube Conjugated(const CubieCube& cube, int symmetry) {
  const Group& g = TheGroup();
  return Multiply(Multiply(g.elements[symmetry], cube), g.elements[g.inverse[symmetry]]);
}

}  // namespace quivane::shortest
