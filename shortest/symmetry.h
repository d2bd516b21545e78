#pragma once

// The sixteen symmetries of the cube that keep the U-D axis (turns about it, a half turn about
// the F-B axis, the left-right mirror). Positions alike under one of them are equally far from
// the first phase's goal, so its exact distances are kept once per class.

#include <array>
#include <cstdint>

#include "shortest/cubie.h"

namespace quivane::shortest {

constexpr int kSymmetries = 16;
constexpr int kFlipSlices = kFlips * kSlicePlaces;
constexpr int kFlipSliceClasses = 64430;

const std::array<CubieCube, kSymmetries>& Symmetries();
int InverseSymmetry(int symmetry);
// S c S^-1 for symmetry S.
CubieCube Conjugated(const CubieCube& cube, int symmetry);

inline int FlipSlice(const CubieCube& cube) {
  return SliceSorted(cube) / kSlicePerms * kFlips + Flip(cube);
}

}  // namespace quivane::shortest
