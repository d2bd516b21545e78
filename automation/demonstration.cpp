/*
 * Plays an endless show by walking a table whose entries name their successors. BeginDemo sets
 * step 0; each DemoStep queues an entry's text as the macro list, starts it and moves StepNo on,
 * while the DemoNext mark set by the queueing asks for another step once the list has played.
 * After the last entry a closing text is played and StepNo returns to 0, so the show goes on until
 * the shared automatic state is changed from outside.
 */
#include "automation/demonstration.h"

#include <array>

#include "automation/macro_runner.h"

namespace quivane {

namespace {

// Steps 16-21 are played three times over, as 23-28 and 29-34; 22 does not occur.
// clang-format off
constexpr std::array<DemoStepEntry, 36> kDemoTable{{
    {"1f,1f,7f,7f,1f,1f,7f,7f,1f,1f,7f,7f,7f", 1},  // 0
    {"1f,1f,7f,7f,1f,1f,7f,7f,1f,1f,7f,7f,7f,bf,bf", 2},  // 1
    {"1f,1f,7f,7f,1f,1f,7f,7f,1f,1f,7f,7f,7f", 3},  // 2
    {"1f,1f,7f,7f,1f,1f,7f,7f,1f,1f,7f,7f,7f,bf,bf", 4},  // 3
    {"cf,cf,cf,cf", 5},  // 4
    {"3f,3f,7r,7r,3f,3f,7r,7r,3f,3f,7r,7r,7r", 6},  // 5
    {"3f,3f,7r,7r,3f,3f,7r,7r,3f,3f,7r,7r,7r,br,br", 7},  // 6
    {"3f,3f,7r,7r,3f,3f,7r,7r,3f,3f,7r,7r,7r", 8},  // 7
    {"3f,3f,7r,7r,3f,3f,7r,7r,3f,3f,7r,7r,7r,br,br", 9},  // 8
    {"cr,cr,cr,cr", 10},  // 9
    {"2f,2f,5f,5f,8f,8f,cf,cf,cf,cf", 11},  // 10
    {"2f,2f,5f,5f,8f,8f,cf,cf,cf,cf", 12},  // 11
    {"1r,3f,4r,6f,3f,1r,6f,4r,1r,3f,4r,6f,cf,cf,cf,cf", 13},  // 12
    {"1r,3f,4r,6f,3f,1r,6f,4r,1r,3f,4r,6f,cf,cf,cf,cf", 14},  // 13
    {"2f,8f,2f,8f,2f,8f,2f,8f,cf,cf,cf,cf", 15},  // 14
    {"cf,2f,cr,2f,cr,2f,cr,2f,cr,cr", 16},  // 15
    {"4f,7f,4f,7f,4f,7f,4r,7r,4r,7r,4r,4r", 17},  // 16
    {"5f,cf,5f,cf,5f,cf,5f,cf,af,af,cf", 18},  // 17
    {"7r,4r,7r,4r,7r,4r,7f,4f,7f,4f,7f,7f", 19},  // 18
    {"1f,1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1f,1f,cf", 20},  // 19
    {"1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1r", 21},  // 20
    {"bf,bf,cf,cf,af,cf,cf,af", 23},  // 21
    {{}, kNoDemoStep},  // 22 does not occur
    {"4f,7f,4f,7f,4f,7f,4r,7r,4r,7r,4r,4r", 24},  // 23
    {"5f,cf,5f,cf,5f,cf,5f,cf,af,af,cf", 25},  // 24
    {"7r,4r,7r,4r,7r,4r,7f,4f,7f,4f,7f,7f", 26},  // 25
    {"1f,1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1f,1f,cf", 27},  // 26
    {"1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1r", 28},  // 27
    {"bf,bf,cf,cf,af,cf,cf,af", 29},  // 28
    {"4f,7f,4f,7f,4f,7f,4r,7r,4r,7r,4r,4r", 30},  // 29
    {"5f,cf,5f,cf,5f,cf,5f,cf,af,af,cf", 31},  // 30
    {"7r,4r,7r,4r,7r,4r,7f,4f,7f,4f,7f,7f", 32},  // 31
    {"1f,1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1f,1f,cf", 33},  // 32
    {"1f,5r,7r,5r,7r,5r,7r,7r,5f,7r,5f,7r,5f,7r,7r,1r", 34},  // 33
    {"bf,bf,cf,cf,af,cf,cf,af", 35},  // 34
    {"", 36},  // 35
}};
// clang-format on

}  // namespace

const DemoStepEntry* FindDemoStep(int step) {
  if (step < 0 || step >= static_cast<int>(kDemoTable.size())) return nullptr;
  const DemoStepEntry& entry = kDemoTable[step];
  // A gap is known by its next value, not by its empty text: steps 22 and 35 both have no text,
  // but 35 leads on to 36 and is a real step. Step 36 equals the table's size and is already
  // turned away by the range check.
  return entry.next == kNoDemoStep ? nullptr : &entry;
}

void BeginDemo(GameState& game) {
  AutomaticPlay& state = game.Auto;
  state.AutoMode = true;
  state.StepNo = 0;
  state.StepTotal = kDemoStepTotal;
  // No list is queued here; this mark is what brings the first DemoStep. SolverActive is left as
  // it is and must already be clear, or that step returns without playing.
  state.DemoNext = true;
}

void DemoStep(const StepContext& step) {
  AutomaticPlay& state = step.State.Auto;
  if (!state.AutoMode || state.SolverActive) return;  // posted before a reset ended the show
  if (const DemoStepEntry* entry = FindDemoStep(state.StepNo)) {
    if (!entry->text.empty()) {
      QueueDemoMacro(step.State, entry->text);
      StartList(step);
    }
    state.StepNo = entry->next;
  }
  // Reached in the same call as step 35, which starts no list and sets StepNo to 36. An entry with
  // text must not lead to 36: its list would be playing already, the closing text would overwrite
  // it, and StartList would not start again.
  if (state.StepNo == kDemoCycleEnd) {
    QueueDemoMacro(step.State, kDemoCycleText);
    StartList(step);
    state.StepNo = 0;
  }
  step.Shows.Show(PanelElement::SolverMeter);  // cleared at the cycle's end, as StepNo is 0
}

}  // namespace quivane
