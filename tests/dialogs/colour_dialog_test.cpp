// The colour dialog as the player uses it: every face's swatch, the bars that follow the one
// selected, and the bars' ends.

#include "dialogs/colour_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/dialogs/dialog_fixture.h"

namespace quivane {
namespace {

using namespace platform;

constexpr int kSwatch0 = ColourDialog::kFirstSwatch;

// Six colours that differ in every component, so that a bar or swatch mixed up shows.
FaceColourTable DistinctColours() {
  FaceColourTable colours;
  for (int f = 0; f < 6; ++f) colours[f] = {10 + 40 * f, 20 + 40 * f, 30 + 40 * f};
  return colours;
}

class ColourDialogTest : public testing::DialogFixture {
 protected:
  void RunWith(std::function<void(HeadlessDialog&)> script) {
    ColourDialog logic(edit);
    Run(ColourDialog::Template(), logic, std::move(script));
  }
  static ColourTriple Bars(HeadlessDialog& d) {
    return {d.ScrollPosition(ColourDialog::kRedBar), d.ScrollPosition(ColourDialog::kGreenBar),
            d.ScrollPosition(ColourDialog::kBlueBar)};
  }

  FaceColourTable edit = DistinctColours();
};

// Each swatch shows its face's colour, and a click on it, from whichever face was selected,
// puts the bars at that colour.
TEST_F(ColourDialogTest, EverySwatchShowsItsFaceAndMovesTheBarsToIt) {
  RunWith([&](HeadlessDialog& d) {
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(Shows(d, kSwatch0 + f), ColourOf(edit[f])) << "face " << f;
    for (int f = 5; f >= 0; --f) {
      d.Click(kSwatch0 + f);
      EXPECT_EQ(Bars(d), edit[f]) << "face " << f;
    }
    d.Click(kOkId);
  });
  EXPECT_EQ(edit, DistinctColours()) << "selecting changes no colour";
}

// The bars reach 0 and 255; the selected face takes their colour, on screen too, and the other
// faces keep theirs. The first and the last face alike.
TEST_F(ColourDialogTest, TheSelectedFaceTakesTheBarsAtTheirEnds) {
  for (const int face : {5, 0}) {
    SCOPED_TRACE("face " + std::to_string(face));
    edit = DistinctColours();
    RunWith([&](HeadlessDialog& d) {
      const int swatch = kSwatch0 + face;
      d.Click(kSwatch0 + (face + 1) % 6);
      d.Click(swatch);
      const int repaints = d.Invalidations(swatch);
      d.Scroll(ColourDialog::kRedBar, ScrollAction::Right);
      d.Scroll(ColourDialog::kBlueBar, ScrollAction::Left);
      const ColourTriple expected{255, DistinctColours()[face].g, 0};
      EXPECT_EQ(Bars(d), expected);
      EXPECT_EQ(Shows(d, swatch), ColourOf(expected));
      EXPECT_GT(d.Invalidations(swatch), repaints) << "painted again on screen";
      d.Click(kOkId);
    });
    FaceColourTable expected = DistinctColours();
    expected[face] = {255, expected[face].g, 0};
    EXPECT_EQ(edit, expected);
  }
}

}  // namespace
}  // namespace quivane
