#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// At ratio 2 every logical pixel is a block of 2 x 2 device pixels.
TEST(Bitmaps, AtARatioHaveLogicalSizesOverDevicePixels) {
  HeadlessHost host;
  Bitmap two(30, 20, 2);
  EXPECT_EQ(two.Width(), 30);
  EXPECT_EQ(two.Height(), 20);
  EXPECT_EQ(two.Ratio(), 2);
  EXPECT_EQ(two.Stride(), 60 * 4);
  two.Resize(7, 5);  // keeps its ratio
  EXPECT_EQ(two.Ratio(), 2);
  EXPECT_EQ(two.Stride(), 14 * 4);
  EXPECT_EQ(two.PixelAt(13, 9), kWhite);
  // Pixels compare by device pixels: a ratio-1 picture of the same device size is the same.
  Bitmap one(14, 10);
  EXPECT_TRUE(two.SamePixels(one));
  EXPECT_FALSE(two.SamePixels(Bitmap(7, 5)));
  two.Resize(7, 5, 1);
  EXPECT_EQ(two.Ratio(), 1);
  EXPECT_EQ(two.Stride(), 7 * 4);
}

// Whether the device pixels of `two` are those of `one`, each a 2 x 2 block; the first that is
// not, otherwise an empty string.
std::string FirstUndoubled(const Bitmap& one, const Bitmap& two) {
  if (two.Ratio() != 2 || two.Width() != one.Width() || two.Height() != one.Height())
    return "sizes";
  for (int y = 0; y < 2 * one.Height(); ++y)
    for (int x = 0; x < 2 * one.Width(); ++x)
      if (two.PixelAt(x, y) != one.PixelAt(x / 2, y / 2))
        return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// 2 x 2 blocks of device pixels not all of one colour: detail finer than a logical pixel.
int MixedBlocks(const Bitmap& two) {
  int mixed = 0;
  for (int y = 0; y < two.Height(); ++y)
    for (int x = 0; x < two.Width(); ++x) {
      const Colour c = two.PixelAt(2 * x, 2 * y);
      mixed += two.PixelAt(2 * x + 1, 2 * y) != c || two.PixelAt(2 * x, 2 * y + 1) != c ||
               two.PixelAt(2 * x + 1, 2 * y + 1) != c;
    }
  return mixed;
}

std::set<unsigned> ColoursOf(const Bitmap& b) {
  std::set<unsigned> colours;
  for (int y = 0; y < b.Height() * b.Ratio(); ++y)
    for (int x = 0; x < b.Width() * b.Ratio(); ++x) colours.insert(b.PixelAt(x, y).value);
  return colours;
}

// Whatever lies along the logical pixels' edges comes out at ratio 2 as the picture at ratio 1
// with each pixel doubled: the pen is one logical pixel wide and its ends and corners are where
// they are at 1, fills and copies take whole blocks, a ratio-1 source is stretched and one at
// the target's ratio copied pixel for pixel, and the clip and the children's parts are kept.
TEST_F(Graphics, AtRatioTwoStraightDrawingDoublesEveryPixel) {
  Bitmap oneX(4, 2), twoX(4, 2, 2);
  for (Bitmap* source : {&oneX, &twoX}) {
    DeviceContext dc(*source);
    dc.FillRect({2, 0, 4, 2}, {kRed});
    dc.FillRect({0, 1, 1, 2}, {kBlue});
  }
  const auto draw = [&](Bitmap& target) {
    const Rect excluded[] = {{4, 4, 8, 8}};
    DeviceContext dc(target, {0, 0, 36, 38}, excluded);
    dc.SelectPen({kRed});
    dc.SelectBrush({kBlue});
    dc.Rectangle({2, 2, 15, 11});
    dc.Rectangle({16, 2, 18, 4});
    dc.FillRect({20, 2, 27, 5}, {kRed});
    dc.SelectPen({Colour::Rgb(0, 0, 0)});
    dc.MoveTo({1, 14});
    dc.LineTo({30, 14});
    dc.LineTo({30, 39});  // past the clip
    dc.MoveTo({33, 20});
    dc.LineTo({33, 12});
    dc.LineTo({20, 12});
    const Point square[] = {{2, 16}, {9, 16}, {9, 22}, {2, 22}};
    dc.FillPolygon(square, {kRed});
    dc.Copy(5, 25, 4, 2, oneX, 0, 0);
    dc.Copy(12, 25, 3, 2, twoX, 1, 0);
    dc.StretchCopy({18, 25, 30, 31}, oneX, {0, 0, 4, 2});
    dc.StretchCopy({2, 30, 8, 36}, twoX, {1, 0, 3, 2});
  };
  Bitmap one(40, 40), two(40, 40, 2);
  draw(one);
  draw(two);
  EXPECT_EQ(FirstUndoubled(one, two), "");
}

// Slanted edges, outlines and text are drawn at the device's resolution, not as blocks; still
// without antialiasing, and near where they are at ratio 1.
TEST_F(Graphics, AtRatioTwoSlantsAndTextHaveDevicePixels) {
  const auto draw = [](Bitmap& target) {
    DeviceContext dc(target);
    const Point star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    dc.FillPolygon(star, {kBlue});
    dc.SelectPen({kRed});
    dc.MoveTo({1, 1});
    dc.LineTo({38, 27});
    return dc.TextOut({0, 30}, "PAUSE");
  };
  Bitmap one(40, 40), two(40, 40, 2);
  const Rect textAtOne = draw(one);
  const Rect textAtTwo = draw(two);
  EXPECT_EQ(ColoursOf(two), (std::set<unsigned>{kWhite.value, kRed.value, kBlue.value,
                                                Colour::Rgb(0, 0, 0).value}));
  EXPECT_GT(MixedBlocks(two), 40);
  // Each logical pixel's block holds the colour it has at ratio 1 almost everywhere.
  int agreeing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const Colour c = one.PixelAt(x, y);
      agreeing += two.PixelAt(2 * x, 2 * y) == c || two.PixelAt(2 * x + 1, 2 * y) == c ||
                  two.PixelAt(2 * x, 2 * y + 1) == c || two.PixelAt(2 * x + 1, 2 * y + 1) == c;
    }
  EXPECT_GT(agreeing, 40 * 40 * 95 / 100);
  EXPECT_EQ(textAtTwo.left, textAtOne.left);
  EXPECT_EQ(textAtTwo.top, textAtOne.top);
  EXPECT_NEAR(textAtTwo.right, textAtOne.right, 2);
  EXPECT_NEAR(textAtTwo.bottom, textAtOne.bottom, 2);
}

