/*
 * Paints cube grids with known faults, or with none, and tests that CheckGrid names those faults
 * and marks the right pieces, that MendGrid repairs a twist, a flip or a parity fault, that
 * PlacePieces reads an arrangement back, and that FaultText words faults distinctly in two
 * languages. The grids come from the solved cube changed by hand, from turns of the model, and
 * from Painted arrangements that RandomCube keeps solvable. Helpers that change a whole piece go
 * through CellsOfPiece, so the sticker order of GridPieces() decides which colour lands where.
 * Many tests also hand on the cell painted last, because it steers which piece the check marks.
 */
#include "model/grid_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "automation/solver.h"
#include "model/cube_model.h"
#include "platform/translation.h"
#include "tests/support/impossible_cubes.h"
#include "tests/support/null_display.h"

namespace quivane {
namespace {

using Kind = GridFaultKind;

// Opposite colours of the game's scheme: 0/5, 1/3, 2/4.
constexpr std::array<int, kFaceCount> kOppositeColour{5, 3, 4, 1, 2, 0};

#if defined(__SANITIZE_ADDRESS__)
// Code built with the address sanitizer runs much slower, so the long loops get 500 rounds there;
// the test that divides this by 10 still makes 50.
constexpr int kRandomRuns = 500;
#else
constexpr int kRandomRuns = 100000;
#endif

// Gives a reference, so the fault helpers can assign and swap stickers in place. The cell must lie
// on the cube: nothing here checks face or index.
int& At(StickerGrid& grid, GridCell cell) {
  return grid[cell.face][cell.index];
}

// On this grid a sticker's colour is the number of its face. Painted and the hand-made cases build
// on that: setting g[0][5] to 1 leaves eight stickers of colour 0 and makes ten of colour 1.
StickerGrid Solved() {
  return CubeModel().Sticker();
}

// Several faults of one kind collapse into one entry, so tests that compare these sets say nothing
// about how often a kind occurs.
std::set<Kind> KindsOf(const GridCheck& check) {
  std::set<Kind> kinds;
  for (const GridFault& f : check.faults) kinds.insert(f.kind);
  return kinds;
}

std::string Describe(const GridCheck& check) {
  // Indexed by the numeric value of the fault kind, so the order here must follow the enum. A kind
  // added or moved there without the same change here gives a wrong name or reads past the end.
  static const char* const kNames[] = {"colour count",  "impossible piece", "piece twice",
                                       "piece missing", "twisted corner",   "flipped edge",
                                       "parity",        "centres"};
  std::string text;
  for (const GridFault& f : check.faults)
    text += std::string(kNames[static_cast<int>(f.kind)]) + "; ";
  return text.empty() ? "none" : text;
}

// Cells become pairs, which compare by face and then by index, so two lists of marked cells can be
// compared without regard to their order.
std::vector<std::pair<int, int>> Sorted(const std::vector<GridCell>& cells) {
  std::vector<std::pair<int, int>> sorted;
  for (GridCell c : cells) sorted.emplace_back(c.face, c.index);
  std::ranges::sort(sorted);
  return sorted;
}

// Only the first p.stickers entries of a piece's cells are in use, so a corner yields three cells
// and an edge two. The order is kept, and Twist, Exchange and Copy depend on it.
std::vector<GridCell> CellsOfPiece(int piece) {
  const GridPiece& p = GridPieces()[piece];
  return {p.cells.begin(), p.cells.begin() + p.stickers};
}

// The solved cube's pieces put in other places and turned there, sticker by sticker in the
// order of GridPieces().
StickerGrid Painted(const std::array<int, kGridPieces>& holds,
                    const std::array<int, kGridPieces>& turn) {
  // The centres are not pieces, so they keep the solved colours and the result is in the home
  // orientation.
  StickerGrid grid = Solved();
  for (int i = 0; i < kGridPieces; ++i) {
    const GridPiece& at = GridPieces()[i];
    const GridPiece& piece = GridPieces()[holds[i]];
    // Sticker s of the piece goes to cell s + turn of its new place, wrapping round. With turn 1
    // on a corner, stickers 0, 1 and 2 land on cells 1, 2 and 0; on an edge the two colours trade
    // places.
    for (int s = 0; s < at.stickers; ++s)
      At(grid, at.cells[(s + turn[i]) % at.stickers]) = piece.cells[s].face;
  }
  return grid;
}

// A uniformly random cube: any arrangement of the pieces with the parities matching, any
// twists adding to a whole turn and any flips to an even number, seen in any of the 24
// orientations the game's whole-cube turns give.
StickerGrid RandomCube(std::mt19937& random) {
  std::array<int, kGridPieces> holds{};
  for (int i = 0; i < kGridPieces; ++i) holds[i] = i;
  // Corners and edges are shuffled separately, since a corner can never take an edge's place.
  std::shuffle(holds.begin(), holds.begin() + kCornerPieces, random);
  std::shuffle(holds.begin() + kCornerPieces, holds.end(), random);
  // Parity is found by sorting a copy of the range with swaps and counting them. Corners and edges
  // must each stay within their own range, or the loop would swap entries outside it.
  const auto odd = [&holds](int first, int last) {
    int swaps = 0;
    std::array<int, kGridPieces> p = holds;
    // Each swap sends the value at i to its own place, so the loop ends. An arrangement 1, 2, 0
    // becomes 2, 1, 0 and then 0, 1, 2: two swaps, so a cycle of three is even.
    for (int i = first; i < last; ++i)
      while (p[i] != i) {
        std::swap(p[i], p[p[i]]);
        ++swaps;
      }
    return swaps % 2 == 1;
  };
  // Each quarter turn of a face is an odd change of corners and of edges alike, so on a real cube
  // both parities agree. When they differ, exchanging the first two edges flips the edge parity
  // and leaves the corners alone.
  if (odd(0, kCornerPieces) != odd(kCornerPieces, kGridPieces))
    std::swap(holds[kCornerPieces], holds[kCornerPieces + 1]);
  std::array<int, kGridPieces> turn{};
  int twists = 0, flips = 0;
  for (int i = 0; i < kGridPieces; ++i) {
    const bool corner = i < kCornerPieces;
    // The last corner and the last edge are not drawn: their turn is whatever completes the sum of
    // the others.
    const bool lastOfKind = i == kCornerPieces - 1 || i == kGridPieces - 1;
    const int ways = corner ? 3 : 2;
    int& sum = corner ? twists : flips;
    // The outer remainder covers a sum that is already whole. Corner twists adding to 5 leave 2,
    // so the last corner gets 1; a sum of 6 leaves 0, and 3 - 0 is brought back from 3 to 0.
    turn[i] = lastOfKind ? (ways - sum % ways) % ways
                         : std::uniform_int_distribution<int>(0, ways - 1)(random);
    sum += turn[i];
  }
  // The painted grid is loaded into the model so that the model's own whole-cube turns, codes 18
  // to 23, can reorient it. Centres then leave their home faces, which the check has to accept.
  CubeModel cube;
  cube.SetStickers(Painted(holds, turn));
  const int turns = std::uniform_int_distribution<int>(0, 5)(random);
  for (int t = 0; t < turns; ++t)
    cube.TurnAtOnce(std::uniform_int_distribution<int>(18, 23)(random));
  return cube.Sticker();
}

// The range excludes last, while the distribution includes both ends, hence the - 1. Passing 0 and
// kCornerPieces draws a corner; kCornerPieces and kGridPieces draws an edge.
int RandomPiece(std::mt19937& random, int first, int last) {
  return std::uniform_int_distribution<int>(first, last - 1)(random);
}
// Draws from 0 to count - 1, so count must be at least 1.
int RandomIndex(std::mt19937& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// Played by the stored method on the game's cube; true when it ends solved without a malfunction.
bool StoredMethodSolves(const StickerGrid& grid) {
  testing::NullDisplay table;
  table.Apply(request::SetGrid{grid, true});
  table.Solve();
  // Asking for at least one quarter turn keeps a table that never moved from counting as a
  // success, so a grid that is already solved is no use as input here.
  return table.quarterTurns > 0 && table.malfunctions == 0 && IsSolved(table.Cube());
}

TEST(GridPieces, EachStickerOffTheCentresBelongsToExactlyOnePiece) {
  std::map<std::pair<int, int>, int> owner;
  for (int piece = 0; piece < kGridPieces; ++piece)
    for (GridCell cell : CellsOfPiece(piece)) {
      // The insertion fails when another piece has already claimed the cell, which is how a shared
      // sticker shows up.
      EXPECT_TRUE(owner.emplace(std::pair(cell.face, cell.index), piece).second);
      EXPECT_EQ(PieceOfCell(cell), piece);
    }
  for (int f = 0; f < kFaceCount; ++f) {
    // Index 4 is the centre of a face and belongs to no piece, so the lookup gives -1, as it does
    // for a face or index just past the range.
    EXPECT_EQ(PieceOfCell({f, 4}), -1);
    for (int k = 0; k < kStickersPerFace; ++k)
      EXPECT_EQ(owner.contains({f, k}), k != 4) << f << ":" << k;
  }
  EXPECT_EQ(PieceOfCell({6, 0}), -1);
  EXPECT_EQ(PieceOfCell({0, 9}), -1);
}

// Cubes the game's own turns make, middle slices and whole-cube turns included, are possible.
TEST(GridCheck, NoFaultInCubesMadeByTheGamesTurns) {
  // The seed is fixed, so a failing run number can be reached again with the same build. The
  // distributions are not specified exactly by the standard, so another standard library may draw
  // other cubes.
  std::mt19937 random(20);
  for (int run = 0; run < kRandomRuns / 10; ++run) {
    CubeModel cube;
    for (int t = 0; t < 40; ++t) cube.TurnAtOnce(RandomIndex(random, kMoveCount));
    const GridCheck check = CheckGrid(cube.Sticker());
    ASSERT_TRUE(check.Possible()) << "run " << run << ": " << Describe(check);
  }
}

TEST(GridCheck, NoFaultInRandomCubes) {
  std::mt19937 random(21);
  for (int run = 0; run < kRandomRuns; ++run) {
    const StickerGrid grid = RandomCube(random);
    const GridCheck check = CheckGrid(grid);
    ASSERT_TRUE(check.Possible()) << "run " << run << ": " << Describe(check);
  }
}

// The random cubes are real ones: the stored method, which knows nothing of the check, solves them.
TEST(GridCheck, TheStoredMethodSolvesTheRandomCubes) {
  std::mt19937 random(22);
  for (int run = 0; run < 30; ++run) ASSERT_TRUE(StoredMethodSolves(RandomCube(random))) << run;
  // The counterpart to the loop above: a cube with one twisted corner must not come out solved,
  // which shows that the helper can tell the two apart.
  StickerGrid twisted = RandomCube(random);
  testing::kImpossibleChanges[0].change(twisted);
  EXPECT_FALSE(StoredMethodSolves(twisted));
}

// The impossible cubes other suites share are what their names say, made on any cube.
TEST(GridCheck, TheSharedImpossibleCubesAreWhatTheirNamesSay) {
  const std::map<std::string, std::set<Kind>> expected = {
      {"twisted corner", {Kind::TwistedCorner}},
      {"flipped edge", {Kind::FlippedEdge}},
      {"two mirror-image corners", {Kind::ImpossiblePiece, Kind::PieceMissing}},
      {"two corners exchanged", {Kind::Parity}},
  };
  std::mt19937 random(31);
  for (const testing::ImpossibleChange& c : testing::kImpossibleChanges) {
    // A change added to the shared list without an entry in the map stops here with its name,
    // before at() would throw.
    ASSERT_TRUE(expected.contains(c.name)) << c.name;
    for (int run = 0; run < 50; ++run) {
      // Run 0 uses the solved cube; the later runs show that the kinds of fault do not depend on
      // the cube the change is made on.
      StickerGrid grid = run == 0 ? Solved() : RandomCube(random);
      c.change(grid);
      const GridCheck check = CheckGrid(grid);
      ASSERT_EQ(KindsOf(check), expected.at(c.name))
          << c.name << ", run " << run << ": " << Describe(check);
    }
  }
}

// One round moves the colours of cells 0, 1 and 2 to cells 1, 2 and 0, the same direction as turn
// 1 in Painted. The piece must be a corner, since three cells are used, and times must not be a
// multiple of 3, which would restore it. The returned cell stands for the one painted last.
GridCell Twist(StickerGrid& g, int piece, int times) {
  const auto cells = CellsOfPiece(piece);
  for (int n = 0; n < times; ++n) {
    const int last = At(g, cells[2]);
    At(g, cells[2]) = At(g, cells[1]);
    At(g, cells[1]) = At(g, cells[0]);
    At(g, cells[0]) = last;
  }
  return cells[0];
}

// Both pieces must be of the same kind, as the loop takes its length from the first. Colours go to
// the same slot in the other place, so each piece keeps its turn and the sums of twists and flips
// stay as they were; only the parity changes.
GridCell Exchange(StickerGrid& g, int a, int b) {
  const auto from = CellsOfPiece(a), to = CellsOfPiece(b);
  for (std::size_t s = 0; s < from.size(); ++s) std::swap(At(g, from[s]), At(g, to[s]));
  return from[0];
}

// The piece `to` painted as the piece `from`, sticker by sticker.
void Copy(StickerGrid& g, int from, int to) {
  const auto source = CellsOfPiece(from), target = CellsOfPiece(to);
  for (std::size_t s = 0; s < source.size(); ++s) At(g, target[s]) = At(g, source[s]);
}

int Piece(GridCell cell) {
  return PieceOfCell(cell);
}

void CornerTwice(StickerGrid& g) {  // the corner at position 8 painted over that at 2
  Copy(g, Piece({0, 2}), Piece({0, 8}));
}

void ExchangeCorners8And2(StickerGrid& g) {
  Exchange(g, Piece({0, 2}), Piece({0, 8}));
}

struct Expected {
  // The kind and the problem are compared for every fault, so leaving problem at None demands that
  // none is reported. The colour and count matter only for a colour count.
  Kind kind;
  std::vector<GridCell> marked;  // empty: not looked at
  int colour = -1;
  int count = 0;
  PieceProblem problem = PieceProblem::None;
};

struct ConstructedCase {
  const char* name;
  std::function<void(StickerGrid&)> change;
  // Handed to CheckGrid as its second argument. Of several pieces that could be blamed, the one
  // holding this cell is expected to be marked if it is of the right kind.
  std::optional<GridCell> lastPainted;
  std::vector<Expected> faults;
};

void SwapStickers(StickerGrid& g, GridCell a, GridCell b) {
  std::swap(At(g, a), At(g, b));
}

// Pieces named by the cells of the cube (stickers as face:index): the corner at position 8 is
// 0:2 1:0 4:8, at position 2 is 0:8 1:6 2:2, at 6 is 0:0 3:2 4:6; the edge at 1 is 0:5 1:3, at
// 7 is 0:1 4:7.
const std::vector<GridCell> kCorner8{{0, 2}, {1, 0}, {4, 8}};
const std::vector<GridCell> kCorner2{{0, 8}, {1, 6}, {2, 2}};
const std::vector<GridCell> kCorner6{{0, 0}, {3, 2}, {4, 6}};
const std::vector<GridCell> kEdge1{{0, 5}, {1, 3}};
const std::vector<GridCell> kEdge7{{0, 1}, {4, 7}};

// The first list is taken by value, so the shared corner constants stay unchanged.
std::vector<GridCell> Joined(std::vector<GridCell> a, const std::vector<GridCell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(GridCheck, NamesEachFaultOfConstructedGrids) {
  // These two are picked by their place in the shared list, twist first and flip second, so
  // reordering that list would change what the cases here do.
  const auto twist8 = testing::kImpossibleChanges[0].change;
  const auto flip1 = testing::kImpossibleChanges[1].change;
  // One repainted sticker upsets two colour counts, giving 8 of the old colour and 10 of the new.
  // Colour 6 lies outside 0 to 5, so it is expected as colour -1 with a count of 1, and its own
  // cell is marked.
  const ConstructedCase cases[] = {
      {"solved", [](StickerGrid&) {}, std::nullopt, {}},
      {"turned as a whole",
       [](StickerGrid& g) {
         // Two whole-cube turns take centres off their home faces without disturbing any piece
         // against another, so no fault may be found.
         CubeModel c;
         c.TurnAtOnce(18);
         c.TurnAtOnce(19);
         g = c.Sticker();
       },
       std::nullopt,
       {}},
      {"one colour twice on an edge",
       [](StickerGrid& g) { g[0][5] = 1; },
       std::nullopt,
       {{Kind::ColourCount, {}, 0, 8},
        {Kind::ColourCount, {}, 1, 10},
        {Kind::ImpossiblePiece, kEdge1, -1, 0, PieceProblem::SameColour},
        {Kind::PieceMissing, kEdge1}}},
      {"opposite colours on an edge",
       [](StickerGrid& g) { g[0][5] = 3; },
       std::nullopt,
       {{Kind::ColourCount, {}, 0, 8},
        {Kind::ColourCount, {}, 3, 10},
        {Kind::ImpossiblePiece, kEdge1, -1, 0, PieceProblem::OppositeColours},
        {Kind::PieceMissing, kEdge1}}},
      {"opposite colours on a corner",
       [](StickerGrid& g) { g[4][8] = 5; },
       std::nullopt,
       {{Kind::ColourCount, {}, 4, 8},
        {Kind::ColourCount, {}, 5, 10},
        {Kind::ImpossiblePiece, kCorner8, -1, 0, PieceProblem::OppositeColours},
        {Kind::PieceMissing, kCorner8}}},
      {"a corner mirrored",
       [](StickerGrid& g) {
         // Exchanging two of the three colours reverses their order round the corner. The counts
         // stay at nine, so the mirrored piece is found by its order alone.
         SwapStickers(g, {1, 0}, {4, 8});
       },
       std::nullopt,
       {{Kind::ImpossiblePiece, kCorner8, -1, 0, PieceProblem::Mirrored},
        {Kind::PieceMissing, kCorner8}}},
      {"a sticker with no colour",
       [](StickerGrid& g) { g[0][5] = 6; },
       std::nullopt,
       {{Kind::ColourCount, {{0, 5}}, -1, 1},
        {Kind::ColourCount, {}, 0, 8},
        {Kind::ImpossiblePiece, kEdge1, -1, 0, PieceProblem::NoColour},
        {Kind::PieceMissing, kEdge1}}},
      {"a corner twice",
       CornerTwice,
       std::nullopt,
       {{Kind::ColourCount, {}, 2, 8},
        {Kind::ColourCount, {}, 4, 10},
        {Kind::PieceTwice, Joined(kCorner8, kCorner2)},
        {Kind::PieceMissing, Joined(kCorner8, kCorner2)}}},
      {"a corner twice, one copy painted last",
       CornerTwice,
       GridCell{2, 2},
       {{Kind::ColourCount, {}, 2, 8},
        {Kind::ColourCount, {}, 4, 10},
        {Kind::PieceTwice, kCorner2},
        {Kind::PieceMissing, Joined(kCorner8, kCorner2)}}},
      {"a twisted corner", twist8, std::nullopt, {{Kind::TwistedCorner, kCorner8}}},
      {"a twisted corner, another painted last",
       twist8,
       GridCell{3, 2},
       {{Kind::TwistedCorner, kCorner6}}},
      {"a twisted corner, an edge painted last",
       twist8,
       GridCell{0, 1},
       {{Kind::TwistedCorner, kCorner8}}},
      {"a flipped edge", flip1, std::nullopt, {{Kind::FlippedEdge, kEdge1}}},
      {"a flipped edge, another painted last",
       flip1,
       GridCell{4, 7},
       {{Kind::FlippedEdge, kEdge7}}},
      {"two corners exchanged", ExchangeCorners8And2, std::nullopt, {{Kind::Parity, kCorner2}}},
      {"two corners exchanged, one painted last",
       ExchangeCorners8And2,
       GridCell{4, 8},
       {{Kind::Parity, kCorner8}}},
      {"two corners exchanged, a piece in place painted last",
       ExchangeCorners8And2,
       GridCell{0, 1},
       {{Kind::Parity, kCorner2}}},
      {"two edges exchanged",
       [](StickerGrid& g) {
         Exchange(g, Piece({0, 5}), Piece({0, 1}));
       },
       std::nullopt,
       {{Kind::Parity, kEdge1}}},
      {"twist, flip and parity at once",
       [&](StickerGrid& g) {
         // The three changes touch different pieces: corner 8, edge 1, and the corners of
         // positions 6 and 4. The twist and the flip can therefore still be marked exactly, while
         // the place of the parity fault is left open.
         twist8(g);
         flip1(g);
         Exchange(g, Piece({0, 0}), Piece({0, 6}));  // the corners of positions 6 and 4
       },
       std::nullopt,
       {{Kind::TwistedCorner, kCorner8}, {Kind::FlippedEdge, kEdge1}, {Kind::Parity, {}}}},
      {"opposite centres exchanged",
       [](StickerGrid& g) { std::swap(g[0][4], g[5][4]); },
       std::nullopt,
       {{Kind::Centres,
         {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}},
         -1,
         0,
         PieceProblem::Mirrored}}},
      {"neighbouring centres exchanged",
       [](StickerGrid& g) { std::swap(g[0][4], g[1][4]); },
       std::nullopt,
       {{Kind::Centres, {}, -1, 0, PieceProblem::OppositeColours}}},
      {"a centre repainted",
       [](StickerGrid& g) { g[2][4] = 1; },
       std::nullopt,
       {{Kind::ColourCount, {}, 1, 10},
        {Kind::ColourCount, {}, 2, 8},
        {Kind::Centres, {}, -1, 0, PieceProblem::OppositeColours}}},
  };
  for (const ConstructedCase& c : cases) {
    SCOPED_TRACE(c.name);
    StickerGrid grid = Solved();
    c.change(grid);
    const GridCheck check = CheckGrid(grid, c.lastPainted);
    ASSERT_EQ(check.faults.size(), c.faults.size()) << Describe(check);
    // With the sizes equal and each expected fault used up at most once, a match for every found
    // fault makes the two lists agree one to one, whatever their order.
    std::vector<bool> matched(c.faults.size());
    for (const GridFault& found : check.faults) {
      bool any = false;
      for (std::size_t i = 0; i < c.faults.size() && !any; ++i) {
        const Expected& e = c.faults[i];
        if (matched[i] || e.kind != found.kind) continue;
        // An empty list in the table means that the marks are not compared, not that there must be
        // none.
        if (!e.marked.empty() && Sorted(e.marked) != Sorted(found.marked)) continue;
        if (e.kind == Kind::ColourCount && (e.colour != found.colour || e.count != found.count))
          continue;
        if (e.problem != found.problem) continue;
        matched[i] = any = true;
      }
      EXPECT_TRUE(any) << "unexpected: " << Describe(GridCheck{{found}});
    }
    // What is marked is always among the pieces at fault.
    for (const GridFault& f : check.faults)
      for (GridCell m : f.marked) EXPECT_NE(std::ranges::find(f.cells, m), f.cells.end());
  }
}

// One fault of a class put into a random cube, and the classes it brings with it.
struct RandomFault {
  const char* name;
  // Changes the grid, gives the cell it painted last, and the classes that must be named; the
  // optional ones may be, exactly `optionalCount` of them.
  std::function<GridCell(StickerGrid&, std::mt19937&)> apply;
  std::set<Kind> required;
  std::set<Kind> optional = {};
  int optionalCount = 0;
};

const RandomFault kRandomFaults[] = {
    {"a sticker repainted",
     [](StickerGrid& g, std::mt19937& r) {
       const auto cells = CellsOfPiece(RandomPiece(r, 0, kGridPieces));
       const GridCell cell = cells[RandomIndex(r, static_cast<int>(cells.size()))];
       // Adding 1 to 5 before the remainder can never give the old colour back. From colour 5, a
       // draw of 0 gives 0 and a draw of 4 gives 3.
       At(g, cell) = (At(g, cell) + 1 + RandomIndex(r, kFaceCount - 1)) % kFaceCount;
       return cell;
     },
     {Kind::ColourCount, Kind::PieceMissing},
     {Kind::ImpossiblePiece, Kind::PieceTwice},
     1},
    {"a piece with one colour twice",
     [](StickerGrid& g, std::mt19937& r) {
       const auto cells = CellsOfPiece(RandomPiece(r, 0, kGridPieces));
       const int n = static_cast<int>(cells.size()), s = RandomIndex(r, n);
       // The offset of 1 to n - 1 picks a different sticker of the same piece. On an edge the draw
       // can only be 0, so it is the other one.
       At(g, cells[s]) = At(g, cells[(s + 1 + RandomIndex(r, n - 1)) % n]);
       return cells[s];
     },
     {Kind::ColourCount, Kind::ImpossiblePiece, Kind::PieceMissing}},
    {"a piece with opposite colours",
     [](StickerGrid& g, std::mt19937& r) {
       const auto cells = CellsOfPiece(RandomPiece(r, 0, kGridPieces));
       const int n = static_cast<int>(cells.size()), s = RandomIndex(r, n);
       // No real piece carries two opposite colours, so the new colour differs from the old one
       // and the colour counts are sure to be off.
       At(g, cells[s]) = kOppositeColour[At(g, cells[(s + 1 + RandomIndex(r, n - 1)) % n])];
       return cells[s];
     },
     {Kind::ColourCount, Kind::ImpossiblePiece, Kind::PieceMissing}},
    {"a corner mirrored",
     [](StickerGrid& g, std::mt19937& r) {
       const auto cells = CellsOfPiece(RandomPiece(r, 0, kCornerPieces));
       const int s = RandomIndex(r, 3);
       // Any two of a corner's three stickers are neighbours going round, so each of these swaps
       // mirrors the piece and leaves the colour counts alone.
       std::swap(At(g, cells[s]), At(g, cells[(s + 1) % 3]));
       return cells[s];
     },
     {Kind::ImpossiblePiece, Kind::PieceMissing}},
    {"a piece painted as another",
     [](StickerGrid& g, std::mt19937& r) {
       const bool corner = RandomIndex(r, 2) == 0;
       const int first = corner ? 0 : kCornerPieces, last = corner ? kCornerPieces : kGridPieces;
       // The other piece comes from the same kind and is never the same one: the place within the
       // kind moves on by at least 1 and less than a full round. With eight corners, to = 7 and a
       // draw of 0 give from = 0.
       const int to = RandomPiece(r, first, last);
       const int from =
           (to - first + 1 + RandomIndex(r, last - first - 1)) % (last - first) + first;
       Copy(g, from, to);
       // The cell comes from the piece painted over, not from the one copied, as that is where the
       // last change was made.
       return CellsOfPiece(to)[0];
     },
     {Kind::ColourCount, Kind::PieceTwice, Kind::PieceMissing}},
    {"a twisted corner",
     [](StickerGrid& g, std::mt19937& r) {
       // One or two rounds, since three would bring the corner back to where it was.
       return Twist(g, RandomPiece(r, 0, kCornerPieces), 1 + RandomIndex(r, 2));
     },
     {Kind::TwistedCorner}},
    {"a flipped edge",
     [](StickerGrid& g, std::mt19937& r) {
       const auto cells = CellsOfPiece(RandomPiece(r, kCornerPieces, kGridPieces));
       std::swap(At(g, cells[0]), At(g, cells[1]));
       return cells[1];
     },
     {Kind::FlippedEdge}},
    {"two pieces exchanged",
     [](StickerGrid& g, std::mt19937& r) {
       const bool corner = RandomIndex(r, 2) == 0;
       const int first = corner ? 0 : kCornerPieces, last = corner ? kCornerPieces : kGridPieces;
       const int a = RandomPiece(r, first, last);
       const int b = (a - first + 1 + RandomIndex(r, last - first - 1)) % (last - first) + first;
       return Exchange(g, a, b);
     },
     {Kind::Parity}},
    {"two centres exchanged",
     [](StickerGrid& g, std::mt19937& r) {
       const int a = RandomIndex(r, kFaceCount);
       const int b = (a + 1 + RandomIndex(r, kFaceCount - 1)) % kFaceCount;
       // No turn of the whole cube exchanges just two faces, so the result cannot pass for another
       // orientation.
       std::swap(g[a][4], g[b][4]);
       return GridCell{a, 4};
     },
     {Kind::Centres}},
};

TEST(GridCheck, NamesOneRandomFaultAndOnlyWhatItBrings) {
  for (const RandomFault& fault : kRandomFaults) {
    SCOPED_TRACE(fault.name);
    // Seeded anew for each entry, so adding or removing a fault in the table does not change the
    // cubes the others are tried on.
    std::mt19937 random(23);
    for (int run = 0; run < kRandomRuns; ++run) {
      StickerGrid grid = RandomCube(random);
      const GridCell painted = fault.apply(grid, random);
      const GridCheck check = CheckGrid(grid, painted);
      const std::set<Kind> kinds = KindsOf(check);
      int optional = 0;
      for (Kind k : kinds) {
        ASSERT_TRUE(fault.required.contains(k) || fault.optional.contains(k))
            << "run " << run << ": " << Describe(check);
        // A contained kind adds 1. The total must equal optionalCount exactly: a repainted sticker
        // makes either an impossible piece or a second copy of another, never both and never
        // neither.
        optional += fault.optional.contains(k);
      }
      for (Kind k : fault.required) {
        ASSERT_TRUE(kinds.contains(k)) << "run " << run << ": " << Describe(check);
      }
      ASSERT_EQ(optional, fault.optionalCount) << "run " << run << ": " << Describe(check);
      // A twist or a flip is marked where it was painted.
      for (const GridFault& f : check.faults) {
        if (f.kind == Kind::TwistedCorner || f.kind == Kind::FlippedEdge) {
          ASSERT_EQ(Sorted(f.marked), Sorted(CellsOfPiece(PieceOfCell(painted)))) << run;
        }
      }
    }
  }
}

// Every mend gives a possible cube, keeps the centres, and changes only the marked pieces and,
// for the parity, one other piece of the same kind.
TEST(MendGrid, MendsTwistsFlipsAndParityInTheFewestPieces) {
  std::mt19937 random(24);
  int solvedByStoredMethod = 0;
  for (int run = 0; run < kRandomRuns; ++run) {
    StickerGrid grid = RandomCube(random);
    // Runs from 1 to 7, so at least one bit is set. A value of 5, for example, makes a twist and a
    // parity fault but no flip.
    const int faults = 1 + RandomIndex(random, 7);  // bits: twist, flip, parity
    // Each change overwrites this, so it ends as a cell of the last one made.
    std::optional<GridCell> painted;
    if (faults & 1)
      painted = Twist(grid, RandomPiece(random, 0, kCornerPieces), 1 + RandomIndex(random, 2));
    if (faults & 2) {
      const auto cells = CellsOfPiece(RandomPiece(random, kCornerPieces, kGridPieces));
      std::swap(At(grid, cells[0]), At(grid, cells[1]));
      painted = cells[0];
    }
    if (faults & 4) {
      const int a = RandomPiece(random, 0, kGridPieces);
      const bool corner = a < kCornerPieces;
      const int first = corner ? 0 : kCornerPieces, last = corner ? kCornerPieces : kGridPieces;
      painted = Exchange(
          grid, a,
          (a - first + 1 + RandomIndex(random, last - first - 1)) % (last - first) + first);
    }
    // About half the runs mend without a hint, so both ways of choosing the piece are tried.
    if (RandomIndex(random, 2) == 0) painted.reset();
    // The same hint goes to the check and to the mend, because the marks are compared below with
    // the pieces that the mend changed.
    const GridCheck before = CheckGrid(grid, painted);
    const std::optional<StickerGrid> mended = MendGrid(grid, painted);
    ASSERT_TRUE(mended.has_value()) << "run " << run << ": " << Describe(before);
    const GridCheck after = CheckGrid(*mended);
    ASSERT_TRUE(after.Possible()) << "run " << run << ": " << Describe(after);
    // Changed stickers are gathered by piece, so a corner counts once however many of its stickers
    // differ. A centre would enter as -1.
    std::set<int> changed;
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k)
        if ((*mended)[f][k] != grid[f][k]) changed.insert(PieceOfCell({f, k}));
    ASSERT_FALSE(changed.contains(-1)) << "a centre moved, run " << run;
    std::set<int> marked;
    for (const GridFault& f : before.faults)
      for (GridCell m : f.marked) marked.insert(PieceOfCell(m));
    int others = 0;
    for (int piece : changed) others += !marked.contains(piece);
    ASSERT_LE(others, before.Has(Kind::Parity) ? 1 : 0) << "run " << run;
    // Only the first 20 mended cubes are played to the end, and all of them must come out solved.
    if (run < 20) solvedByStoredMethod += StoredMethodSolves(*mended);
  }
  EXPECT_EQ(solvedByStoredMethod, 20);
}

// Pieces put anywhere, turned any way, read back as put; with a piece twice or the centres
// mirrored there is nothing to read.
TEST(PlacePieces, ReadsEachPieceAndItsTurnAsPainted) {
  std::mt19937 random(41);
  for (int run = 0; run < 200; ++run) {
    std::array<int, kGridPieces> holds{}, turn{};
    for (int i = 0; i < kGridPieces; ++i) holds[i] = i;
    std::shuffle(holds.begin(), holds.begin() + kCornerPieces, random);
    std::shuffle(holds.begin() + kCornerPieces, holds.end(), random);
    // Neither the sums of the turns nor the parities are put right here, unlike in RandomCube.
    // Reading an arrangement must work for impossible cubes too, as long as each piece occurs
    // once.
    for (int i = 0; i < kGridPieces; ++i) turn[i] = RandomIndex(random, i < kCornerPieces ? 3 : 2);
    const std::optional<GridPlacement> placement = PlacePieces(Painted(holds, turn));
    ASSERT_TRUE(placement.has_value()) << run;
    EXPECT_EQ(placement->piece, holds) << run;
    EXPECT_EQ(placement->turn, turn) << run;
  }
  // In the first of these a piece occurs twice and another not at all, so no arrangement fits the
  // grid.
  const std::function<void(StickerGrid&)> unreadable[] = {
      CornerTwice,
      [](StickerGrid& g) { std::swap(g[0][4], g[5][4]); },
      [](StickerGrid& g) { g = testing::WithNamelessEdgeAtPosition1(g); },
  };
  for (std::size_t i = 0; i < std::size(unreadable); ++i) {
    StickerGrid grid = Solved();
    unreadable[i](grid);
    EXPECT_FALSE(PlacePieces(grid).has_value()) << "case " << i;
  }
}

// One fault made in the solved cube, mended with nothing painted since: the solved cube again.
TEST(MendGrid, UndoesOneChangeOfTheSolvedCube) {
  const std::pair<const char*, std::function<void(StickerGrid&)>> changes[] = {
      {"twisted corner", testing::kImpossibleChanges[0].change},
      {"flipped edge", testing::kImpossibleChanges[1].change},
      {"two corners exchanged", ExchangeCorners8And2},
      {"two edges exchanged",
       [](StickerGrid& g) {
         Exchange(g, Piece({1, 5}), Piece({2, 7}));
       }},
      {"all three",
       [](StickerGrid& g) {
         testing::kImpossibleChanges[0].change(g);
         testing::kImpossibleChanges[1].change(g);
         Exchange(g, Piece({0, 0}), Piece({0, 6}));
       }},
  };
  for (const auto& [name, change] : changes) {
    StickerGrid grid = Solved();
    change(grid);
    // An empty result compares unequal to a grid, so a refusal to mend fails here as well as a
    // wrong mend.
    EXPECT_EQ(MendGrid(grid), Solved()) << name;
  }
}

TEST(MendGrid, LeavesEverythingElseAlone) {
  const std::function<void(StickerGrid&)> changes[] = {
      [](StickerGrid&) {},                  // nothing to mend
      [](StickerGrid& g) { g[0][5] = 1; },  // a colour count
      [](StickerGrid& g) {
        SwapStickers(g, {1, 0}, {4, 8});
      },                                                    // a mirrored corner
      [](StickerGrid& g) { std::swap(g[0][4], g[5][4]); },  // the centres
      [](StickerGrid& g) {  // a flip beside a piece twice: the piece is not guessed at
        // The flip alone could be mended; the corner painted twice must make the whole mend give
        // up, with no half-mended grid returned.
        testing::kImpossibleChanges[1].change(g);
        CornerTwice(g);
      },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    StickerGrid grid = Solved();
    changes[i](grid);
    EXPECT_FALSE(MendGrid(grid).has_value()) << "case " << i;
  }
}

// Every fault's text names it in Japanese and has its own English form, with the count in both.
TEST(FaultText, EachFaultHasItsOwnTextInBothLanguages) {
  std::vector<GridFault> faults;
  const std::function<void(StickerGrid&)> changes[] = {
      [](StickerGrid& g) { g[0][5] = 1; },
      [](StickerGrid& g) { g[0][5] = 3; },
      [](StickerGrid& g) { g[0][5] = 6; },
      [](StickerGrid& g) {
        SwapStickers(g, {1, 0}, {4, 8});
      },
      CornerTwice,
      testing::kImpossibleChanges[0].change,
      testing::kImpossibleChanges[1].change,
      ExchangeCorners8And2,
      [](StickerGrid& g) { std::swap(g[0][4], g[5][4]); },
      [](StickerGrid& g) { std::swap(g[0][4], g[1][4]); },
  };
  // Filled from all the changes above; several of them bring the same fault, such as a missing
  // piece, which must then read the same each time.
  std::map<std::string, std::string> textOf;  // what a fault is -> its text
  std::set<std::string> texts;
  for (const auto& change : changes) {
    StickerGrid grid = Solved();
    change(grid);
    for (const GridFault& f : CheckGrid(grid).faults) {
      // The key tells apart what the text should tell apart: kind, problem, and for a colour count
      // whether the sticker has no colour (-1), the colour is over nine (1) or under it (0). The
      // colour itself is left out, so ten of colour 1 and ten of colour 3 share one text.
      const std::string what = std::to_string(static_cast<int>(f.kind)) + "/" +
                               std::to_string(static_cast<int>(f.problem)) + "/" +
                               (f.kind == Kind::ColourCount ? std::to_string(f.colour < 0  ? -1
                                                                             : f.count > 9 ? 1
                                                                                           : 0)
                                                            : "");
      const std::string text(FaultText(f));
      // Only the first text for a key goes into the set. If two keys had the same text, the set
      // would end smaller than the map.
      if (textOf.emplace(what, text).second) texts.insert(text);
      EXPECT_EQ(textOf[what], text);
    }
  }
  EXPECT_EQ(texts.size(), textOf.size()) << "two kinds of fault share a text";
  for (const auto& [what, japanese] : textOf) {
    SCOPED_TRACE(what);
    // The number 10 stands in for the count: it must appear exactly when the text has the place %1
    // for it.
    EXPECT_EQ(platform::TranslateWith(japanese, {"10"}).find("10") != std::string::npos,
              japanese.find("%1") != std::string::npos);
    platform::SetTextLanguage(platform::Language::English);
    const std::string english = platform::TranslateWith(japanese, {"10"});
    // Set back straight after the one English translation, so the next round's first check is made
    // in Japanese again.
    platform::SetTextLanguage(platform::Language::Japanese);
    EXPECT_NE(english, japanese);
    // Any byte of 0x80 or more means that something outside ASCII is left in the English text. The
    // cast is needed because char may be signed, and such bytes would then be negative and pass
    // the comparison.
    EXPECT_TRUE(std::ranges::all_of(english, [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    })) << english;
    EXPECT_EQ(english.find("10") != std::string::npos, japanese.find("%1") != std::string::npos)
        << english;
  }
}

}  // namespace
}  // namespace quivane
