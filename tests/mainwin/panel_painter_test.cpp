/*
 * Paints the function panel into an off-screen bitmap from plain one-colour pictures, then reads
 * single pixels back to tell which picture or fill landed where. The fixture owns the game state,
 * the cube and the layout and hands them to the painter in one bundle, so a test changes the state
 * first, then calls Paint, then samples the target. One test leaves the whole panel aside and
 * draws a single button, to check how its picture is scaled.
 */
#include "mainwin/panel_painter.h"

#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "tests/support/scramble.h"

namespace quivane {
namespace {

using namespace platform;

const Colour kBlack = Colour::Rgb(0, 0, 0);
const Colour kGrey = Colour::Rgb(192, 192, 192);
const Colour kGreen = Colour::Rgb(0, 255, 0);
const Colour kBlue = Colour::Rgb(0, 0, 255);

Bitmap Solid(int w, int h, Colour c) {
  Bitmap b(w, h);
  b.Fill(c);
  return b;
}

// Stand-in pictures, one plain colour each, so that every pixel tells which was drawn there.
class PanelPainterTest : public ::testing::Test {
 protected:
  PanelPainterTest() {
    tools.MakeFaceBrushes(kDefaultFaceColours);
    bitmaps.ResetUp = Solid(32, 32, Colour::Rgb(255, 0, 0));
    bitmaps.ResetDown = Solid(32, 32, Colour::Rgb(128, 0, 0));
    bitmaps.ButtonUp = Solid(32, 32, Colour::Rgb(191, 191, 0));
    bitmaps.ButtonDown = Solid(32, 32, Colour::Rgb(100, 100, 0));
    bitmaps.WideButtonUp = Solid(32, 32, Colour::Rgb(0, 191, 191));
    bitmaps.WideButtonDown = Solid(32, 32, Colour::Rgb(0, 100, 100));
    bitmaps.EmptySlot = Solid(32, 32, Colour::Rgb(50, 50, 50));
    bitmaps.CubeBackdrop = Solid(192, 360, Colour::Rgb(1, 2, 3));
    bitmaps.BottomBackdrop = Solid(640, 120, Colour::Rgb(4, 5, 6));
  }
  // The drawing context ends with this method, before a test reads pixels. The target is not
  // cleared first, so a second call paints over the earlier picture.
  void Paint() {
    DeviceContext dc(target);
    PanelPainter(tools, bitmaps).PaintPanel(dc, 640, 480, shows);
  }
  Colour At(int x, int y) const { return target.PixelAt(x, y); }
  Colour Face(int colour) const { return tools.FaceBrushes[colour].colour; }