// A pressed look shown at ratio 2 shrinks by device pixels: a 12 x 12 button is 24 x 24 device
// pixels, its border one device pixel wide all round; at 20 x 20 it grows and is the stretch.
TEST_F(Graphics, AtRatioTwoAShrinkGoesByDevicePixels) {
  const Bitmap button = BorderedButton();
  const Colour black = Colour::Rgb(0, 0, 0);
  const Bitmap shrunk = ShrunkKeepingBlack(button, 12, 12, 2);
  ASSERT_EQ(shrunk.Ratio(), 2);
  ASSERT_EQ(shrunk.Width(), 12);
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(shrunk.PixelAt(i, 0), black) << i;
    EXPECT_EQ(shrunk.PixelAt(23, i), black) << i;
  }
  EXPECT_EQ(shrunk.PixelAt(1, 12), kRed);
  Bitmap grown(20, 20, 2);
  {
    DeviceContext dc(grown);
    dc.StretchCopy({0, 0, 20, 20}, button, {0, 0, 32, 32});
  }
  EXPECT_TRUE(ShrunkKeepingBlack(button, 20, 20, 2).SamePixels(grown));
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

// Pictures whose rows a stretch repeats: every pixel a colour of its own, so that no two rows
// are alike; and rows alike but for their last pixel, so that a comparison of rows that stops
// short of the end merges them.
Bitmap Speckled(int width, int height) {
  Bitmap b(width, height);
  std::uint32_t seed = 12345;
  DeviceContext dc(b);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      dc.FillRect({x, y, x + 1, y + 1}, {Colour{seed >> 8 & 0xFFFFFF}});
    }
  return b;
}
Bitmap AlikeButTheLastPixel(int width, int height) {
  Bitmap b(width, height);
  DeviceContext dc(b);
  dc.FillRect({0, 0, width, height}, {kBlue});
  for (int y = 0; y < height; y += 2) dc.FillRect({width - 1, y, width, y + 1}, {kRed});
  return b;
}

