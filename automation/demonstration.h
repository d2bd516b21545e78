#pragma once

// The demonstration: an endless show of patterns, one move text per step.

#include <string_view>

#include "automation/step_context.h"

namespace quivane {

constexpr int kDemoStepTotal = 36;
constexpr int kDemoCycleEnd = 36;
constexpr int kNoDemoStep = -1;

inline constexpr std::string_view kDemoCycleText = "cf,cf,cf,cf";

struct DemoStepEntry {
  std::string_view text;  // empty for step 35, which only moves on
  int next = kNoDemoStep;
};

// Step k of the show, 0-35, or nullptr for a step that does not occur.
const DemoStepEntry* FindDemoStep(int step);

// Enters automatic mode at step 0; the caller resets the cube first and invalidates the view.
void BeginDemo(GameState& game);

// One step of the show for step StepNo; none once the show has ended.
void DemoStep(const StepContext& step);

}  // namespace quivane
