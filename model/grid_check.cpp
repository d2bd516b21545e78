// Finding why a sticker grid is no cube: colours, centres, pieces, then the three sums a real
// cube keeps (twists, flips, parity).

#include "model/grid_check.h"

#include <algorithm>
#include <utility>

#include "model/cube_tables.h"
#include "platform/translatable.h"

namespace quivane {

namespace {

using Normal = std::array<int, 3>;

// The outward direction of each face.
constexpr std::array<Normal, kFaceCount> kNormal{{
    {0, 0, -1},
    {1, 0, 0},
    {0, 1, 0},
    {-1, 0, 0},
    {0, -1, 0},
    {0, 0, 1},
}};
// Each entry names the face whose vector in kNormal is the negative of this face's, so the two
// tables must change together.
constexpr std::array<int, kFaceCount> kOpposite{5, 3, 4, 1, 2, 0};

// Guards every use of a sticker value as an array index or a shift count, since a grid may hold
// values outside 0 to 5.
constexpr bool IsColour(int value) {
  return value >= 0 && value < kFaceCount;
}
// Also applied to colours once they are renamed to faces, where it picks out the colour that sets
// a corner's twist.
constexpr bool OnYAxis(int face) {
  return face == 2 || face == 4;
}
constexpr bool OnZAxis(int face) {
  return face == 0 || face == 5;
}

// The sign of the turn from a's direction through b's to c's: positive when right-handed, zero
// when two are the same or opposite.
constexpr int Handedness(int a, int b, int c) {
  const Normal& x = kNormal[a];
  const Normal& y = kNormal[b];
  const Normal& z = kNormal[c];
  // The triple product of the three normals. Faces 1, 2, 5 give 1 * (1 * 1 - 0 * 0) = 1; replacing
  // 5 by its opposite 0 gives -1. Two equal or opposite faces make two rows dependent, hence zero.
  return x[0] * (y[1] * z[2] - y[2] * z[1]) - x[1] * (y[0] * z[2] - y[2] * z[0]) +
         x[2] * (y[0] * z[1] - y[1] * z[0]);
}

// The order here fixes the piece numbers used throughout: position 2 is piece 0, position 26 is
// piece 7, and the edges follow from piece 8 at position 1.
constexpr std::array<int, kCornerPieces> kCornerPositions{2, 4, 6, 8, 20, 22, 24, 26};
constexpr std::array<int, kEdgePieces> kEdgePositions{1, 3, 5, 7, 11, 13, 15, 17, 19, 21, 23, 25};

// Takes each piece's stickers from kRebuildPairing and puts them in the common order that twists,
// flips and exchanges depend on. The order has to be the same for all pieces, or a turn read in
// one place would mean something else in another.
constexpr std::array<GridPiece, kGridPieces> MakePieces() {
  std::array<GridPiece, kGridPieces> pieces{};
  for (int i = 0; i < kGridPieces; ++i) {
    GridPiece& piece = pieces[i];
    piece.position = i < kCornerPieces ? kCornerPositions[i] : kEdgePositions[i - kCornerPieces];
    piece.stickers = i < kCornerPieces ? 3 : 2;
    for (int s = 0; s < piece.stickers; ++s) {
      const StickerRef ref = kRebuildPairing[piece.position][s];
      piece.cells[s] = {ref.face, ref.index};
    }
    auto& c = piece.cells;
    // A corner has one sticker on face 2 or 4, so the rotation ends with it in front. Swapping the
    // other two then reverses the sense round the corner without disturbing the first.
    if (piece.stickers == 3) {
      while (!OnYAxis(c[0].face)) std::rotate(c.begin(), c.begin() + 1, c.end());
      if (Handedness(c[0].face, c[1].face, c[2].face) < 0) std::swap(c[1], c[2]);
    } else if (!OnYAxis(c[0].face) && (OnYAxis(c[1].face) || !OnZAxis(c[0].face))) {
      // Reached when the second sticker has the better claim to lead: faces (1, 2) become (2, 1),
      // (0, 2) become (2, 0) and (1, 0) become (0, 1), while (0, 1) stays.
      std::swap(c[0], c[1]);
    }
  }
  return pieces;
}
// Built at compile time, so a pairing that gave a corner no sticker on face 2 or 4 would stop the
// build instead of looping at run time.
constexpr std::array<GridPiece, kGridPieces> kPieces = MakePieces();

// The colours each piece has in the solved cube, as a set of bits.
constexpr int HomeColours(int piece) {
  // Face numbers double as colours here: a corner on faces 2, 5 and 1 gives 4 + 32 + 2 = 38. A set
  // ignores order, so a piece matches its home however it is turned.
  int bits = 0;
  for (int s = 0; s < kPieces[piece].stickers; ++s) bits |= 1 << kPieces[piece].cells[s].face;
  return bits;
}

// Relies on the corners being numbered before the edges.
bool IsCorner(int piece) {
  return piece < kCornerPieces;
}

// What the colours say about each piece, with the colours renamed into the centres' frame.
struct Reading {
  bool frame = false;  // the centres are in a possible arrangement
  PieceProblem centres = PieceProblem::None;
  std::array<int, kFaceCount> faceOf{};     // colour -> the face its centre is on
  // The inverse of faceOf; both map each number to itself when there is no frame.
  std::array<int, kFaceCount> colourOf{};   // face -> the colour of its centre
  std::array<int, kGridPieces> identity{};  // the home piece whose colours these are, or -1
  // Means something only where identity is not -1: a corner with no colour of the y axis gets 3
  // here, and a piece with an uncoloured sticker keeps 0.
  std::array<int, kGridPieces> turn{};      // twist of a corner, flip of an edge
  std::array<PieceProblem, kGridPieces> problem{};
};

// Accepts the centres only if they pass three tests in turn: opposite faces show opposite colours,
// all six colours occur, and the arrangement is not a mirror image. Then it fills the two renaming
// maps.
void ReadCentres(const StickerGrid& grid, Reading& reading) {
  int seen = 0;
  for (int f = 0; f < kFaceCount; ++f) {
    const int c = grid[f][4];
    // Both values are checked before c indexes kOpposite; the order of the conditions matters.
    if (!IsColour(c) || !IsColour(grid[kOpposite[f]][4]) || grid[kOpposite[f]][4] != kOpposite[c])
      reading.centres = PieceProblem::OppositeColours;
    else
      seen |= 1 << c;
  }
  // Opposite pairs alone are not enough: colours 0 and 5 on faces 0 and 5 and again on faces 1 and
  // 3 pass the loop, but leave bits missing from the full mask 63.
  if (reading.centres == PieceProblem::None && seen != (1 << kFaceCount) - 1)
    reading.centres = PieceProblem::OppositeColours;
  // Faces 1, 2, 5 are right-handed, so their centre colours must be too. With colours 1 and 3
  // exchanged, the test reads 3, 2, 5 and gives -1.
  if (reading.centres == PieceProblem::None && Handedness(grid[1][4], grid[2][4], grid[5][4]) < 0)
    reading.centres = PieceProblem::Mirrored;
  reading.frame = reading.centres == PieceProblem::None;
  for (int f = 0; f < kFaceCount; ++f) {
    // Without a frame the colours stand for themselves, so faceOf stays a complete map and the
    // pieces can still be judged.
    reading.colourOf[f] = reading.frame ? grid[f][4] : f;
    reading.faceOf[reading.colourOf[f]] = f;
  }
}

// Needs the maps from ReadCentres. It renames the stickers to faces, looks for a colour fault, and
// only for a sound combination looks up the home piece.
void ReadPiece(const StickerGrid& grid, int piece, Reading& reading) {
  const GridPiece& p = kPieces[piece];
  std::array<int, 3> a{};
  // Set first so that both early returns leave the piece unidentified; zero would name a real
  // corner.
  reading.identity[piece] = -1;
  for (int s = 0; s < p.stickers; ++s) {
    const int value = grid[p.cells[s].face][p.cells[s].index];
    if (!IsColour(value)) {
      reading.problem[piece] = PieceProblem::NoColour;
      return;
    }
    // Renaming undoes the cube's orientation: if colour 0 is the centre of face 1, a sticker of
    // colour 0 counts as 1.
    a[s] = reading.faceOf[value];
  }
  PieceProblem& problem = reading.problem[piece];
  if (p.stickers == 3) {
    // Zero means a repeated or an opposite pair, which the equality tests below tell apart. A
    // negative value means three colours that do meet at a corner, but run round it the wrong way.
    const int hand = Handedness(a[0], a[1], a[2]);
    if (hand == 0)
      problem = a[0] == a[1] || a[1] == a[2] || a[0] == a[2] ? PieceProblem::SameColour
                                                             : PieceProblem::OppositeColours;
    else if (hand < 0)
      problem = PieceProblem::Mirrored;
    else
      problem = PieceProblem::None;
    // The place of the colour of face 2 or 4 in the sticker order is the twist: colours read as 2,
    // 5, 1 give 0, and 1, 2, 5 give 1.
    reading.turn[piece] = static_cast<int>(std::find_if(a.begin(), a.end(), OnYAxis) - a.begin());
  } else {
    if (a[0] == a[1])
      problem = PieceProblem::SameColour;
    else if (a[0] == kOpposite[a[1]])
      problem = PieceProblem::OppositeColours;
    else
      problem = PieceProblem::None;
    // Must follow the same precedence as MakePieces, y axis before z before x. Colours read as (0,
    // 1) give 0; (1, 2) and (0, 2) give 1, because 2 should lead.
    const bool firstIsReference = OnYAxis(a[0]) || (OnZAxis(a[0]) && !OnYAxis(a[1]));
    reading.turn[piece] = firstIsReference ? 0 : 1;
  }
  if (problem != PieceProblem::None) return;
  const int bits = (1 << a[0]) | (1 << a[1]) | (p.stickers == 3 ? 1 << a[2] : 0);
  const int first = IsCorner(piece) ? 0 : kCornerPieces;
  const int last = IsCorner(piece) ? kCornerPieces : kGridPieces;
  // Can run on without a break, since no two homes of a kind have the same set of colours.
  for (int home = first; home < last; ++home)
    if (HomeColours(home) == bits) reading.identity[piece] = home;
}

// The centres go first because ReadPiece renames colours through the maps they fill.
Reading Read(const StickerGrid& grid) {
  Reading reading;
  ReadCentres(grid, reading);
  for (int piece = 0; piece < kGridPieces; ++piece) ReadPiece(grid, piece, reading);
  return reading;
}

// Every piece of the range holds a different one of its home pieces.
bool Whole(const Reading& reading, int first, int last) {
  std::array<bool, kGridPieces> seen{};
  for (int piece = first; piece < last; ++piece) {
    const int id = reading.identity[piece];
    // The test for -1 has to come before the lookup in seen. Since identities stay within their
    // kind, passing here makes the range a permutation of itself.
    if (id < 0 || seen[id]) return false;
    seen[id] = true;
  }
  return true;
}

// Counts the cycles of the permutation: a cycle of n pieces takes n - 1 exchanges, so the total is
// pieces minus cycles. Two exchanged corners leave 7 cycles among 8, and 8 - 7 = 1 is odd. The
// range must be Whole, because an identity of -1 would be used as an index.
bool OddArrangement(const Reading& reading, int first, int last) {
  std::array<bool, kGridPieces> visited{};
  int cycles = 0;
  for (int start = first; start < last; ++start) {
    if (visited[start]) continue;
    ++cycles;
    for (int piece = start; !visited[piece]; piece = reading.identity[piece]) visited[piece] = true;
  }
  return ((last - first) - cycles) % 2 == 1;
}

// Gives -1 for no cell, a centre or a piece of the other kind, which lets the callers fall back to
// their own choice.
int PieceOfCellIn(std::optional<GridCell> cell, int first, int last) {
  if (!cell) return -1;
  const int piece = PieceOfCell(*cell);
  return piece >= first && piece < last ? piece : -1;
}

// The three faults a mend can undo, with the pieces it would change.
struct Sums {
  int twist = 0;           // the twists' sum, 0-2
  int flip = 0;            // the flips' sum, 0-1
  bool parity = false;     // the arrangements differ in parity
  // This and the next two are set exactly when the matching sum is wrong; MendGrid uses them as
  // its test for what to change.
  int twistedCorner = -1;  // the corner to twist back
  int flippedEdge = -1;    // the edge to flip
  int exchanged = -1;      // the piece to put where it belongs
};

// Adds up each kind only when all its pieces are present once, as turns mean nothing otherwise.
// For each wrong sum it picks one piece: the painted one if suitable, else the first that fits.
Sums ReadSums(const Reading& reading, std::optional<GridCell> lastPainted) {
  Sums sums;
  if (!reading.frame) return sums;
  const bool corners = Whole(reading, 0, kCornerPieces);
  const bool edges = Whole(reading, kCornerPieces, kGridPieces);
  if (corners) {
    for (int piece = 0; piece < kCornerPieces; ++piece) sums.twist += reading.turn[piece];
    sums.twist %= 3;
  }
  if (sums.twist != 0) {
    int& chosen = sums.twistedCorner;
    // The painted corner is taken even if its own twist is 0, because turning any corner corrects
    // the sum.
    chosen = PieceOfCellIn(lastPainted, 0, kCornerPieces);
    // Prefers a corner that the mend would leave with twist 0.
    for (int piece = 0; chosen < 0 && piece < kCornerPieces; ++piece)
      if (reading.turn[piece] == sums.twist) chosen = piece;
    // Needed when no single corner accounts for the sum: two twists of 2 add to 4, which leaves 1,
    // and no corner has twist 1.
    for (int piece = 0; chosen < 0 && piece < kCornerPieces; ++piece)
      if (reading.turn[piece] != 0) chosen = piece;
  }
  if (edges) {
    for (int piece = kCornerPieces; piece < kGridPieces; ++piece) sums.flip += reading.turn[piece];
    sums.flip %= 2;
  }
  if (sums.flip != 0) {
    int& chosen = sums.flippedEdge;
    chosen = PieceOfCellIn(lastPainted, kCornerPieces, kGridPieces);
    for (int piece = kCornerPieces; chosen < 0 && piece < kGridPieces; ++piece)
      if (reading.turn[piece] != 0) chosen = piece;
  }
  if (corners && edges) {
    // A quarter turn of an outer layer cycles four corners and four edges, which are three
    // exchanges each, so both parities change together and must agree.
    sums.parity = OddArrangement(reading, 0, kCornerPieces) !=
                  OddArrangement(reading, kCornerPieces, kGridPieces);
  }
  if (sums.parity) {
    // One of the arrangements is odd, so some piece stands away from where it belongs.
    int& chosen = sums.exchanged;
    chosen = PieceOfCellIn(lastPainted, 0, kGridPieces);
    // A piece already at home is no use here: the mend exchanges the chosen piece with the one at
    // its home, and that would be itself.
    if (chosen >= 0 && reading.identity[chosen] == chosen) chosen = -1;
    for (int piece = 0; chosen < 0 && piece < kGridPieces; ++piece)
      if (reading.identity[piece] != piece) chosen = piece;
  }
  return sums;
}

void AddCells(std::vector<GridCell>& cells, int piece) {
  for (int s = 0; s < kPieces[piece].stickers; ++s) cells.push_back(kPieces[piece].cells[s]);
}

// Goes back from the frame to the grid's own colours, so the result can be shown beside what was
// painted.
std::vector<int> ColoursOf(const Reading& reading, int home) {
  std::vector<int> colours;
  for (int s = 0; s < kPieces[home].stickers; ++s)
    colours.push_back(reading.colourOf[kPieces[home].cells[s].face]);
  return colours;
}

void AddColourFaults(const StickerGrid& grid, std::vector<GridFault>& faults) {
  std::array<std::vector<GridCell>, kFaceCount + 1> byColour;  // the last: no colour
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k)
      byColour[IsColour(grid[f][k]) ? grid[f][k] : kFaceCount].push_back({f, k});
  for (int c = 0; c <= kFaceCount; ++c) {
    const int count = static_cast<int>(byColour[c].size());
    // A colour is in order at nine stickers, the extra group only when empty. Ten of one colour
    // and eight of another give two faults.
    if (c < kFaceCount ? count == kStickersPerFace : count == 0) continue;
    GridFault fault;
    fault.kind = GridFaultKind::ColourCount;
    fault.cells = byColour[c];
    fault.marked = fault.cells;
    fault.colour = c < kFaceCount ? c : -1;
    fault.count = count;
    faults.push_back(std::move(fault));
  }
}

// A doubled piece: every copy may be the wrong one. A missing piece: it may be any piece of its
// kind that is no piece or a copy.
void AddPieceFaults(const Reading& reading, std::optional<GridCell> lastPainted,
                    std::vector<GridFault>& faults) {
  // Indexed by home piece: the places that show its colours. More than one entry means a doubled
  // piece, none a missing one.
  std::array<std::vector<int>, kGridPieces> holders;
  for (int piece = 0; piece < kGridPieces; ++piece) {
    if (reading.identity[piece] >= 0) holders[reading.identity[piece]].push_back(piece);
    if (reading.problem[piece] == PieceProblem::None) continue;
    GridFault fault;
    fault.kind = GridFaultKind::ImpossiblePiece;
    AddCells(fault.cells, piece);
    fault.marked = fault.cells;
    fault.problem = reading.problem[piece];
    faults.push_back(std::move(fault));
  }
  const int painted = lastPainted ? PieceOfCell(*lastPainted) : -1;
  for (int home = 0; home < kGridPieces; ++home) {
    if (holders[home].size() < 2) continue;
    GridFault fault;
    fault.kind = GridFaultKind::PieceTwice;
    fault.ambiguous = true;
    for (int piece : holders[home]) AddCells(fault.cells, piece);
    // An unpainted grid or a painted centre gives -1, which is in no list, so all copies are
    // marked.
    if (std::ranges::find(holders[home], painted) != holders[home].end())
      AddCells(fault.marked, painted);
    else
      fault.marked = fault.cells;
    fault.colours = ColoursOf(reading, home);
    faults.push_back(std::move(fault));
  }
  // An unidentified or doubled piece leaves its kind one home short, so a missing piece is
  // reported along with those faults.
  for (int home = 0; home < kGridPieces; ++home) {
    if (!holders[home].empty()) continue;
    GridFault fault;
    fault.kind = GridFaultKind::PieceMissing;
    const bool corner = IsCorner(home);
    for (int piece = 0; piece < kGridPieces; ++piece) {
      const int id = reading.identity[piece];
      if (IsCorner(piece) == corner && (id < 0 || holders[id].size() > 1))
        AddCells(fault.cells, piece);
    }
    fault.marked = fault.cells;
    // More stickers than one piece has means several candidates: one corner gives 3 > 3, false,
    // and two give 6 > 3, true.
    fault.ambiguous = fault.cells.size() > static_cast<std::size_t>(kPieces[home].stickers);
    fault.colours = ColoursOf(reading, home);
    faults.push_back(std::move(fault));
  }
}

void AddSumFaults(const Sums& sums, std::vector<GridFault>& faults) {
  // Lists the whole range as possible culprits and marks one piece, which must be a valid number;
  // ReadSums has chosen one whenever its sum is wrong.
  const auto add = [&faults](GridFaultKind kind, int first, int last, int marked) {
    GridFault fault;
    fault.kind = kind;
    fault.ambiguous = true;
    for (int piece = first; piece < last; ++piece) AddCells(fault.cells, piece);
    AddCells(fault.marked, marked);
    faults.push_back(std::move(fault));
  };
  if (sums.twist != 0) add(GridFaultKind::TwistedCorner, 0, kCornerPieces, sums.twistedCorner);
  if (sums.flip != 0) add(GridFaultKind::FlippedEdge, kCornerPieces, kGridPieces, sums.flippedEdge);
  if (sums.parity) add(GridFaultKind::Parity, 0, kGridPieces, sums.exchanged);
}

}  // namespace

