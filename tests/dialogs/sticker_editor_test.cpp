// The sticker editor as the player uses it: all 54 stickers and the palette as they show, and
// what a palette click and a sticker click change, at the ends of both tables.

#include "dialogs/sticker_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/dialog_fixture.h"

namespace quivane {
namespace {

using namespace platform;

// Every face holds several colours, so that a sticker that shows its face's colour instead of
// its own is seen.
StickerGrid MixedGrid() {
  StickerGrid grid;
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) grid[f][k] = (f + k) % 6;
  return grid;
}

class StickerEditorTest : public testing::DialogFixture {
 protected:
  void RunWith(std::function<void(HeadlessDialog&)> script) {
    StickerEditor logic(edit, colours, checkGrid);
    Run(StickerEditor::Template(), logic, std::move(script));
  }
  Colour Palette(int c) const { return ColourOf(colours[c]); }

  FaceColourTable colours = kDefaultFaceColours;
  StickerGrid edit = MixedGrid();
  std::optional<bool> checkGrid;
};

TEST_F(StickerEditorTest, OpensShowingEveryStickerThePaletteAndColourZero) {
  RunWith([&](HeadlessDialog& d) {
    for (int f = 0; f < kFaceCount; ++f)
      for (int k = 0; k < kStickersPerFace; ++k)
        EXPECT_EQ(Shows(d, StickerEditor::StickerId(f, k)), Palette(edit[f][k]))
            << "sticker " << f << ", " << k;
    for (int c = 0; c < 6; ++c)
      EXPECT_EQ(Shows(d, StickerEditor::kFirstPalette + c), Palette(c)) << "palette " << c;
    EXPECT_EQ(Shows(d, StickerEditor::kSelectedDisplay), Palette(0));
    d.Click(kOkId);
  });
}

// The palette's first and last entries on the grid's first and last stickers: the display and
// the sticker show the colour on screen at once, the grid stores its index, and nothing else
// changes.
TEST_F(StickerEditorTest, APaletteEntryThenAStickerPaintsItAndStoresTheIndex) {
  struct Case {
    int colour, face, index;
  };
  for (const Case& c : {Case{5, 0, 0}, Case{0, 5, 8}, Case{5, 5, 8}, Case{1, 0, 0}}) {
    SCOPED_TRACE("colour " + std::to_string(c.colour) + " on sticker " + std::to_string(c.face) +
                 ", " + std::to_string(c.index));
    edit = MixedGrid();
    const int sticker = StickerEditor::StickerId(c.face, c.index);
    RunWith([&](HeadlessDialog& d) {
      const int displayRepaints = d.Invalidations(StickerEditor::kSelectedDisplay);
      d.Click(StickerEditor::kFirstPalette + c.colour);
      EXPECT_EQ(Shows(d, StickerEditor::kSelectedDisplay), Palette(c.colour));
      EXPECT_GT(d.Invalidations(StickerEditor::kSelectedDisplay), displayRepaints);
      const int stickerRepaints = d.Invalidations(sticker);
      d.Click(sticker);
      EXPECT_EQ(Shows(d, sticker), Palette(c.colour));
      EXPECT_GT(d.Invalidations(sticker), stickerRepaints);
      d.Click(kOkId);
    });
    StickerGrid expected = MixedGrid();
    expected[c.face][c.index] = c.colour;
    EXPECT_EQ(edit, expected);
  }
}

// The display of the selected colour is not a sticker: a click on it paints and stores nothing.
TEST_F(StickerEditorTest, TheSelectedColoursDisplayIsNoSticker) {
  RunWith([&](HeadlessDialog& d) {
    d.Click(StickerEditor::kFirstPalette + 3);
    d.Click(StickerEditor::kSelectedDisplay);
    for (int c = 0; c < 6; ++c)
      EXPECT_EQ(Shows(d, StickerEditor::kFirstPalette + c), Palette(c)) << "palette " << c;
    EXPECT_EQ(Shows(d, StickerEditor::kSelectedDisplay), Palette(3));
    d.Click(kOkId);
  });
  EXPECT_EQ(edit, MixedGrid());
}

// The net and the palette stay the mouse's: Tab and Shift+Tab go between OK and Cancel only,
// the arrows paint nothing, Enter gives OK, Space the focused button and Esc Cancel.
TEST_F(StickerEditorTest, TheKeysReachOnlyTheButtons) {
  struct Case {
    std::vector<DialogKey> keys;
    int result;
  };
  const std::vector<Case> cases = {
      {{DialogKey::Tab, DialogKey::Down, DialogKey::Enter}, kOkId},
      {{DialogKey::Tab, DialogKey::Space}, kCancelId},
      {{DialogKey::Tab, DialogKey::Tab, DialogKey::Space}, kOkId},
      {{DialogKey::ShiftTab, DialogKey::Escape}, kCancelId},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    edit = MixedGrid();
    int result = 0;
    RunWith([&](HeadlessDialog& d) {
      EXPECT_EQ(d.Focused(), kOkId);
      int expected = kOkId;
      for (DialogKey key : cases[i].keys) {
        d.Press(key);
        if (d.Ended()) break;
        if (key == DialogKey::Tab || key == DialogKey::ShiftTab)
          expected = expected == kOkId ? kCancelId : kOkId;
        EXPECT_EQ(d.Focused(), expected);
      }
      result = d.Result();
    });
    EXPECT_EQ(result, cases[i].result);
    EXPECT_EQ(edit, MixedGrid());
  }
}

}  // namespace
}  // namespace quivane
