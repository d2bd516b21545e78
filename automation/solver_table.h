#pragma once

// The solver's state table: a fixed layer-by-layer method as data. Each test state looks at one
// piece of the cube; when it is not yet in place, the alternative that matches where the piece
// is (or what colour the sticker shows) gives the move text that brings it there.

#include <array>
#include <string_view>

namespace quivane {

enum class SolverStateKind { CubieTest, StickerTest, Fixed, End };

constexpr int kAnyOtherColour = -1;
constexpr int kMaxAlternatives = 11;
constexpr int kSolverEnd = 63;
constexpr int kSolverStepTotal = 62;

struct SolverAlternative {
  int value = 0;  // the cubie's position, or the sticker's colour (kAnyOtherColour for any)
  std::string_view text;
};

struct SolverState {
  int number = 0;
  SolverStateKind kind = SolverStateKind::End;
  // The done-test: cubie `piece` at position `expected`, or sticker (face `piece`, `index`)
  // showing colour `expected`.
  int piece = 0;
  int index = 0;
  int expected = 0;
  std::array<SolverAlternative, kMaxAlternatives> alternatives{};  // unused ones have no text
  std::string_view fixedText;
  int next = kSolverEnd;
};

// The state with this number (0 or 2-62), or nullptr.
const SolverState* FindSolverState(int number);

}  // namespace quivane
