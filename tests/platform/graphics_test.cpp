#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless_host.h"

namespace quivane::platform {
namespace {

const Colour kWhite = Colour::Rgb(255, 255, 255);
const Colour kRed = Colour::Rgb(255, 0, 0);
const Colour kBlue = Colour::Rgb(0, 0, 255);

class Graphics : public ::testing::Test {
 protected:
  HeadlessHost host;  // text needs the GUI application it makes
  Bitmap bitmap{40, 40};
};

// Colour components out of 0-255 (a settings file may hold them) keep their low eight bits.
TEST(Colours, PackedFromTheLowEightBitsOfEachComponent) {
  EXPECT_EQ(Colour::Rgb(210, 166, 18).value, 210u + 256u * 166 + 65536u * 18);
  EXPECT_EQ(Colour::Rgb(300, -5, 256).value, 44u + 256u * 251 + 0u);
}

TEST_F(Graphics, RectanglePenDrawsTheBorderWithoutRightAndBottom) {
  {
    DeviceContext dc(bitmap);
    dc.SelectPen({kRed});
    dc.SelectBrush({kBlue});
    dc.Rectangle({10, 10, 20, 15});
  }
  EXPECT_EQ(bitmap.PixelAt(10, 10), kRed);
  EXPECT_EQ(bitmap.PixelAt(19, 14), kRed);
  EXPECT_EQ(bitmap.PixelAt(15, 12), kBlue);
  EXPECT_EQ(bitmap.PixelAt(20, 12), kWhite);
  EXPECT_EQ(bitmap.PixelAt(15, 15), kWhite);
  EXPECT_EQ(bitmap.PixelAt(9, 9), kWhite);
}

TEST_F(Graphics, FillRectCoversLeftTopUpToRightBottom) {
  {
    DeviceContext dc(bitmap);
    dc.FillRect({5, 5, 8, 7}, {kBlue});
  }
  int filled = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) filled += bitmap.PixelAt(x, y) == kBlue;
  EXPECT_EQ(filled, 3 * 2);
  EXPECT_EQ(bitmap.PixelAt(7, 6), kBlue);
}

// A five-pointed star drawn in one stroke overlaps itself: the winding rule fills its centre.
TEST_F(Graphics, PolygonFillUsesTheWindingRule) {
  const Point star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
  {
    DeviceContext dc(bitmap);
    dc.FillPolygon(star, {kBlue});
  }
  EXPECT_EQ(bitmap.PixelAt(20, 20), kBlue);
  EXPECT_EQ(bitmap.PixelAt(20, 8), kBlue);
  EXPECT_EQ(bitmap.PixelAt(2, 36), kWhite);
}

TEST_F(Graphics, DrawingIsNotAntialiased) {
  {
    DeviceContext dc(bitmap);
    dc.SelectPen({kRed});
    dc.MoveTo({1, 1});
    dc.LineTo({38, 27});
    const Point quad[] = {{5, 30}, {30, 22}, {33, 39}, {3, 37}};
    dc.FillPolygon(quad, {kBlue});
    dc.TextOut({0, 0}, "PAUSE");
  }
  std::set<unsigned> colours;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) colours.insert(bitmap.PixelAt(x, y).value);
  EXPECT_EQ(colours, (std::set<unsigned>{kWhite.value, kRed.value, kBlue.value,
                                         Colour::Rgb(0, 0, 0).value}));
}

TEST_F(Graphics, CopiesAndStretches) {
  Bitmap source(4, 2);
  {
    DeviceContext dc(source);
    dc.FillRect({2, 0, 4, 2}, {kRed});
  }
  {
    DeviceContext dc(bitmap);
    dc.Copy(10, 10, 4, 2, source, 0, 0);
    dc.StretchCopy({0, 20, 40, 40}, source, {0, 0, 4, 2});
  }
  EXPECT_EQ(bitmap.PixelAt(11, 10), kWhite);
  EXPECT_EQ(bitmap.PixelAt(12, 11), kRed);
  EXPECT_EQ(bitmap.PixelAt(14, 11), kWhite);
  EXPECT_EQ(bitmap.PixelAt(19, 39), kWhite);
  EXPECT_EQ(bitmap.PixelAt(20, 20), kRed);
  EXPECT_EQ(bitmap.PixelAt(39, 39), kRed);
}