const std::array<GridPiece, kGridPieces>& GridPieces() {
  return kPieces;
}

// Centres are in no entry of kPieces, so they fall through to -1 like cells off the grid.
int PieceOfCell(GridCell cell) {
  for (int piece = 0; piece < kGridPieces; ++piece)
    for (int s = 0; s < kPieces[piece].stickers; ++s)
      if (kPieces[piece].cells[s] == cell) return piece;
  return -1;
}

std::optional<GridPlacement> PlacePieces(const StickerGrid& grid) {
  const Reading reading = Read(grid);
  // Both kinds must be whole before the identities are handed out, so callers never meet a -1 in a
  // placement.
  if (!reading.frame || !Whole(reading, 0, kCornerPieces) ||
      !Whole(reading, kCornerPieces, kGridPieces))
    return std::nullopt;
  return GridPlacement{reading.identity, reading.turn};
}

bool GridCheck::Has(GridFaultKind kind) const {
  return std::ranges::any_of(faults, [kind](const GridFault& f) { return f.kind == kind; });
}

// Collects faults in a fixed order: colour counts, centres, pieces, sums. An earlier fault does
// not stop the later steps, so a twist can be reported beside a faulty edge if all the corners are
// whole.
GridCheck CheckGrid(const StickerGrid& grid, std::optional<GridCell> lastPainted) {
  GridCheck check;
  AddColourFaults(grid, check.faults);
  const Reading reading = Read(grid);
  if (!reading.frame) {
    GridFault fault;
    fault.kind = GridFaultKind::Centres;
    fault.problem = reading.centres;
    for (int f = 0; f < kFaceCount; ++f) fault.cells.push_back({f, 4});
    fault.marked = fault.cells;
    check.faults.push_back(std::move(fault));
  }
  AddPieceFaults(reading, lastPainted, check.faults);
  AddSumFaults(ReadSums(reading, lastPainted), check.faults);
  return check;
}

