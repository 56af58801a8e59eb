#pragma once
// What a winning test-play gives the level: its strokes as hint lines, and an ink budget sized
// from what they cost by the chapters' budget rule (about 3.5 times the ink of the answer, at
// least 5), so the answer keeps three medals and a clumsy one of twice the ink earns two.

#include <vector>

#include "platform/core/Math.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

// The budget rule's factor and floor.
inline constexpr float BUDGET_PER_INK = 3.5f;
inline constexpr int SMALLEST_BUDGET = 5;

// The ink budget for an answer that costs `inkUsed`.
int BudgetForInk(float inkUsed);

// Hint lines from strokes (level points, in drawing order); a line keeps the tutorial hand of the
// line it replaces (`previous` at the same place). Strokes of fewer than 2 points are taps: a hint
// line needs a direction, so they are left out.
std::vector<HintLineDef> HintLinesFromStrokes(const std::vector<std::vector<Vec2>>& strokes,
                                              const std::vector<HintLineDef>& previous);

}  // namespace inkleap