// A 32 x 32 button: a face inside a one-pixel black border, and one black pixel inside.
Bitmap BorderedButton() {
  Bitmap button(32, 32);
  DeviceContext dc(button);
  dc.FillRect({0, 0, 32, 32}, {Colour::Rgb(0, 0, 0)});
  dc.FillRect({1, 1, 31, 31}, {kRed});
  dc.FillRect({9, 9, 10, 10}, {Colour::Rgb(0, 0, 0)});
  return button;
}

Bitmap Stretched(const Bitmap& source, int width, int height) {
  Bitmap out(width, height);
  DeviceContext dc(out);
  dc.StretchCopy({0, 0, width, height}, source, {0, 0, source.Width(), source.Height()});
  return out;
}

// Shrunk, the border survives whole and the lone black pixel stays one pixel; every pixel that
// is not black is as the stretched copy's. Grown, it is the stretched copy itself.
TEST_F(Graphics, AShrinkKeepsBlackLines) {
  const Bitmap button = BorderedButton();
  const Colour black = Colour::Rgb(0, 0, 0);
  struct Size {
    int width, height;
  };
  for (const Size size :
       {Size{16, 16}, Size{20, 17}, Size{31, 31}, Size{9, 5}, Size{48, 20}, Size{20, 48}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const Bitmap shrunk = ShrunkKeepingBlack(button, size.width, size.height);
    const Bitmap copied = Stretched(button, size.width, size.height);
    ASSERT_EQ(shrunk.Width(), size.width);
    ASSERT_EQ(shrunk.Height(), size.height);
    int blackInside = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const bool edge = x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1;
        const Colour c = shrunk.PixelAt(x, y);
        if (edge) {
          EXPECT_EQ(c, black) << x << "," << y;
        }
        if (c != black) {
          EXPECT_EQ(c, copied.PixelAt(x, y)) << x << "," << y;
        }
        if (!edge && c == black && copied.PixelAt(x, y) != black) ++blackInside;
      }
    // Where both axes grow nothing is added; where one shrinks, the pixel the copy may drop.
    EXPECT_LE(blackInside, size.width >= 32 || size.height >= 32 ? 2 : 1);
  }
  for (const Size size : {Size{32, 32}, Size{40, 33}}) {
    EXPECT_TRUE(ShrunkKeepingBlack(button, size.width, size.height)
                    .SamePixels(Stretched(button, size.width, size.height)));
  }
}

// A merged pixel is black only when one of its own source pixels is.
TEST_F(Graphics, AShrinkMergesEachSourcePixelOnce) {
  Bitmap row(8, 1);
  {
    DeviceContext dc(row);
    dc.FillRect({0, 0, 8, 1}, {kBlue});
    dc.FillRect({3, 0, 4, 1}, {Colour::Rgb(0, 0, 0)});
  }
  const Bitmap half = ShrunkKeepingBlack(row, 4, 1);
  EXPECT_EQ(half.PixelAt(0, 0), kBlue);
  EXPECT_EQ(half.PixelAt(1, 0), Colour::Rgb(0, 0, 0));
  EXPECT_EQ(half.PixelAt(2, 0), kBlue);
  EXPECT_EQ(half.PixelAt(3, 0), kBlue);
}

TEST(Bitmaps, LoadByResourceName) {
  const Bitmap space = Bitmap::Load("space");
  EXPECT_EQ(space.Width(), 320);
  EXPECT_EQ(space.Height(), 240);
  const Bitmap alert = Bitmap::Load("RedAlert");
  EXPECT_EQ(alert.Width(), 120);
  EXPECT_EQ(alert.Height(), 20);
  EXPECT_TRUE(Bitmap::Load("nothing").IsNull());
}

}  // namespace
}  // namespace quivane::platform
