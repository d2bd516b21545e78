#pragma once

// How fast the cube view paints, from the coarse time of day: the mean of the last seven paint
// durations (in hundredths) turned into paints per second, capped at 100.

#include <array>

namespace quivane {

struct FrameTiming {
  std::array<int, 7> FrameTimes{100, 100, 100, 100, 100, 100, 100};
  int FrameSlot = 0;
  float FrameMean = 700.0f;
  int StartSeconds = 0;
  int StartHundredths = 0;

  void Start(int seconds, int hundredths) {
    StartSeconds = seconds;
    StartHundredths = hundredths;
  }

  // Records the paint that ends now and returns the new paint rate, 0-100.
  int End(int seconds, int hundredths) {
    int elapsed = seconds - StartSeconds;
    if (elapsed < 0) elapsed += 60;
    FrameTimes[FrameSlot] = elapsed * 100 + hundredths - StartHundredths;
    FrameSlot = FrameSlot == 6 ? 0 : FrameSlot + 1;
    int sum = 0;
    for (int t : FrameTimes) sum += t;
    // In double: with a float 1/7, seven paints of 100 would come to 9, not the 10 the meter
    // starts from.
    FrameMean = static_cast<float>(static_cast<double>(sum) * (1.0 / 7.0));
    if (FrameMean < 1.0f) FrameMean = 1.0f;
    FrameMean = static_cast<float>(1000.0 / FrameMean);
    if (FrameMean > 100.0f) FrameMean = 100.0f;
    return static_cast<int>(FrameMean);
  }
};

}  // namespace quivane
