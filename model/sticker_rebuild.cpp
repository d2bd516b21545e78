// Recognising cubies from their colours after the sticker grid was written as a whole.

#include <algorithm>
#include <functional>

#include "model/cube_model.h"
#include "model/cube_tables.h"

namespace quivane {

namespace {

using ColourSet = std::array<int, kSlotCount>;

constexpr ColourSet SortedDescending(ColourSet colours) {
  std::sort(colours.begin(), colours.end(), std::greater<>());
  return colours;
}

// Each cubie's solved colours, sorted into descending order; empty slots contribute 0.
constexpr std::array<ColourSet, kPositionCount> MakeRecognitionTable() {
  std::array<ColourSet, kPositionCount> table{};
  for (int cubie = 0; cubie < kPositionCount; ++cubie)
    table[cubie] = SortedDescending(kHomeFaceColourTable[cubie]);
  return table;
}
constexpr auto kRecognitionTable = MakeRecognitionTable();

}  // namespace

// The body at a position is matched against the cubies of that position's kind, by as many of
// its largest colours as the kind has faces. Orientation plays no part; no match keeps the old
// entry, so an impossible grid may leave CubieAt repeating one cubie and missing another.
void CubeModel::RecogniseCubies() {
  for (int p = 0; p < kPositionCount; ++p) {
    const int faces = ColouredSlots(p);
    if (faces == 0) continue;
    const ColourSet found = SortedDescending(CubieFaceColour_[p]);
    for (int cubie = 0; cubie < kPositionCount; ++cubie) {
      if (kCubieKindTable[cubie] != kCubieKindTable[p]) continue;
      if (std::equal(found.begin(), found.begin() + faces, kRecognitionTable[cubie].begin())) {
        CubieAt_[p] = cubie;
        break;
      }
    }
  }
  CubieAt_[kCorePosition] = kCorePosition;
}

bool CheckColourCounts(const StickerGrid& grid) {
  std::array<int, kFaceCount> counts{};
  for (const auto& face : grid)
    for (int colour : face)
      if (colour >= 0 && colour < kFaceCount) ++counts[colour];
  return std::ranges::all_of(counts, [](int n) { return n == kStickersPerFace; });
}

}  // namespace quivane
