#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "model/cube_tables.h"
#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

// Where a world point lands in the view: both view rotations (3.14 for pi) and the truncating
// projection, worked out here on their own.
Point Project(float x, float y, float z, int w, int h, int distance = 12000) {
  const auto rad = [](int deg) { return static_cast<float>(deg * (1.0 / 180.0) * 3.14); };
  const float s1 = std::sin(rad(40)), c1 = std::cos(rad(40));
  const float s2 = std::sin(rad(-30)), c2 = std::cos(rad(-30));
  const float x1 = s1 * z + c1 * x, z1 = c1 * z - s1 * x;
  const float y2 = s2 * z1 + c2 * y, z2 = c2 * z1 - s2 * y;
  const float scaleX = static_cast<float>(w * 7 * 7 / 10), scaleY = static_cast<float>(h * 7);
  const float d = static_cast<float>(distance) + z2;
  return {static_cast<int>(scaleX * x1 / d) + w / 2, static_cast<int>(scaleY * y2 / d) + h / 2};
}

// The centre of sticker k of a visible face (0 front, 1 right, 4 top).
Point StickerCentre(int face, int k, int w, int h) {
  const float col = -200.0f + 200.0f * static_cast<float>(k % 3);
  const float row = -200.0f + 200.0f * static_cast<float>(k / 3);
  switch (face) {
    case 0:
      return Project(col, row, -300, w, h);
    case 1:
      return Project(300, row, col, w, h);
    default:
      return Project(col, -300, -row, w, h);
  }
}

Colour FaceColour(int face) {
  const ColourTriple c = kDefaultFaceColours[face];
  return Colour::Rgb(c.r, c.g, c.b);
}

TEST(CubePicture, VisibleFacesShowTheirColoursAtTheirStickers) {
  HeadlessProgram p;
  const Rect client = p.View().ClientRect();
  ASSERT_EQ(client, (Rect{0, 0, 420, 315}));
  for (int face : {0, 1, 4})
    for (int k = 0; k < 9; ++k) {
      const Point c = StickerCentre(face, k, client.right, client.bottom);
      EXPECT_EQ(p.PixelAt(c.x, c.y), FaceColour(face)) << "face " << face << " sticker " << k;
    }
  // Around the cube lies the starfield: the corners are dark.
  const Colour corner = p.PixelAt(2, client.bottom - 3);
  EXPECT_LT(corner.Red() + corner.Green() + corner.Blue(), 3 * 200);
}

TEST(CubePicture, FollowsTheWindowSize) {
  HeadlessProgram p;
  p.app->Frame().MoveWindow({0, 0, 1000, 500});
  p.Run();
  const Rect client = p.View().ClientRect();
  ASSERT_EQ(client, (Rect{0, 0, 700, 350}));
  for (int face : {0, 1, 4}) {
    const Point c = StickerCentre(face, 4, client.right, client.bottom);
    EXPECT_EQ(p.PixelAt(c.x, c.y), FaceColour(face)) << "face " << face;
  }
  // Even a window with no area still gets surfaces to compose in, and paints.
  const int before = p.ViewPaints();
  p.View().MoveWindow({0, 0, 0, 0});
  p.Run();
  EXPECT_GT(p.ViewPaints(), before);
}

TEST(CubePicture, WhiteBackgroundWhenTheStarfieldIsOff) {
  HeadlessProgram p("[QUIVANE]\nback=0\n");
  EXPECT_EQ(p.PixelAt(2, 2), Colour::Rgb(255, 255, 255));
  EXPECT_EQ(p.PixelAt(400, 300), Colour::Rgb(255, 255, 255));
}

bool ShowsBanner(HeadlessProgram& p) {
  const Bitmap banner = Bitmap::Load("RedAlert");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x)
      if (p.PixelAt(x, y) != banner.PixelAt(x, y)) return false;
  return true;
}

TEST(CubePicture, AlertBannerFromDistance5000) {
  HeadlessProgram p;
  EXPECT_FALSE(ShowsBanner(p));
  p.ViewFrom(5001);
  p.Run();
  EXPECT_FALSE(ShowsBanner(p));
  p.ViewFrom(5000);
  p.Run();
  EXPECT_TRUE(ShowsBanner(p));
}

