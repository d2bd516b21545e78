#include "view/frame_timing.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// The paint rate is 1000 over the mean of the last seven durations in hundredths, capped at 100.
TEST(FrameTiming, PaintRateFromTheLastSevenPaints) {
  struct Case {
    int startSecond, startHundredth, endSecond, endHundredth;
    int rateAfterSeven;
  };
  for (const Case& c : {Case{10, 0, 10, 0, 100}, Case{10, 0, 10, 10, 100}, Case{10, 0, 10, 20, 50},
                        Case{59, 90, 0, 10, 50}, Case{3, 50, 4, 50, 10}}) {
    FrameTiming timing;
    int rate = 0;
    for (int i = 0; i < 7; ++i) {
      timing.Start(c.startSecond, c.startHundredth);
      rate = timing.End(c.endSecond, c.endHundredth);
    }
    EXPECT_EQ(rate, c.rateAfterSeven) << c.startSecond << "." << c.startHundredth;
    EXPECT_EQ(timing.FrameSlot, 0);
  }
}

TEST(FrameTiming, StartsFromTenAndMovesWithEachPaint) {
  FrameTiming timing;
  timing.Start(0, 0);
  // Six old entries of 100 and one of 0: mean 600 / 7, rate 1000 / 85.7.
  EXPECT_EQ(timing.End(0, 0), 11);
  EXPECT_EQ(timing.FrameSlot, 1);
}

}  // namespace
}  // namespace quivane
