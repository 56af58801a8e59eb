/*
 * Turns the strokes and ink of a winning play into numbered hint lines and a whole-number budget.
 */
#include "editor/HintRecording.h"

#include <algorithm>
#include <cmath>

#include "play/format/LevelLimits.h"

namespace inkleap {

int BudgetForInk(float inkUsed) {
  // Ink 4 gives 14; ink 1 gives 3.5, rounded to 4 and then raised to 5.
  const int budget = static_cast<int>(std::lround(std::max(0.0f, inkUsed) * BUDGET_PER_INK));
  return std::clamp(budget, SMALLEST_BUDGET, MAX_INK_LIMIT);
}

std::vector<HintLineDef> HintLinesFromStrokes(const std::vector<std::vector<Vec2>>& strokes,
                                              const std::vector<HintLineDef>& previous) {
  std::vector<HintLineDef> lines;
  for (const std::vector<Vec2>& stroke : strokes) {
    if (stroke.size() < 2) continue;
    HintLineDef line;
    // Counts kept lines, not strokes, so a skipped tap leaves no gap in the numbering.
    const size_t at = lines.size();
    line.number = static_cast<int>(at) + 1;
    line.isTutorial = at < previous.size() && previous[at].isTutorial;
    line.points = stroke;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace inkleap