std::optional<StickerGrid> MendGrid(const StickerGrid& grid, std::optional<GridCell> lastPainted) {
  const GridCheck check = CheckGrid(grid, lastPainted);
  const bool mendable = std::ranges::all_of(check.faults, [](const GridFault& f) {
    return f.kind == GridFaultKind::TwistedCorner || f.kind == GridFaultKind::FlippedEdge ||
           f.kind == GridFaultKind::Parity;
  });
  // An empty fault list also satisfies all_of, so a grid with nothing to mend needs its own test.
  if (check.Possible() || !mendable) return std::nullopt;
  const Reading reading = Read(grid);
  // The same lastPainted as in the check picks the same pieces, so what changes is what was
  // marked.
  const Sums sums = ReadSums(reading, lastPainted);
  StickerGrid mended = grid;
  const auto at = [&mended](GridCell cell) -> int& { return mended[cell.face][cell.index]; };
  if (sums.twistedCorner >= 0) {
    // Turning the stickers one place on raises the twist by one.
    const auto& cells = kPieces[sums.twistedCorner].cells;
    // Steps add up to a whole turn: a sum of 1 takes two steps, a sum of 2 takes one.
    for (int n = 0; n < 3 - sums.twist; ++n) {
      const int last = at(cells[2]);
      at(cells[2]) = at(cells[1]);
      at(cells[1]) = at(cells[0]);
      at(cells[0]) = last;
    }
  }
  if (sums.flippedEdge >= 0) {
    const auto& cells = kPieces[sums.flippedEdge].cells;
    std::swap(at(cells[0]), at(cells[1]));
  }
  if (sums.exchanged >= 0) {
    const GridPiece& moved = kPieces[sums.exchanged];
    // Piece numbers serve both as places and as home pieces, so the identity of the moved piece is
    // also the place it belongs. Both are of one kind and have equally many stickers. The
    // identities come from the unmended grid, but still hold, as a twist or flip leaves each piece
    // in its place.
    const GridPiece& other = kPieces[reading.identity[sums.exchanged]];
    for (int s = 0; s < moved.stickers; ++s) std::swap(at(moved.cells[s]), at(other.cells[s]));
  }
  return mended;
}

