// The view composes its picture in the window's own surface: a new picture of it is not made
// white first, its paint covers every pixel of it whatever its memory held, and beside it the
// view keeps only the stretched starfield, each of its distinct rows once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/headless_program.h"

namespace quivane {
namespace {

using namespace platform;
using testing::HeadlessProgram;

constexpr Colour kLeftover = Colour::Rgb(255, 0, 255);

std::optional<Point> FirstPixelOf(const Bitmap& picture, Colour colour) {
  const int width = picture.Width() * picture.Ratio(), height = picture.Height() * picture.Ratio();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (picture.PixelAt(x, y) == colour) return Point{x, y};
  return std::nullopt;
}

struct Scene {
  const char* name;
  std::string settings;
  std::function<void(HeadlessProgram&)> reach;
};

// Each scene ends in a paint on a picture that keeps nothing of the last one, or in one that
// puts back only part of it; the picture is the one a program that never had leftovers shows.
TEST(ViewSurface, EveryPaintCoversWhatANewPictureHeld) {
  const std::vector<Scene> scenes{
      {"the first paint", "", [](HeadlessProgram&) {}},
      {"a larger window", "",
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 900, 700});
       }},
      {"a smaller window", "",
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 300, 200});
       }},
      {"on white", "[QUIVANE]\nback=0\n",
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 800, 500});
       }},
      {"a turn after a resize", "",
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 700, 600});
         p.Run();
         p.Shuffle(5);
         p.Key('e');
       }},
      {"an erase after a turn", "",
       [](HeadlessProgram& p) {
         p.Shuffle(7);
         p.View().Invalidate(true);
       }},
  };
  for (const int ratio : {1, 2}) {
    for (const Scene& scene : scenes) {
      SCOPED_TRACE(std::string(scene.name) + " at ratio " + std::to_string(ratio));
      HeadlessProgram leftovers(scene.settings, [ratio](HeadlessHost& h) {
        h.pixelRatio = ratio;
        h.leftoverColour = kLeftover;
      });
      HeadlessProgram clean(scene.settings, [ratio](HeadlessHost& h) { h.pixelRatio = ratio; });
      for (HeadlessProgram* p : {&leftovers, &clean}) {
        scene.reach(*p);
        p->Run();
      }
      const std::optional<Point> left = FirstPixelOf(leftovers.View().Surface(), kLeftover);
      EXPECT_FALSE(left.has_value()) << "left at " << left->x << "," << left->y;
      EXPECT_TRUE(leftovers.View().Surface().SamePixels(clean.View().Surface()));
    }
  }
}

// Runs of equal device rows in the starfield stretched whole to width x height at `ratio`.
std::int64_t StarfieldRowRuns(int width, int height, int ratio) {
  const Bitmap space = Bitmap::Load("space");
  Bitmap stretched(width, height, ratio);
  {
    DeviceContext dc(stretched);
    dc.StretchCopy({0, 0, width, height}, space, {0, 0, space.Width(), space.Height()});
  }
  std::int64_t runs = 0;
  for (int y = 0; y < height * ratio; ++y) {
    bool same = y > 0;
    for (int x = 0; same && x < width * ratio; ++x)
      same = stretched.PixelAt(x, y) == stretched.PixelAt(x, y - 1);
    runs += !same;
  }
  return runs;
}

// Growing the view costs its surface at the new size and its starfield at one device row for
// each run of equal rows of the stretched picture, and no white fill of either: the paint that
// follows covers both.
TEST(ViewSurface, ANewSizeCostsTwoPicturesAndNoFill) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    HeadlessProgram p({}, [ratio](HeadlessHost& h) { h.pixelRatio = ratio; });
    const Rect before = p.View().Bounds();
    const std::int64_t starfieldBefore =
        4 * before.Width() * ratio * StarfieldRowRuns(before.Width(), before.Height(), ratio);
    const std::int64_t starfieldAfter = 4 * 600 * ratio * StarfieldRowRuns(600, 400, ratio);
    const PictureCosts was = CurrentPictureCosts();
    p.View().MoveWindow({before.left, before.top, before.left + 600, before.top + 400});
    p.Run();
    const PictureCosts now = CurrentPictureCosts();
    const std::int64_t grown =
        (600 * 400 - static_cast<std::int64_t>(before.Width()) * before.Height()) * ratio * ratio;
    EXPECT_EQ(now.bytesHeld - was.bytesHeld, 4 * grown + starfieldAfter - starfieldBefore);
    EXPECT_EQ(now.pixelsFilled - was.pixelsFilled, 0);
  }
}