Bitmap FullStretch(const Bitmap& source, int width, int height, int ratio) {
  Bitmap out(width, height, ratio);
  DeviceContext dc(out);
  dc.StretchCopy({0, 0, width, height}, source, {0, 0, source.Width(), source.Height()});
  return out;
}

// The device pixels a copy of the whole of `rows` puts on a picture of its size.
Bitmap Shown(const StretchedRows& rows) {
  Bitmap out(rows.Width(), rows.Height(), rows.Ratio());
  out.Fill(Colour::Rgb(255, 0, 255));
  DeviceContext dc(out);
  dc.Copy(0, 0, rows.Width(), rows.Height(), rows, 0, 0);
  return out;
}

// The first device pixel where the stretched rows differ from `expected`, as text; empty if
// none does.
std::string FirstDifference(const StretchedRows& rows, const Bitmap& expected) {
  if (rows.Width() != expected.Width() || rows.Height() != expected.Height() ||
      rows.Ratio() != expected.Ratio())
    return "sizes";
  const Bitmap shown = Shown(rows);
  for (int y = 0; y < expected.Height() * expected.Ratio(); ++y)
    for (int x = 0; x < expected.Width() * expected.Ratio(); ++x)
      if (shown.PixelAt(x, y) != expected.PixelAt(x, y) ||
          rows.PixelAt(x, y) != expected.PixelAt(x, y))
        return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// Runs of equal device rows in a picture.
std::int64_t RowRuns(const Bitmap& b) {
  std::int64_t runs = 0;
  const int width = b.Width() * b.Ratio();
  for (int y = 0; y < b.Height() * b.Ratio(); ++y) {
    bool same = y > 0;
    for (int x = 0; same && x < width; ++x) same = b.PixelAt(x, y) == b.PixelAt(x, y - 1);
    runs += !same;
  }
  return runs;
}

// Kept once per run of equal rows, the picture is still the whole stretched copy, pixel for
// pixel, at any size: shrunk, barely grown, grown many times, wider or narrower than the source,
// and at ratio 2.
TEST(StretchedRows, AreTheWholeStretchedCopy) {
  HeadlessHost host;
  const std::vector<std::pair<const char*, Bitmap>> sources = [] {
    std::vector<std::pair<const char*, Bitmap>> s;
    s.emplace_back("space", Bitmap::Load("space"));
    s.emplace_back("speckled", Speckled(37, 23));
    s.emplace_back("alike rows", AlikeButTheLastPixel(9, 12));
    return s;
  }();
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{1, 1},     {3, 2},     {7, 5},      {36, 22},   {100, 60}, {320, 240},
                        {321, 241}, {641, 479}, {1000, 300}, {200, 700}, {5, 1500}, {1917, 1079}};
  for (const auto& [name, source] : sources) {
    ASSERT_FALSE(source.IsNull()) << name;
    for (const Size size : sizes)
      for (const int ratio : {1, 2}) {
        SCOPED_TRACE(std::string(name) + " to " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " at ratio " + std::to_string(ratio));
        const StretchedRows rows(source, size.width, size.height, ratio);
        EXPECT_EQ(FirstDifference(rows, FullStretch(source, size.width, size.height, ratio)), "");
      }
  }
}

