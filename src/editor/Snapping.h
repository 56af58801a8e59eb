#pragma once
// Where a dragged object comes to rest: on the 0.1 grid (unless the author holds Shift), and
// lined up with the other objects when an edge or centre comes near one of theirs — the guide
// lines show which.

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// The grid's spacing, world units.
inline constexpr float GRID_STEP = 0.1f;
// Rotations snap to this many degrees.
inline constexpr float ROTATION_STEP = 5.0f;

// The nearest multiple of `step` (the grid by default); -0 becomes 0.
float Snap(float value, float step = GRID_STEP);
Vec2 Snap(Vec2 point, float step = GRID_STEP);

// A guide line: a vertical line at x = `at` (or a horizontal one at y = `at`) from `from` to `to`.
struct Guide {
  bool vertical = true;
  float at = 0.0f;
  float from = 0.0f;
  float to = 0.0f;
};

// The shift that lines `moving` up with the nearest of `others` on each axis — left, centre or
// right edge against left, centre or right edge, within `tolerance` — and the guides it makes.
struct Alignment {
  Vec2 shift;
  std::vector<Guide> guides;
};
Alignment AlignWith(const Rect& moving, const std::vector<Rect>& others, float tolerance);

}  // namespace inkleap
