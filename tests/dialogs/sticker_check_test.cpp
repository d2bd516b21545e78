// The sticker editor's check of its grid, from the right click in the net: the menu, the crosses
// over the stickers at fault and their tips, and the mend of a twist, a flip or the parity.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/sticker_editor.h"
#include "model/grid_check.h"
#include "platform/translation.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/impossible_cubes.h"

namespace quivane {
namespace {

using namespace platform;
using Cell = std::pair<int, int>;

StickerGrid Solved() {
  return CubeModel().Sticker();
}

constexpr int kTwist = 0, kFlip = 1, kExchange = 2;

// A twisted corner or a flipped edge; or two edges exchanged sticker by sticker in the pieces'
// own order, which keeps their flips: the parity alone.
StickerGrid Changed(int change) {
  StickerGrid grid = Solved();
  if (change != kExchange) {
    testing::kImpossibleChanges[change].change(grid);
    return grid;
  }
  const GridPiece& a = GridPieces()[kCornerPieces];
  const GridPiece& b = GridPieces()[kCornerPieces + 1];
  for (int s = 0; s < 2; ++s)
    std::swap(grid[a.cells[s].face][a.cells[s].index], grid[b.cells[s].face][b.cells[s].index]);
  return grid;
}

// One sticker painted over another colour: the counts are wrong, and nothing can mend them.
StickerGrid WrongCount() {
  StickerGrid grid = Solved();
  grid[0][0] = 1;
  return grid;
}

class StickerCheckTest : public testing::DialogFixture {
 protected:
  void RunWith(std::function<void(HeadlessDialog&)> script) {
    StickerEditor logic(edit, colours, checkGrid);
    Run(StickerEditor::Template(), logic, std::move(script));
  }
  // Paints every sticker that differs from `grid`, in the net's order: the last one painted is
  // the last that differs.
  void PaintTo(HeadlessDialog& d, const StickerGrid& grid) {
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k) {
        if (grid[f][k] == edit[f][k]) continue;
        d.Click(StickerEditor::kFirstPalette + grid[f][k]);
        d.Click(StickerEditor::StickerId(f, k));
      }
  }
  // Right click on a sticker, the player choosing `item` (nothing: the menu closed); the items
  // it showed.
  std::vector<ContextMenuEntry> RightClick(HeadlessDialog& d, std::optional<unsigned> item,
                                           int id = StickerEditor::StickerId(2, 0)) {
    Host().menuChoices.push_back({item});
    const std::size_t before = d.menusShown.size();
    d.RightClick(id, {3, 4});
    if (d.menusShown.size() == before) {
      Host().menuChoices.clear();
      return {};
    }
    EXPECT_EQ(d.menusShown.back().id, id);
    EXPECT_EQ(d.menusShown.back().at, (Point{3, 4}));
    return d.menusShown.back().items;
  }
  // Whether a sticker shows the cross: inside its frame, pixels of neither its colour nor the
  // frame's, both white and black so that it reads on any colour.
  static bool Crossed(HeadlessDialog& d, int id, Colour colour, int ratio) {
    const Bitmap painted = d.PaintControl(id, ratio);
    bool white = false, black = false;
    for (int y = ratio; y < painted.Height() * ratio - ratio; ++y)
      for (int x = ratio; x < painted.Width() * ratio - ratio; ++x) {
        const Colour c = painted.PixelAt(x, y);
        if (c == colour) continue;
        white |= c == Colour::Rgb(255, 255, 255);
        black |= c == Colour::Rgb(0, 0, 0);
        EXPECT_TRUE(c == Colour::Rgb(255, 255, 255) || c == Colour::Rgb(0, 0, 0))
            << "sticker " << id << " at " << x << ", " << y;
      }
    EXPECT_EQ(white, black) << "sticker " << id << ": a cross is black on white";
    return white && black;
  }
  // The stickers crossed out, at both densities.
  std::set<Cell> CrossedStickers(HeadlessDialog& d) {
    std::set<Cell> crossed;
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k) {
        const int id = StickerEditor::StickerId(f, k);
        const Colour colour = ColourOf(colours[edit[f][k]]);
        const bool once = Crossed(d, id, colour, 1);
        EXPECT_EQ(Crossed(d, id, colour, 2), once) << "sticker " << f << ", " << k;
        if (once) crossed.insert({f, k});
      }
    return crossed;
  }
  std::set<Cell> Differing(const StickerGrid& a, const StickerGrid& b) {
    std::set<Cell> cells;
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k)
        if (a[f][k] != b[f][k]) cells.insert({f, k});
    return cells;
  }

  FaceColourTable colours = kDefaultFaceColours;
  StickerGrid edit = Solved();
  std::optional<bool> checkGrid;
};

