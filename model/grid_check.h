#pragma once

// Why a sticker grid cannot be a cube, and the smallest mend when only a twist, a flip or the
// parity is wrong.
//
// Pieces are judged by their colours against the game's colour scheme (colour f is face f of the
// solved cube, so 0/5, 1/3 and 2/4 are opposite colours). Twists, flips and the parity are judged
// in the frame the centres give, so a whole cube in any orientation is judged alike; with centres
// in no possible arrangement there is no such frame and those three are not judged.
//
// A piece's stickers are listed in one order for all pieces: a corner's from its sticker on face 2
// or 4, then round the corner the same way for every corner (right-handed by the faces' outward
// directions); an edge's from its sticker on face 2 or 4, or else on face 0 or 5. Exchanging two
// pieces sticker by sticker in this order keeps every twist and flip.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "model/cube_model.h"

namespace quivane {

struct GridCell {
  int face = -1;
  int index = -1;
  bool operator==(const GridCell&) const = default;
};

struct GridPiece {
  int position = -1;                // the cell of the cube it fills (cube_model.h)
  int stickers = 0;                 // 3 for a corner, 2 for an edge
  std::array<GridCell, 3> cells{};  // in the order above; the third unused on an edge
};

constexpr int kCornerPieces = 8;
constexpr int kEdgePieces = 12;
constexpr int kGridPieces = kCornerPieces + kEdgePieces;

// The eight corners, then the twelve edges; the centres are not pieces here.
const std::array<GridPiece, kGridPieces>& GridPieces();
// The piece a cell belongs to, or -1 for a centre or a cell off the grid.
int PieceOfCell(GridCell cell);

enum class GridFaultKind {
  ColourCount,      // a colour not on exactly nine stickers, or a sticker with no colour
  ImpossiblePiece,  // one colour twice, two opposite colours, or a corner's colours mirrored
  PieceTwice,       // two or more pieces with the same colours
  PieceMissing,     // a piece's colours nowhere on the cube
  TwistedCorner,    // the corners' twists do not add up to a whole turn
  FlippedEdge,      // an odd number of edges flipped
  Parity,           // the corners' and the edges' arrangements differ in parity
  Centres,          // the centres are a mirror image of the scheme, or opposites are wrong
};

enum class PieceProblem { None, NoColour, SameColour, OppositeColours, Mirrored };

struct GridFault {
  GridFaultKind kind{};
  // The stickers of every piece that may be at fault: for a twist, a flip or the parity, every
  // piece that could mend it.
  std::vector<GridCell> cells;
  // The stickers to mark: the piece at fault, or, where several could be (`ambiguous`), the one
  // most recently painted, or else the one the mend would change.
  std::vector<GridCell> marked;
  bool ambiguous = false;
  int colour = -1;                            // ColourCount: the colour, -1 for stickers with none
  int count = 0;                              // ColourCount: how many stickers show it
  PieceProblem problem = PieceProblem::None;  // ImpossiblePiece, Centres (Mirrored or not)
  std::vector<int> colours;  // PieceTwice, PieceMissing: the piece's colours, in the grid's terms
};

struct GridCheck {
  std::vector<GridFault> faults;
  bool Possible() const { return faults.empty(); }
  bool Has(GridFaultKind kind) const;
};

// Every fault of the grid. `lastPainted` is the sticker most recently painted, which is marked
// where the culprit is ambiguous.
GridCheck CheckGrid(const StickerGrid& grid, std::optional<GridCell> lastPainted = std::nullopt);

// The pieces as the centres name them: for each piece's place, the home piece whose colours it
// shows, and how it is turned there: a corner's twist is where, in the sticker order above, its
// sticker of a face-2-or-4 colour stands; an edge's flip is 0 when its first sticker shows its
// home piece's first colour. Nothing unless the centres are in a possible arrangement and every
// piece is there once; the twists, flips and parity may still be wrong.
struct GridPlacement {
  std::array<int, kGridPieces> piece{};
  std::array<int, kGridPieces> turn{};
};
std::optional<GridPlacement> PlacePieces(const StickerGrid& grid);

// The fault's text in Japanese, marked for translation: what is wrong and how to mend it, to be
// shown through the platform's translation; a colour count's text takes `count` as %1.
std::string_view FaultText(const GridFault& fault);

// When the grid's only faults are a twisted corner, a flipped edge or the parity: the grid with
// the marked corner twisted back, the marked edge flipped, the marked piece exchanged with the
// piece standing where it belongs. Centres never move. Otherwise nothing.
std::optional<StickerGrid> MendGrid(const StickerGrid& grid,
                                    std::optional<GridCell> lastPainted = std::nullopt);

}  // namespace quivane