  HeadlessHost host;  // drawing needs the GUI application it makes
  DrawingTools tools;
  PanelBitmaps bitmaps;
  GameState game;
  CubeModel cube;
  const PanelLayout layout = ComputePanelLayout(640, 480);
  // Refers to the three members above and so must be declared after them; a change to the game or
  // the cube shows in the next Paint without setting this again.
  PanelShows shows{game, cube, layout};
  Bitmap target{640, 480};
};

TEST_F(PanelPainterTest, BackgroundsAndButtonsInTheirLooks) {
  game.List.MoveLists[3][0] = 7;  // slot 3 holds moves
  game.Recorder.Recording = 1;
  Paint();
  EXPECT_EQ(At(450, 250), bitmaps.CubeBackdrop.PixelAt(0, 0)) << "the right strip";
  EXPECT_EQ(At(5, 340), bitmaps.BottomBackdrop.PixelAt(0, 0)) << "the bottom strip";
  struct Case {
    int x, y;
    const Bitmap& look;
    const char* what;
  };
  // Filter buttons read the other way round from the rest: value 0 gives the pressed picture,
  // value 1 the raised one. Each picture has a single colour, so its pixel 0,0 stands for all of
  // it.
  for (const Case& c : {Case{50, 370, bitmaps.ButtonUp, "move button 0"},
                        Case{100, 360, bitmaps.WideButtonUp, "move button 18"},
                        Case{480, 310, bitmaps.ResetUp, "reset"},
                        Case{480, 405, bitmaps.EmptySlot, "an empty function slot"},
                        Case{570, 405, bitmaps.ButtonUp, "function slot 3"},
                        Case{490, 95, bitmaps.ButtonUp, "zoom button 0"},
                        Case{480, 375, bitmaps.ButtonDown, "the record button while recording"},
                        Case{475, 45, bitmaps.ButtonUp, "the filter switch, off"},
                        Case{505, 45, bitmaps.ButtonDown, "filter button 0, value 0"},
                        Case{585, 45, bitmaps.ButtonUp, "filter button 4, value 1"}})
    EXPECT_EQ(At(c.x, c.y), c.look.PixelAt(0, 0)) << c.what;
}

// The whole picture is stretched over right - left by bottom - top, from the top-left corner.
TEST_F(PanelPainterTest, AButtonIsItsWholeBitmapStretched) {
  Bitmap marked = Solid(32, 32, Colour::Rgb(191, 191, 0));
  {
    // Right and bottom are exclusive, so the mark is the single pixel 31,31, the picture's last.
    DeviceContext dc(marked);
    dc.FillRect({31, 31, 32, 32}, {Colour::Rgb(9, 9, 9)});
  }
  const Rect button = layout.MoveButtons[0];  // 40, 360 to 61, 380
  DeviceContext dc(target);
  PanelPainter(tools, bitmaps).DrawButton(dc, button, marked);
  // The button is 21 by 20 pixels, so the picture shrinks. Sampling at each target pixel's top
  // left would read column 20 * 32 / 21 = 30 and row 19 * 32 / 20 = 30 here, and miss the mark at
  // 31,31.
  EXPECT_EQ(target.PixelAt(60, 379), Colour::Rgb(9, 9, 9));
  EXPECT_EQ(target.PixelAt(61, 380), Colour::Rgb(255, 255, 255)) << "right and bottom left out";
  EXPECT_EQ(target.PixelAt(40, 360), Colour::Rgb(191, 191, 0));
}

TEST_F(PanelPainterTest, SwatchesAndTheStickerMapShowTheColours) {
  // On a scrambled cube a map coloured by face number instead of by sticker would fail.
  cube = testing::Scrambled(5);
  Paint();
  for (int i = 0; i < kFaceCount; ++i) {
    const Rect& r = layout.ColourSwatches[i];
    EXPECT_EQ(At(r.left + 5, r.top + 5), Face(i)) << "swatch " << i;
    EXPECT_EQ(At(r.left, r.top + 5), kBlack) << "swatch " << i << " outline";
  }
  for (int f = 0; f < kFaceCount; ++f)
    for (int k = 0; k < kStickersPerFace; ++k) {
      const Rect& r = layout.StickerMap[f][k];
      EXPECT_EQ(At(r.left + 5, r.top + 5), Face(cube.GetSticker(f, k))) << f << ":" << k;
    }
}

// Each meter 106 pixels long at this size: half full reaches x 563.
TEST_F(PanelPainterTest, MetersFillInProportion) {
  struct Case {
    int paintRate, stepNo, stepTotal, recordCount;
    bool speedHalf, solverHalf, recordHalf;
  };
  // The target keeps the previous case's picture, so the empty second case also needs the meters
  // to paint grey over an earlier fill. The solver meter is half full at 31 of 62 and again at 18
  // of 36: its scale has to follow StepTotal.
  for (const Case& c :
       {Case{50, 31, 62, 15, true, true, true}, Case{0, 0, 62, 0, false, false, false},
        Case{50, 18, 36, 0, true, true, false}}) {
    shows.PaintRate = c.paintRate;
    game.Auto.StepNo = c.stepNo;
    game.Auto.StepTotal = c.stepTotal;
    game.Recorder.RecordCount = c.recordCount;
    Paint();
    for (const auto& [meter, half, fill] : {std::tuple{layout.SpeedMeter, c.speedHalf, kGreen},
                                            std::tuple{layout.SolverMeter, c.solverHalf, kBlue},
                                            std::tuple{layout.RecordMeter, c.recordHalf, kBlue}}) {
      const int y = (meter.top + meter.bottom) / 2;
      EXPECT_EQ(At(560, y), half ? fill : kGrey) << c.paintRate << " at y " << y;
      EXPECT_EQ(At(566, y), kGrey) << "beyond the fill, y " << y;
      EXPECT_EQ(At(meter.right, y), kBlack) << "the outline, y " << y;
    }
  }
}

}  // namespace
}  // namespace quivane