TEST(CubePicture, PauseIsWrittenOverTheBannerAndPausesThePaints) {
  HeadlessProgram p;
  p.ViewFrom(1000);
  p.View().PauseState = Pause::Requested;
  p.View().Invalidate(false);
  p.Run();
  EXPECT_EQ(p.View().PauseState, Pause::Paused);
  int black = 0, white = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 40; ++x) {
      const Colour c = p.PixelAt(x, y);
      black += c == Colour::Rgb(0, 0, 0);
      white += c == Colour::Rgb(255, 255, 255);
    }
  EXPECT_GT(black, 20) << "the letters";
  EXPECT_GT(white, 100) << "their opaque background";
  EXPECT_FALSE(ShowsBanner(p));
}

// Outline pixels: sample the midpoints of the edges between the front face's stickers.
int OutlinePixels(HeadlessProgram& p, Colour pen) {
  const Rect client = p.View().ClientRect();
  int found = 0;
  for (int k = 0; k < 9; ++k) {
    const float col = -200.0f + 200.0f * static_cast<float>(k % 3);
    const float row = -200.0f + 200.0f * static_cast<float>(k / 3);
    const Point m = Project(col + 100, row, -300, client.right, client.bottom);
    bool hit = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) hit = hit || p.PixelAt(m.x + dx, m.y + dy) == pen;
    found += hit;
  }
  return found;
}

TEST(CubePicture, HiddenColourLeavesFramesInThePenOfTheBackground) {
  struct Case {
    int back;
    bool hideFour;
    Colour pen;
  };
  for (const Case& c :
       {Case{1, false, Colour::Rgb(0, 0, 0)}, Case{0, false, Colour::Rgb(0, 0, 0)},
        Case{1, true, Colour::Rgb(255, 255, 255)}, Case{0, true, Colour::Rgb(0, 0, 0)}}) {
    HeadlessProgram p("[QUIVANE]\nback=" + std::to_string(c.back) + "\n");
    if (c.hideFour) {
      p.ShowOnly({true, true, true, true, false, true});
      p.Run();
    }
    EXPECT_EQ(OutlinePixels(p, c.pen), 9) << "back " << c.back << " hide " << c.hideFour;
    const Rect client = p.View().ClientRect();
    const Point top = StickerCentre(4, 4, client.right, client.bottom);
    EXPECT_EQ(p.PixelAt(top.x, top.y) == FaceColour(4), !c.hideFour)
        << "a hidden colour is an empty frame";
  }
}

std::vector<Colour> PixelsOf(const Bitmap& b) {
  std::vector<Colour> pixels;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) pixels.push_back(b.PixelAt(x, y));
  return pixels;
}

// A paint puts back only what the last picture changed; at each rest the picture must be the one
// a whole new composition gives (a resize forces one).
std::vector<Colour> Recomposed(HeadlessProgram& p) {
  const Rect bounds = p.View().Bounds();
  p.View().MoveWindow({bounds.left, bounds.top, bounds.right + 1, bounds.bottom});
  p.View().MoveWindow(bounds);
  p.Run();
  return PixelsOf(p.View().Surface());
}

TEST(CubePicture, EachPictureEqualsAWholeComposition) {
  HeadlessProgram p("[QUIVANE]\npit=3\n");
  const std::vector<std::function<void()>> steps = {
      [&] { p.Key('q'); },  // a layer turns through many pictures
      [&] { p.Key('z'); },  // the whole cube
      [&] {                 // near: the alert banner, then far again without it
        p.ViewFrom(4000);
        p.Run();
        p.ViewFrom(12000);
      },
      [&] {  // PAUSE, then the next picture without it
        p.Key('p');
        p.View().Invalidate(false);
        p.Run();
        int white = 0;  // the text's box, on the starfield
        for (int x = 0; x < 30; ++x) white += p.PixelAt(x, 1) == Colour::Rgb(255, 255, 255);
        EXPECT_GT(white, 20);
        p.Key('p');
        p.Key('w');
      },
      [&] {  // the background switched off
        p.app->Options.ShowBackground = 0;
        p.View().Invalidate(false);
      },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    p.Run();
    // The last picture of a turn shows the layer turned by the animation, not the committed cube.
    p.View().Invalidate(false);
    p.Run();
    const std::vector<Colour> shown = PixelsOf(p.View().Surface());
    EXPECT_TRUE(shown == Recomposed(p)) << "after step " << i;
  }
}

}  // namespace
}  // namespace quivane