// The menu in the net: the check, marked while it is on, and the mend, which can be chosen
// only for a twist, a flip or the parity. Outside the net there is no menu.
TEST_F(StickerCheckTest, TheNetsMenuShowsTheSwitchAndWhetherTheGridCanBeMended) {
  struct Case {
    const char* name;
    StickerGrid grid;
    std::optional<bool> check;
    bool mendable;
  };
  const Case cases[] = {
      {"solved, never chosen", Solved(), std::nullopt, false},
      {"solved, on", Solved(), true, false},
      {"twist, off", Changed(kTwist), false, true},
      {"twist, on", Changed(kTwist), true, true},
      {"flip, never chosen", Changed(kFlip), std::nullopt, true},
      {"exchange, on", Changed(kExchange), true, true},
      {"wrong count, on", WrongCount(), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit = Solved();
    checkGrid = c.check;
    RunWith([&](HeadlessDialog& d) {
      PaintTo(d, c.grid);
      const std::vector<ContextMenuEntry> want = {
          {StickerEditor::kCheckItem, "何がおかしい?", c.check.value_or(false), true},
          {StickerEditor::kMendItem, "直す", false, c.mendable},
      };
      EXPECT_EQ(RightClick(d, std::nullopt), want);
      EXPECT_EQ(RightClick(d, std::nullopt, StickerEditor::StickerId(5, 4)), want)
          << "a centre is in the net too";
      for (int id : {StickerEditor::kFirstPalette, StickerEditor::kSelectedDisplay})
        EXPECT_TRUE(RightClick(d, StickerEditor::kCheckItem, id).empty()) << id;
      d.Click(kOkId);
    });
    EXPECT_EQ(checkGrid, c.check) << "a menu closed without a choice changes nothing";
    EXPECT_EQ(edit, c.grid);
  }
}

// Each choice of the check turns it over; the grid stays as painted.
TEST_F(StickerCheckTest, ChoosingTheCheckTurnsItOnAndOff) {
  RunWith([&](HeadlessDialog& d) {
    PaintTo(d, Changed(kTwist));
    for (const bool on : {true, false, true}) {
      RightClick(d, StickerEditor::kCheckItem);
      EXPECT_EQ(checkGrid, on);
      EXPECT_EQ(RightClick(d, std::nullopt)[0].checked, on);
    }
    d.Click(kCancelId);
  });
  EXPECT_EQ(edit, Changed(kTwist));
}

// The crosses: none while the check is off or the grid is a possible cube; with it on, the
// piece at fault, the one painted last where any piece could be; after every paint.
TEST_F(StickerCheckTest, TheCrossesFollowEachPaintWhileTheCheckIsOn) {
  const std::set<Cell> twistedCorner{{0, 2}, {1, 0}, {4, 8}};
  const std::set<Cell> flippedEdge{{0, 5}, {1, 3}};
  struct Case {
    const char* name;
    std::optional<bool> check;
    StickerGrid grid;
    std::set<Cell> crossed;
  };
  StickerGrid possible = Solved();  // two edges exchanged twice over: a three-cycle
  std::swap(possible[0][1], possible[0][5]);
  std::swap(possible[4][7], possible[1][3]);
  std::swap(possible[0][5], possible[0][7]);
  std::swap(possible[1][3], possible[2][1]);
  ASSERT_TRUE(CheckGrid(possible).Possible());
  const Case cases[] = {
      {"twist, never chosen", std::nullopt, Changed(kTwist), {}},
      {"twist, off", false, Changed(kTwist), {}},
      {"twist, on", true, Changed(kTwist), twistedCorner},
      {"flip, on", true, Changed(kFlip), flippedEdge},
      {"possible, on", true, possible, {}},
      {"solved, on", true, Solved(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit = Solved();
    checkGrid = c.check;
    RunWith([&](HeadlessDialog& d) {
      EXPECT_TRUE(CrossedStickers(d).empty());
      PaintTo(d, c.grid);
      EXPECT_EQ(CrossedStickers(d), c.crossed);
      d.Click(kOkId);
    });
  }

  // Two corners twisted the same way: either could be twisted back, so the one painted last is
  // crossed out.
  const auto cellsOf = [](int piece) {
    std::set<Cell> cells;
    for (int s = 0; s < 3; ++s)
      cells.insert({GridPieces()[piece].cells[s].face, GridPieces()[piece].cells[s].index});
    return cells;
  };
  const auto twist = [](StickerGrid& grid, int piece) {
    const auto& cells = GridPieces()[piece].cells;
    int& a = grid[cells[0].face][cells[0].index];
    int& b = grid[cells[1].face][cells[1].index];
    int& c = grid[cells[2].face][cells[2].index];
    const int last = c;
    c = b;
    b = a;
    a = last;
  };
  for (const auto& [first, last] : {std::pair{0, 1}, std::pair{1, 0}}) {
    SCOPED_TRACE("corner " + std::to_string(last) + " painted last");
    edit = Solved();
    checkGrid = true;
    RunWith([&](HeadlessDialog& d) {
      StickerGrid grid = edit;
      twist(grid, first);
      PaintTo(d, grid);
      twist(grid, last);
      PaintTo(d, grid);
      EXPECT_EQ(CrossedStickers(d), cellsOf(last));
      d.Click(kCancelId);
    });
  }

  // Paint by paint: a wrong count crosses out both colours' stickers; the twist completed
  // crosses out its corner, painted back the crosses go, each one painted again.
  edit = Solved();
  checkGrid = true;
  RunWith([&](HeadlessDialog& d) {
    d.Click(StickerEditor::kFirstPalette + 1);
    d.Click(StickerEditor::StickerId(0, 2));
    const std::set<Cell> crossed = CrossedStickers(d);
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k)
        if (edit[f][k] <= 1) {
          EXPECT_TRUE(crossed.contains({f, k})) << f << ", " << k;
        }
    PaintTo(d, Changed(kTwist));
    EXPECT_EQ(CrossedStickers(d), twistedCorner);
    const int repaints = d.Invalidations(StickerEditor::StickerId(4, 8));
    const int others = d.Invalidations(StickerEditor::StickerId(3, 0));
    PaintTo(d, Solved());
    EXPECT_TRUE(CrossedStickers(d).empty());
    EXPECT_GT(d.Invalidations(StickerEditor::StickerId(4, 8)), repaints);
    EXPECT_EQ(d.Invalidations(StickerEditor::StickerId(3, 0)), others)
        << "a sticker never crossed is not painted again";
    d.Click(kOkId);
  });

  // Switched on over a faulty grid, the crosses show at once; switched off, they go.
  edit = Changed(kFlip);
  checkGrid = std::nullopt;
  RunWith([&](HeadlessDialog& d) {
    const int edge = StickerEditor::StickerId(0, 5);
    const int before = d.Invalidations(edge);
    RightClick(d, StickerEditor::kCheckItem);
    EXPECT_EQ(CrossedStickers(d), flippedEdge);
    EXPECT_GT(d.Invalidations(edge), before) << "painted again with its cross";
    const int on = d.Invalidations(edge);
    RightClick(d, StickerEditor::kCheckItem);
    EXPECT_TRUE(CrossedStickers(d).empty());
    EXPECT_GT(d.Invalidations(edge), on) << "painted again without it";
    d.Click(kOkId);
  });
}

// A crossed sticker's tip names the fault and its mend in the language shown; an unmarked one,
// or any while the check is off, has none.
TEST_F(StickerCheckTest, ACrossedStickersTipSaysWhatIsWrongInEitherLanguage) {
  struct Case {
    Language language;
    const char* twist;
    const char* count;  // the start of the tip of a sticker of a colour on 10 stickers
  };
  const Case cases[] = {
      {Language::Japanese, "角のキューブが一つねじれています。", "この色のシールが10枚あります。"},
      {Language::English, "One corner is twisted.", "This colour is on 10 stickers."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twist);
    SetTextLanguage(c.language);
    for (const bool on : {false, true}) {
      edit = Solved();
      checkGrid = on;
      RunWith([&](HeadlessDialog& d) {
        PaintTo(d, Changed(kTwist));
        const std::string tip = d.RestPointer(StickerEditor::StickerId(4, 8), {5, 5});
        EXPECT_EQ(tip.starts_with(c.twist), on) << tip;
        EXPECT_EQ(d.RestPointer(StickerEditor::StickerId(0, 0), {5, 5}), "");
        d.Click(StickerEditor::kFirstPalette + 1);
        d.Click(StickerEditor::StickerId(0, 0));
        const std::string count = d.RestPointer(StickerEditor::StickerId(1, 1), {5, 5});
        EXPECT_EQ(count.find(c.count) != std::string::npos, on) << count;
        d.Click(kOkId);
      });
    }
  }
  SetTextLanguage(Language::Japanese);
}

// The mend of a twist, a flip or an exchange makes a possible cube of the grid with the fewest
// stickers changed and the centres kept, shown in the net at once; a wrong count is no mend's.
TEST_F(StickerCheckTest, TheMendMakesAPossibleCubeAndShowsIt) {
  struct Case {
    const char* name;
    StickerGrid grid;
    std::size_t changed;  // stickers the mend repaints
  };
  const Case cases[] = {
      {"twist", Changed(kTwist), 3},
      {"flip", Changed(kFlip), 2},
      {"exchange", Changed(kExchange), 4},
  };
  for (const Case& c : cases) {
    for (const std::optional<bool> check : {std::optional<bool>(), std::optional<bool>(true)}) {
      SCOPED_TRACE(std::string(c.name) + (check ? ", on" : ""));
      edit = Solved();
      checkGrid = check;
      RunWith([&](HeadlessDialog& d) {
        PaintTo(d, c.grid);
        RightClick(d, StickerEditor::kMendItem);
        EXPECT_TRUE(CheckGrid(edit).Possible());
        EXPECT_EQ(Differing(edit, c.grid).size(), c.changed);
        for (int f = 0; f < kFaceCount; ++f) {
          EXPECT_EQ(edit[f][4], c.grid[f][4]);
          for (int k = 0; k < kStickersPerFace; ++k) {
            const Bitmap shown = d.PaintControl(StickerEditor::StickerId(f, k));
            EXPECT_EQ(shown.PixelAt(2, 2), ColourOf(colours[edit[f][k]])) << f << ", " << k;
          }
        }
        EXPECT_TRUE(CrossedStickers(d).empty());
        EXPECT_FALSE(RightClick(d, std::nullopt)[1].enabled) << "nothing left to mend";
        d.Click(kOkId);
      });
      EXPECT_EQ(checkGrid, check) << "the mend leaves the switch alone";
    }
  }

  edit = Solved();
  checkGrid = true;
  RunWith([&](HeadlessDialog& d) {
    PaintTo(d, WrongCount());
    RightClick(d, StickerEditor::kMendItem);  // greyed: the menu closes without a choice
    d.Click(kOkId);
  });
  EXPECT_EQ(edit, WrongCount());
}

}  // namespace
}  // namespace quivane
