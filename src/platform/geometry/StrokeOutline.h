#pragma once
// Outlines of drawn strokes: the band around a finger's polyline for drawing, and the per-segment
// rectangles and half-circle caps the physics and the renderer build strokes from.

#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// How the outer side of a bend is closed.
enum class StrokeJoin {
  Round,  // an arc around the polyline's corner
  Miter,  // the offset sides' intersection; beyond `miterLimit` a bevel (the two offset points)
};

// How the band's two ends are closed.
enum class StrokeCap {
  Round,  // a half circle
  Butt,   // straight across at the end point
};

// Settings of a band outline.
struct StrokeBandDef {
  float width = 0.15f;                  // full band width (units)
  StrokeJoin join = StrokeJoin::Round;
  StrokeCap cap = StrokeCap::Round;
  int roundSegments = 8;                // segments of a half circle; arcs of joins use a share of them
  float miterLimit = 4.0f;              // longest miter, in half widths, before it bevels
};

// The band of `def.width` around the polyline as one counter-clockwise polygon (y up): the right
// side forward, the end cap, the left side back, the start cap. The inner side of each bend is cut
// where its offset edges cross, so ordinary strokes give a simple polygon; a stroke that crosses or
// folds back onto itself does not (its triangulation then fails). Stroke and outline points closer
// than 1/16 of the width are merged; a single point gives a circle (round caps) or nothing.
std::vector<Vec2> StrokeBandOutline(std::span<const Vec2> points, const StrokeBandDef& def = {});

// Half circle (segments + 1 points, counter-clockwise) capping a band that ends at `center` heading
// along `direction`: from the right side (center - Perp(dir) r) over the tip to the left side.
std::vector<Vec2> RoundCap(Vec2 center, Vec2 direction, float radius, int segments);

// Corners of the rectangle of `width` around segment ab, counter-clockwise: a right, b right,
// b left, a left (right = the side clockwise from a -> b). A zero-length segment is taken along x.
std::array<Vec2, 4> SegmentRectangle(Vec2 a, Vec2 b, float width);

}  // namespace inkleap