// What the rows cost is one device row for each run of equal rows in the stretched copy, and
// nothing once they are gone, wherever they were moved.
TEST(StretchedRows, CostOneRowPerRunOfEqualRows) {
  HeadlessHost host;
  const Bitmap space = Bitmap::Load("space");
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    const std::int64_t runs = RowRuns(FullStretch(space, 900, 700, ratio));
    const std::int64_t before = CurrentPictureCosts().bytesHeld;
    {
      StretchedRows rows(space, 900, 700, ratio);
      EXPECT_EQ(CurrentPictureCosts().bytesHeld - before, 4 * 900 * ratio * runs);
      StretchedRows moved(std::move(rows));
      StretchedRows assigned(space, 10, 10, ratio);
      assigned = std::move(moved);
      EXPECT_EQ(CurrentPictureCosts().bytesHeld - before, 4 * 900 * ratio * runs);
      EXPECT_EQ(FirstDifference(assigned, FullStretch(space, 900, 700, ratio)), "");
    }
    EXPECT_EQ(CurrentPictureCosts().bytesHeld, before);
    EXPECT_TRUE(StretchedRows(Bitmap(), 10, 10).IsNull());
    EXPECT_TRUE(StretchedRows(space, 0, 10).IsNull());
  }
}

// A copy of part of the rows lands where a copy of the same part of the whole stretched copy
// does: inside the clip, outside the children's parts, cut at the picture's edges, from
// another place, and stretched when the target has another ratio.
TEST(StretchedRows, CopyLikeTheWholePicture) {
  HeadlessHost host;
  const Bitmap source = Speckled(29, 17);
  struct Case {
    const char* name;
    int rowsRatio, targetRatio;
    Rect clip;
    std::vector<Rect> excluded;
    Rect area;
    Point from;
  };
  const Rect all{0, 0, 90, 70};
  const std::vector<Case> cases{
      {"all of it", 1, 1, all, {}, all, {0, 0}},
      {"a block", 1, 1, all, {}, {13, 7, 51, 40}, {13, 7}},
      {"a block at ratio 2", 2, 2, all, {}, {13, 7, 51, 40}, {13, 7}},
      {"from elsewhere", 2, 2, all, {}, {5, 9, 30, 33}, {44, 20}},
      {"over the edges", 1, 1, all, {}, {-7, -3, 120, 90}, {-7, -3}},
      {"from over the edges", 2, 2, all, {}, {0, 0, 40, 40}, {70, 50}},
      {"inside the clip", 2, 2, {20, 10, 60, 50}, {}, all, {0, 0}},
      {"around two children", 1, 1, all, {{10, 10, 30, 20}, {25, 15, 50, 60}}, all, {0, 0}},
      {"around a child at ratio 2",
       2,
       2,
       {5, 5, 80, 65},
       {{0, 30, 40, 40}},
       {3, 3, 70, 60},
       {3, 3}},
      {"stretched to ratio 2", 1, 2, all, {{10, 10, 30, 20}}, {13, 7, 51, 40}, {13, 7}},
      {"shrunk to ratio 1", 2, 1, all, {}, {13, 7, 51, 40}, {13, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StretchedRows rows(source, all.right, all.bottom, c.rowsRatio);
    const Bitmap whole = FullStretch(source, all.right, all.bottom, c.rowsRatio);
    Bitmap expected(all.right, all.bottom, c.targetRatio),
        got(all.right, all.bottom, c.targetRatio);
    for (auto [target, copy] : {std::pair<Bitmap*, std::function<void(DeviceContext&)>>{
                                    &expected,
                                    [&](DeviceContext& dc) {
                                      dc.Copy(c.area.left, c.area.top, c.area.Width(),
                                              c.area.Height(), whole, c.from.x, c.from.y);
                                    }},
                                {&got, [&](DeviceContext& dc) {
                                   dc.Copy(c.area.left, c.area.top, c.area.Width(), c.area.Height(),
                                           rows, c.from.x, c.from.y);
                                 }}}) {
      target->Fill(Colour::Rgb(255, 0, 255));
      DeviceContext dc(*target, c.clip, c.excluded);
      copy(dc);
    }
    EXPECT_TRUE(got.SamePixels(expected));
  }
}

// Narrowed to an area, a context at ratio 1 draws there the very pixels it draws without the
// narrowing, slanted one-pixel lines cut at the area's edges too, and nothing elsewhere; widened
// again, it draws inside its own clip, still around the children.
TEST(NarrowedContext, DrawsTheWholePicturesPixelsInsideTheArea) {
  HeadlessHost host;
  const Colour kPoison = Colour::Rgb(255, 0, 255);
  struct Case {
    const char* name;
    Rect clip;
    std::vector<Rect> excluded;
    Rect area;
  };
  const Rect all{0, 0, 80, 60};
  const std::vector<Case> cases{
      {"a block", all, {}, {17, 9, 51, 38}},
      {"a thin strip", all, {}, {0, 22, 80, 25}},
      {"over the edges", all, {}, {-10, 30, 45, 90}},
      {"inside the context's clip", {5, 5, 70, 50}, {}, {0, 0, 40, 30}},
      {"around a child", all, {{20, 15, 35, 30}}, {10, 10, 60, 45}},
  };
  const auto draw = [&](DeviceContext& dc) {
    dc.SelectPen({Colour::Rgb(0, 0, 0)});
    const std::vector<Point> polygon{{3, 4}, {71, 13}, {52, 57}, {9, 41}};
    dc.FillPolygon(polygon, {kRed});
    dc.FillPolygon(std::vector<Point>{{30, -5}, {90, 20}, {40, 33}}, {kBlue});
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      dc.MoveTo(polygon[i]);
      dc.LineTo(polygon[(i + 1) % polygon.size()]);
    }
    for (int k = 0; k < 12; ++k) {
      dc.MoveTo({-4 + 7 * k, 61});
      dc.LineTo({83 - 5 * k, -2 + 3 * k});
    }
  };
  const auto inside = [](const Rect& r, int x, int y) {
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap whole(all.right, all.bottom), narrowed(all.right, all.bottom),
        widened(all.right, all.bottom);
    for (Bitmap* b : {&whole, &narrowed, &widened}) b->Fill(kPoison);
    {
      DeviceContext dc(whole, c.clip, c.excluded);
      draw(dc);
    }
    {
      DeviceContext dc(narrowed, c.clip, c.excluded);
      dc.NarrowTo(c.area);
      draw(dc);
    }
    {
      DeviceContext dc(widened, c.clip, c.excluded);
      dc.NarrowTo(c.area);
      dc.Widen();
      draw(dc);
    }
    EXPECT_TRUE(widened.SamePixels(whole));
    int wrong = 0, drawnInside = 0;
    for (int y = 0; y < all.bottom; ++y)
      for (int x = 0; x < all.right; ++x) {
        const bool open = inside(c.area, x, y) && inside(c.clip, x, y) &&
                          std::none_of(c.excluded.begin(), c.excluded.end(),
                                       [&](const Rect& r) { return inside(r, x, y); });
        const Colour want = open ? whole.PixelAt(x, y) : kPoison;
        wrong += narrowed.PixelAt(x, y) != want;
        drawnInside += open && want != kPoison;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(drawnInside, 0) << "the drawing reaches the area";
  }
}

// Into pixels the window system lends, the rows land in its memory, row by row at its stride,
// and nothing past each row's end is touched.
TEST(StretchedRows, CopyIntoLentPixelsAtTheirStride) {
  HeadlessHost host;
  const Bitmap source = Speckled(11, 7);
  const StretchedRows rows(source, 30, 20, 2);
  const Bitmap expected = FullStretch(source, 30, 20, 2);
  constexpr int kStrideInPixels = 64;
  constexpr std::uint32_t kPadding = 0x12345678;
  std::vector<std::uint32_t> memory(kStrideInPixels * 40, kPadding);
  Bitmap lent =
      Bitmap::Over(reinterpret_cast<unsigned char*>(memory.data()), 30, 20, kStrideInPixels * 4, 2);
  {
    DeviceContext dc(lent);
    dc.Copy(0, 0, 30, 20, rows, 0, 0);
  }
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < kStrideInPixels; ++x) {
      const std::uint32_t p = memory[static_cast<std::size_t>(y * kStrideInPixels + x)];
      if (x < 60)
        ASSERT_EQ(p & 0xFFFFFF, expected.PixelAt(x, y).Red() << 16 |
                                    expected.PixelAt(x, y).Green() << 8 |
                                    expected.PixelAt(x, y).Blue())
            << x << "," << y;
      else
        ASSERT_EQ(p, kPadding) << x << "," << y;
    }
}

}  // namespace
}  // namespace quivane::platform