std::string_view FaultText(const GridFault& fault) {
  switch (fault.kind) {
    case GridFaultKind::ColourCount:
      if (fault.colour < 0)
        return QUIVANE_TEXT("Quivane",
                            "色のないシールが%1枚あります。六色のどれかで塗ってください。");
      if (fault.count > kStickersPerFace)
        return QUIVANE_TEXT("Quivane",
                            "この色のシールが%1枚あります。どの色も9枚ずつにしてください。");
      return QUIVANE_TEXT("Quivane",
                          "この色のシールが%1枚しかありません。どの色も9枚ずつにしてください。");
    case GridFaultKind::ImpossiblePiece:
      switch (fault.problem) {
        case PieceProblem::Mirrored:
          return QUIVANE_TEXT("Quivane",
                              "この角のキューブは色の並びが鏡に映したように逆です。"
                              "二枚のシールを入れ替えてください。");
        case PieceProblem::OppositeColours:
          return QUIVANE_TEXT("Quivane",
                              "このキューブには向かい合う面の色が二つあります。"
                              "そういうキューブはありません。塗り直してください。");
        case PieceProblem::SameColour:
          return QUIVANE_TEXT("Quivane",
                              "このキューブには同じ色が二つあります。"
                              "そういうキューブはありません。塗り直してください。");
        // Takes in NoColour, the remaining problem that ReadPiece reports.
        default:
          return QUIVANE_TEXT("Quivane", "このキューブには色のないシールがあります。");
      }
    case GridFaultKind::PieceTwice:
      return QUIVANE_TEXT("Quivane",
                          "同じ色のキューブが二つあります。"
                          "どちらかを足りないキューブの色に塗り直してください。");
    case GridFaultKind::PieceMissing:
      return QUIVANE_TEXT("Quivane",
                          "どこにもないキューブがあります。"
                          "印のキューブのどれかがその色になるはずです。");
    case GridFaultKind::TwistedCorner:
      return QUIVANE_TEXT("Quivane",
                          "角のキューブが一つねじれています。どの角をねじっても直せます。"
                          "印の角をねじって直すか、「直す」を選んでください。");
    case GridFaultKind::FlippedEdge:
      return QUIVANE_TEXT("Quivane",
                          "辺のキューブが一つ裏返っています。どの辺を裏返しても直せます。"
                          "印の辺を裏返すか、「直す」を選んでください。");
    case GridFaultKind::Parity:
      return QUIVANE_TEXT("Quivane",
                          "二つのキューブが入れ替わっています。"
                          "同じ種類のどの二つを入れ替えても直せます。"
                          "印のキューブを入れ替えるか、「直す」を選んでください。");
    case GridFaultKind::Centres:
      if (fault.problem == PieceProblem::Mirrored)
        return QUIVANE_TEXT("Quivane",
                            "センターキューブの色の並びが鏡に映したように逆です。"
                            "ありえない配置です。");
      return QUIVANE_TEXT("Quivane",
                          "向かい合うセンターキューブの色が違います。ありえない配置です。");
  }
  // Reached only if kind holds a value outside the enumerators.
  return {};
}

}  // namespace quivane
