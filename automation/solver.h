#pragma once

// The automatic solver: one state of the table per step, each step run when the cube view finds
// SolverNext set (at a paint without a turn, or when the list it queued has been played).

#include <string_view>

#include "automation/step_context.h"
#include "platform/translatable.h"

namespace quivane {

inline constexpr std::string_view kMalfunctionMessage = QUIVANE_TEXT(
    "Quivane",
    "MULFUNCTION! NEGATIVE CONTROL...\n"
    "セルヴァリス立方天体データの異常が検出されました。\n"
    "６面を完成することは理論的に不可能な状態です。あり得ない手動シャッフルが原因と思われます。");

// Every face shows one colour, whichever face shows which.
bool IsSolved(const CubeModel& cube);

// Enters automatic mode at state 0; the caller then invalidates the cube view.
void BeginSolver(GameState& game);

// One solver step for state StepNo; none once the run has ended.
void SolverStep(const StepContext& step);

}  // namespace quivane