// What the window system shows stays the view's picture through every kind of paint, though a
// paint that puts back only part of the picture shows only that part again.
TEST(ViewSurface, WhatIsShownIsThePictureThoughOnlyChangesAreShownAgain) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    HeadlessProgram p({}, [ratio](HeadlessHost& h) {
      h.pixelRatio = ratio;
      h.keepScreens = true;
    });
    const auto shown = [&p] { return p.host.screens[&p.View()].SamePixels(p.View().Surface()); };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"start", [] {}},
        {"shuffle", [&p] { p.Shuffle(3); }},
        {"turn", [&p] { p.Key('q'); }},
        {"near", [&p] { p.ViewFrom(4500); }},
        {"far", [&p] { p.ViewFrom(12000); }},
        {"resize",
         [&p] {
           p.app->Frame().MoveWindow({0, 0, 800, 640});
         }},
        {"erase", [&p] { p.View().Invalidate(true); }},
        {"pause", [&p] { p.Key('p'); }},
        {"resume", [&p] { p.Key('p'); }},
    };
    for (const auto& [name, step] : steps) {
      step();
      p.Run();
      EXPECT_TRUE(shown()) << "after " << name;
    }

    // A still repaint of the cube shows its part again, and not the far corner's starfield.
    constexpr Colour kStale = Colour::Rgb(255, 0, 255);
    p.host.screens[&p.View()].Fill(kStale);
    p.View().Invalidate(false);
    p.Run();
    const Bitmap& screen = p.host.screens[&p.View()];
    const Point centre{screen.Width() * ratio / 2, screen.Height() * ratio / 2};
    EXPECT_EQ(screen.PixelAt(centre.x, centre.y), p.View().Surface().PixelAt(centre.x, centre.y));
    EXPECT_EQ(screen.PixelAt(screen.Width() * ratio - 1, screen.Height() * ratio - 1), kStale);
  }
}

// Pumps until the view has shown one more picture; false when the pump ran dry first.
bool PaintOnce(HeadlessProgram& p) {
  const int before = p.ViewPaints();
  while (p.ViewPaints() == before)
    if (!p.app->PumpStep()) return false;
  return true;
}

struct TurnScene {
  const char* name;
  int ratio;
  std::function<void(HeadlessProgram&)> setUp;
  const char* keys;  // the turns played, one after the other
  // Done to both programs before each picture of a turn, given how many that turn has shown.
  std::function<void(HeadlessProgram&, int)> during = [](HeadlessProgram&, int) {};
};

