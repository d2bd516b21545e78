// The colour dialog as the player uses it: every face's swatch, the bars that follow the one
// selected, and the bars' ends.

#include "dialogs/colour_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// By keys alone: the red bar has the focus first, the arrows step the focused bar and the
// selected face follows, Tab goes from the bars to OK and Cancel and round, past the swatches,
// and Enter closes with OK.
TEST_F(ColourDialogTest, TheKeyboardAloneMixesAColour) {
  int result = 0;
  RunWith([&](HeadlessDialog& d) {
    struct Step {
      DialogKey key;
      int focused;
      ColourTriple bars;
    };
    const ColourTriple start = DistinctColours()[0];
    const ColourTriple redUp{start.r + 1, start.g, start.b};
    const ColourTriple greenDown{start.r + 1, start.g - 1, start.b};
    const std::vector<Step> steps = {
        {DialogKey::Right, ColourDialog::kRedBar, redUp},
        {DialogKey::Tab, ColourDialog::kGreenBar, redUp},
        {DialogKey::Left, ColourDialog::kGreenBar, greenDown},
        {DialogKey::Tab, ColourDialog::kBlueBar, greenDown},
        {DialogKey::Tab, kOkId, greenDown},
        {DialogKey::Right, kOkId, greenDown},
        {DialogKey::Tab, kCancelId, greenDown},
        {DialogKey::Tab, ColourDialog::kRedBar, greenDown},
        {DialogKey::ShiftTab, kCancelId, greenDown},
        {DialogKey::ShiftTab, kOkId, greenDown},
    };
    EXPECT_EQ(d.Focused(), ColourDialog::kRedBar);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      SCOPED_TRACE("key " + std::to_string(i));
      d.Press(s.key);
      EXPECT_EQ(d.Focused(), s.focused);
      EXPECT_EQ(Bars(d), s.bars);
      EXPECT_EQ(Shows(d, kSwatch0), ColourOf(s.bars));
    }
    d.Press(DialogKey::Enter);
    result = d.Result();
  });
  EXPECT_EQ(result, kOkId);
  FaceColourTable expected = DistinctColours();
  expected[0] = {expected[0].r + 1, expected[0].g - 1, expected[0].b};
  EXPECT_EQ(edit, expected);
}

// Esc closes it with Cancel, from a bar as from a button.
TEST_F(ColourDialogTest, EscCancels) {
  for (int tabs : {0, 3}) {
    int result = 0;
    RunWith([&](HeadlessDialog& d) {
      for (int i = 0; i < tabs; ++i) d.Press(DialogKey::Tab);
      d.Press(DialogKey::Escape);
      result = d.Result();
    });
    EXPECT_EQ(result, kCancelId) << tabs << " tabs";
  }
}

}  // namespace
}  // namespace quivane
