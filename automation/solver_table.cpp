/*
 * Holds the solver's whole method as one compile-time array of 62 states and finds a state by its
 * number. Four builders, one for each kind, fill the same SolverState shape, so a row lists just
 * what its kind needs. SolverStep fetches the state for StepNo, queues the move text that fits the
 * cube and goes on to `next`, which in every row before the last is the row below, so a run passes
 * down the table once. Lookup relies on the rows standing in number order, which the assertion at
 * the end checks.
 */
#include "automation/solver_table.h"

namespace quivane {

namespace {

using Alternatives = std::array<SolverAlternative, kMaxAlternatives>;

// Done when `cubie` sits at `position`. The alternatives are tried with the same comparison, so
// their values are places to look, not cubie numbers. State 6 wants cubie 6 at position 8; if it
// is at 20 instead, "9r,4f" is queued and state 7 follows without a second test. A position the
// row does not list queues nothing.
constexpr SolverState CubieTest(int number, int cubie, int position, Alternatives alternatives,
                                int next) {
  // Values follow the member order of SolverState, so the position lands in `expected`; `index` is
  // not read for this kind. Slots the row leaves out keep an empty text, which ends the search, so
  // alternatives must be listed without a gap. State 27 fills all eleven.
  return {number, SolverStateKind::CubieTest, cubie, 0, position, alternatives, {}, next};
}

// Done when the sticker shows `colour`; otherwise the colour it does show picks the text. In state
// 4, sticker 2 of face 0 should show 0, and showing 1 or 4 picks the first or second text.
// kAnyOtherColour matches whatever is shown, and the search does not stop at a match, so it has to
// be the row's single alternative.
constexpr SolverState StickerTest(int number, int face, int index, int colour,
                                  Alternatives alternatives, int next) {
  // Here `piece` carries the face number, not a cubie.
  return {number, SolverStateKind::StickerTest, face, index, colour, alternatives, {}, next};
}

// Looks at nothing on the cube: the text is queued each time the state is reached.
constexpr SolverState Fixed(int number, std::string_view text, int next) {
  // The view keeps no copy of the text, so it must point at something that lasts as long as the
  // table, as the string literals in the rows do.
  return {number, SolverStateKind::Fixed, 0, 0, 0, {}, text, next};
}

// Ends the run: on this kind SolverStep sets StepNo to kSolverEnd itself and queues no moves.
constexpr SolverState End(int number) {
  return {number, SolverStateKind::End, 0, 0, 0, {}, {}, kSolverEnd};
}

// clang-format off
constexpr std::array<SolverState, 62> kSolverTable{{
    CubieTest(0, 16, 16, {{{0, "af"}, {10, "bf"}, {12, "af,af"}, {14, "br"}, {18, "ar"}}}, 2),
    CubieTest(2, 0, 0, {{{10, "cr"}, {14, "cf"}, {18, "cf,cf"}}}, 3),
    CubieTest(3, 8, 8, {{{2, "4f"}, {4, "4f,4f"}, {6, "4r"}, {26, "7r"}, {20, "3f,3f"}, {22, "1f,4f,4f"}, {24, "7r,7r"}}}, 4),
    StickerTest(4, 0, 2, 0, {{{1, "4r,9r,4f,9f,4r,9r,4f"}, {4, "3r,9f,3f,9r,3r,9f,3f"}}}, 5),
    Fixed(5, "cf", 6),
    CubieTest(6, 6, 8, {{{2, "4f"}, {4, "4f,4f"}, {6, "4r"}, {20, "9r,4f"}, {22, "1f,4f,4f"}, {24, "1r,4r"}}}, 7),
    StickerTest(7, 0, 2, 3, {{{0, "4r,9r,4f,9f,4r,9r,4f"}, {4, "3r,9f,3f,9r,3r,9f,3f"}}}, 8),
    Fixed(8, "cf", 9),
    CubieTest(9, 24, 8, {{{2, "4f"}, {4, "4f,4f"}, {6, "4r"}, {20, "9r,4f"}, {22, "9f,4f,4f"}}}, 10),
    StickerTest(10, 0, 2, 5, {{{3, "4r,9r,4f,9f,4r,9r,4f"}, {4, "3r,9f,3f,9r,3r,9f,3f"}}}, 11),
    Fixed(11, "cf", 12),
    CubieTest(12, 26, 8, {{{2, "9f,4r,9r,4f"}, {4, "9f,9f,4r,9r,4f"}, {20, "4r,9r,4f"}, {22, "9r,4r,9r,4f"}}}, 13),
    StickerTest(13, 0, 2, 1, {{{5, "4r,9r,4f,9f,4r,9r,4f"}, {4, "3r,9f,3f,9r,3r,9f,3f"}}}, 14),
    Fixed(14, "cf", 15),
    CubieTest(15, 2, 2, {{{4, "9f"}, {20, "9r"}, {22, "9f,9f"}}}, 16),
    Fixed(16, "cf", 17),
    CubieTest(17, 4, 2, {{{4, "4r,9f,4f,9r,1f,4f,1r"}, {22, "cf,4r,9f,4f,9r,1f,4f,1r,cr,4r,9f,4f,9r,1f,4f,1r"}}}, 18),
    Fixed(18, "cf", 19),
    CubieTest(19, 22, 2, {{{4, "4r,9f,4f,9r,1f,4f,1r"}}}, 20),
    Fixed(20, "cf,cf", 21),
    StickerTest(21, 0, 8, 0, {{{1, "9r,4r,9r,4r,9r,4r,9f,4f,9f,4f,9f,4f"}, {2, "4r,9r,4r,9r,4r,9r,4f,9f,4f,9f,4f,9f"}}}, 22),
    Fixed(22, "cf", 23),
    StickerTest(23, 0, 8, 3, {{{0, "9r,4r,9r,4r,9r,4r,9f,4f,9f,4f,9f,4f"}, {2, "4r,9r,4r,9r,4r,9r,4f,9f,4f,9f,4f,9f"}}}, 24),
    Fixed(24, "cf", 25),
    StickerTest(25, 0, 8, 5, {{{3, "9r,4r,9r,4r,9r,4r,9f,4f,9f,4f,9f,4f"}, {2, "4r,9r,4r,9r,4r,9r,4f,9f,4f,9f,4f,9f"}}}, 26),
    Fixed(26, "cf,cf", 27),
    CubieTest(27, 7, 7, {{{1, "8f,4r,8r,4f"}, {3, "4f,8r,4r"}, {5, "8r,4f,8f,4r"}, {11, "9r,4f,8r,4r,9f"}, {13, "9f,4f,8r,4r,9r"}, {15, "1r,8f,8f,1f,4r,8r,4f"}, {17, "3f,8f,3r,4f,8f,4r"}, {19, "4r,8r,4f"}, {21, "9f,9f,4f,8r,4r,9r,9r"}, {23, "4f,8f,4r"}, {25, "1r,3r,7f,7f,1f,3f,6f,6f"}}}, 28),
    StickerTest(28, 0, 1, 0, {{{kAnyOtherColour, "4r,8f,4f,4f,8r,8r,4r"}}}, 29),
    Fixed(29, "cf", 30),
    CubieTest(30, 15, 7, {{{1, "8f,4r,8r,4f"}, {3, "4f,8r,4r"}, {5, "8r,4f,8f,4r"}, {11, "9r,4f,8r,4r,9f"}, {13, "9f,4f,8r,4r,9r"}, {15, "1r,8f,8f,1f,4r,8r,4f"}, {19, "4r,8r,4f"}, {21, "9f,9f,4f,8r,4r,9r,9r"}, {23, "4f,8f,4r"}, {25, "1r,3r,7f,7f,1f,3f,6f,6f"}}}, 31),
    StickerTest(31, 0, 1, 3, {{{kAnyOtherColour, "4r,8f,4f,4f,8r,8r,4r"}}}, 32),
    Fixed(32, "cf", 33),
    CubieTest(33, 25, 7, {{{1, "8f,4r,8r,4f"}, {3, "4f,8r,4r"}, {5, "8r,4f,8f,4r"}, {11, "9r,4f,8r,4r,9f"}, {13, "9f,4f,8r,4r,9r"}, {15, "1r,8f,8f,1f,4r,8r,4f"}, {19, "4r,8r,4f"}, {21, "9f,9f,4f,8r,4r,9r,9r"}, {23, "4f,8f,4r"}}}, 34),
    StickerTest(34, 0, 1, 5, {{{kAnyOtherColour, "4r,8f,4f,4f,8r,8r,4r"}}}, 35),
    Fixed(35, "cf", 36),
    CubieTest(36, 17, 7, {{{1, "8f,4r,8r,4f"}, {3, "4f,8r,4r"}, {5, "8r,4f,8f,4r"}, {11, "9r,4f,8r,4r,9f"}, {13, "9f,4f,8r,4r,9r"}, {19, "4r,8r,4f"}, {21, "9f,9f,4f,8r,4r,9r,9r"}, {23, "4f,8f,4r"}}}, 37),
    StickerTest(37, 0, 1, 1, {{{kAnyOtherColour, "4r,8f,4f,4f,8r,8r,4r"}}}, 38),
    Fixed(38, "cf", 39),
    CubieTest(39, 0, 0, {{{10, "8r"}, {14, "8f"}, {18, "8f,8f"}}}, 40),
    Fixed(40, "bf,bf", 41),
    CubieTest(41, 3, 7, {{{1, "7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r"}, {5, "7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r"}, {15, "7r,1r,7r,1r,7r,1r,7f,1f,7f,1f,7f,7f"}, {17, "7f,3r,7f,3r,7f,3r,7r,3f,7r,3f,7r,7r"}, {19, "8r,7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r,8f"}, {23, "8f,7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r,8r"}, {25, "1r,1r,7r,4f,6f,1r,1r,4r,6r,7r,1r,1r"}}}, 42),
    StickerTest(42, 0, 1, 0, {{{kAnyOtherColour, "1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r"}}}, 43),
    Fixed(43, "cf", 44),
    CubieTest(44, 11, 7, {{{1, "7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r"}, {5, "7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r"}, {15, "7r,1r,7r,1r,7r,1r,7f,1f,7f,1f,7f,7f"}, {19, "8r,7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r,8f"}, {23, "8f,7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r,8r"}, {25, "1r,1r,7r,4f,6f,1r,1r,4r,6r,7r,1r,1r"}}}, 45),
    StickerTest(45, 0, 1, 1, {{{kAnyOtherColour, "1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r"}}}, 46),
    Fixed(46, "cf", 47),
    CubieTest(47, 21, 7, {{{1, "7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r"}, {5, "7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r"}, {15, "7r,1r,7r,1r,7r,1r,7f,1f,7f,1f,7f,7f"}, {19, "8r,7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r,8f"}, {23, "8f,7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r,8r"}}}, 48),
    StickerTest(48, 0, 1, 5, {{{kAnyOtherColour, "1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r"}}}, 49),
    Fixed(49, "cf", 50),
    CubieTest(50, 13, 7, {{{1, "7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r"}, {5, "7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r"}, {19, "8r,7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r,8f"}, {23, "8f,7r,7r,4r,1f,3f,7r,7r,1r,3r,4r,7r,7r,8r"}}}, 51),
    StickerTest(51, 0, 1, 3, {{{kAnyOtherColour, "1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r"}}}, 52),
    Fixed(52, "cf,bf,bf", 53),
    CubieTest(53, 1, 1, {{{5, "7f,9f,4f,4f,7r,9r,1f,1f"}, {19, "7r,9r,3f,3f,7f,9f,6f,6f"}, {23, "1f,1f,7f,9f,4f,4f,7r,9r,1f,1f,1r,1r"}}}, 54),
    Fixed(54, "cf", 55),
    CubieTest(55, 5, 1, {{{5, "7f,9f,4f,4f,7r,9r,1f,1f"}, {23, "1f,1f,7f,9f,4f,4f,7r,9r,1f,1f,1r,1r"}}}, 56),
    Fixed(56, "cf", 57),
    StickerTest(57, 0, 5, 5, {{{kAnyOtherColour, "8f,4r,8f,4r,8f,4r,4r,8r,4r,8r,4r,8r,4r,4r"}}}, 58),
    Fixed(58, "cf", 59),
    StickerTest(59, 0, 5, 1, {{{kAnyOtherColour, "8f,4r,8f,4r,8f,4r,4r,8r,4r,8r,4r,8r,4r,4r"}}}, 60),
    Fixed(60, "cf", 61),
    StickerTest(61, 0, 5, 0, {{{kAnyOtherColour, "8f,4r,8f,4r,8f,4r,4r,8r,4r,8r,4r,8r,4r,4r"}}}, 62),
    End(62),
}};
// clang-format on

}  // namespace

// The returned pointer refers to the constant table, so it stays valid and the caller frees
// nothing. kSolverEnd (63) lies just past the last number and gives nullptr.
const SolverState* FindSolverState(int number) {
  // State 1 does not exist: the table runs 0, 2, 3, ..., 62.
  if (number < 0 || number > 62 || number == 1) return nullptr;
  // The missing 1 shifts later states up by one row: state 2 is at index 1, state 62 at index 61.
  return &kSolverTable[number == 0 ? 0 : number - 1];
}

// Stops the build when a row is out of order or its number is wrong, since the lookup would then
// return another state. Too few rows also fail, because the unfilled ones have number 0. The
// `next` links and the move texts are not checked.
static_assert([] {
  for (int i = 0; i < 62; ++i)
    if (kSolverTable[i].number != (i == 0 ? 0 : i + 1)) return false;
  return true;
}());

}  // namespace quivane