// A paint during a turn puts the background back only where the last picture's cube was; every
// picture of the turn is the one a paint that puts all of it back composes, at every degree of
// the turn, whatever the view's size, distance, ratio and hidden colours.
TEST(ViewSurface, EachPictureOfATurnIsTheOneAWholeRestoreComposes) {
  const std::vector<TurnScene> scenes{
      {"turns of a face, a middle layer and the whole cube", 1, [](HeadlessProgram&) {}, "qwz"},
      {"a wide window", 1,
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 1100, 500});
       },
       "sx"},
      {"a tall window at ratio 2", 2,
       [](HeadlessProgram& p) {
         p.app->Frame().MoveWindow({0, 0, 360, 700});
       },
       "ad"},
      {"the viewer near", 1, [](HeadlessProgram& p) { p.ViewFrom(2000); }, "ec"},
      {"the viewer far", 2, [](HeadlessProgram& p) { p.ViewFrom(30000); }, "f"},
      {"colours hidden", 1,
       [](HeadlessProgram& p) {
         p.ShowOnly({true, false, true, false, true, true});
       },
       "rv"},
      {"the viewer moving in a turn, the alert coming and going", 1, [](HeadlessProgram&) {}, "qa",
       [](HeadlessProgram& p, int picture) {
         if (picture == 20) p.ViewFrom(4000);
         if (picture == 50) p.ViewFrom(9000);
       }},
      {"the filter changing in a turn", 1, [](HeadlessProgram&) {}, "wd",
       [](HeadlessProgram& p, int picture) {
         if (picture == 30) p.ShowOnly({false, true, true, true, true, false});
         if (picture == 60) p.Ask(request::ToggleFilterColour{1});
         if (picture == 80) p.Ask(request::ToggleFilter{});
       }},
      {"a resize in a turn, at ratio 2", 2, [](HeadlessProgram&) {}, "e",
       [](HeadlessProgram& p, int picture) {
         if (picture == 40) p.app->Frame().MoveWindow({0, 0, 520, 430});
       }},
      {"a pause in a turn", 1, [](HeadlessProgram&) {}, "s",
       [](HeadlessProgram& p, int picture) {
         if (picture == 30 || picture == 31) p.Key('p');
       }},
  };
  for (const TurnScene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    const auto make = [&scene] {
      return std::make_unique<HeadlessProgram>(
          "[QUIVANE]\npit=0\n", [&scene](HeadlessHost& h) { h.pixelRatio = scene.ratio; });
    };
    const auto partial = make(), whole = make();
    for (HeadlessProgram* p : {partial.get(), whole.get()}) {
      scene.setUp(*p);
      p->Shuffle(23);
      p->Run();
    }
    int pictures = 0, differing = 0;
    for (const char* key = scene.keys; *key != '\0'; ++key) {
      partial->Key(*key);
      whole->Key(*key);
      int turnPictures = 0;
      do {
        scene.during(*partial, turnPictures);
        scene.during(*whole, turnPictures);
        ++turnPictures;
        whole->View().Invalidate(true);
        ASSERT_TRUE(PaintOnce(*partial));
        ASSERT_TRUE(PaintOnce(*whole));
        ASSERT_EQ(partial->State().Turn.TicksLeft, whole->State().Turn.TicksLeft);
        ++pictures;
        differing += !partial->View().Surface().SamePixels(whole->View().Surface());
      } while (partial->State().Turn.TicksLeft > 0);
    }
    EXPECT_EQ(differing, 0) << "of " << pictures << " pictures";
    EXPECT_GE(pictures, 90) << "a turn is drawn at every degree";
  }
}

// A turn of one layer keeps one more window-sized picture at most, and only while it goes on;
// a turn of the whole cube keeps none.
TEST(ViewSurface, ATurnKeepsAtMostOneMorePictureUntilItEnds) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    HeadlessProgram p("[QUIVANE]\npit=0\n", [ratio](HeadlessHost& h) { h.pixelRatio = ratio; });
    p.Shuffle(7);
    p.Run();
    const Rect view = p.View().ClientRect();
    const std::int64_t picture = std::int64_t{4} * view.right * view.bottom * ratio * ratio;
    const std::int64_t still = CurrentPictureCosts().bytesHeld;
    for (const auto& [key, kept] : {std::pair{'q', true}, {'z', false}}) {
      SCOPED_TRACE(key);
      p.Key(key);
      std::int64_t most = still;
      do {
        ASSERT_TRUE(PaintOnce(p));
        most = std::max(most, CurrentPictureCosts().bytesHeld);
      } while (p.State().Turn.TicksLeft > 0);
      EXPECT_EQ(most - still, kept ? picture : 0);
      EXPECT_EQ(CurrentPictureCosts().bytesHeld, still);
    }
  }
}

}  // namespace
}  // namespace quivane
