/*
 * Rounds values to a grid and finds the small shift that lines one rect up with others. AlignWith
 * solves x and y separately through BestOnAxis, which compares three marks of each rect, then
 * measures the guides from the shifted rect. Nothing is moved here: the caller gets only the shift
 * and the guides.
 */
#include "editor/Snapping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace inkleap {

float Snap(float value, float step) {
  // The step as the decimal it stands for (0.1, not the float 0.1f's 0.100000001), so nine
  // steps are the float that reads 0.9 and not 0.90000004.
  const double decimal = std::round(static_cast<double>(step) * 1e6) / 1e6;
  // Adding 0 clears the sign of -0: a value of -0.04 on a 0.1 step rounds to -0, and the sum is 0.
  return static_cast<float>(std::round(static_cast<double>(value) / decimal) * decimal) + 0.0f;
}

Vec2 Snap(Vec2 point, float step) { return {Snap(point.x, step), Snap(point.y, step)}; }

namespace {

// Edges and centre of a rect along one axis.
std::array<float, 3> Marks(const Rect& r, bool xAxis) {
  return xAxis ? std::array<float, 3>{r.x, r.x + r.width * 0.5f, r.x + r.width}
               : std::array<float, 3>{r.y, r.y + r.height * 0.5f, r.y + r.height};
}

// `other` points into the caller's list, so a match holds only while that list is unchanged.
struct AxisMatch {
  float shift = 0.0f;
  float at = 0.0f;
  const Rect* other = nullptr;
};

std::optional<AxisMatch> BestOnAxis(const Rect& moving, const std::vector<Rect>& others, float tolerance, bool xAxis) {
  std::optional<AxisMatch> best;
  for (const Rect& other : others) {
    for (float mine : Marks(moving, xAxis)) {
      for (float theirs : Marks(other, xAxis)) {
        const float shift = theirs - mine;
        if (std::fabs(shift) > tolerance) continue;
        // The strict < keeps the first of equal matches. A right edge at 2.0 against a left edge
        // at 2.05 gives shift 0.05 and mark 2.05.
        if (!best || std::fabs(shift) < std::fabs(best->shift)) best = AxisMatch{shift, theirs, &other};
      }
    }
  }
  return best;
}

}  // namespace

Alignment AlignWith(const Rect& moving, const std::vector<Rect>& others, float tolerance) {
  Alignment result;
  const std::optional<AxisMatch> x = BestOnAxis(moving, others, tolerance, true);
  const std::optional<AxisMatch> y = BestOnAxis(moving, others, tolerance, false);
  if (x) result.shift.x = x->shift;
  if (y) result.shift.y = y->shift;
  // Guides are measured after both shifts, so a vertical guide's span already includes the y
  // shift.
  const Rect placed{moving.x + result.shift.x, moving.y + result.shift.y, moving.width, moving.height};
  if (x) {
    const float lo = std::min(placed.y, x->other->y), hi = std::max(placed.y + placed.height, x->other->y + x->other->height);
    result.guides.push_back({true, x->at, lo, hi});
  }
  if (y) {
    const float lo = std::min(placed.x, y->other->x), hi = std::max(placed.x + placed.width, y->other->x + y->other->width);
    result.guides.push_back({false, y->at, lo, hi});
  }
  return result;
}

}  // namespace inkleap
