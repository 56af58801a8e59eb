#pragma once
// Measures and predicates of polygons and polylines given as point lists. A polygon is closed
// implicitly (last point joins the first) and may wind either way unless a function says otherwise.

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// Signed area (square units): positive when the points run counter-clockwise (y up).
float SignedArea(std::span<const Vec2> polygon);

// True when the polygon winds counter-clockwise (positive signed area).
bool IsCounterClockwise(std::span<const Vec2> polygon);

// The polygon's points in counter-clockwise order (reversed when they ran clockwise).
std::vector<Vec2> MakeCounterClockwise(std::span<const Vec2> polygon);

// Area-weighted centroid; for a polygon without area, the average of its points (origin if empty).
Vec2 Centroid(std::span<const Vec2> polygon);

// Even-odd test, so either winding works; points exactly on the boundary may go either way.
bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon);

// True when the polygon is convex and winds once: every corner turns the same way (straight
// corners allowed), with some area. Either winding.
bool IsConvex(std::span<const Vec2> polygon);

// True when no two edges meet except neighbours at their shared corner (touching counts as
// meeting). Repeated consecutive points count as a touch: clean them first with RemoveDuplicatePoints.
bool IsSimple(std::span<const Vec2> polygon);

// Total length of the polyline (units); `closed` adds the segment from the last point to the first.
float PolylineLength(std::span<const Vec2> points, bool closed = false);

// Smallest axis-aligned rectangle holding every point (an empty rectangle at the origin for none).
Rect BoundingBox(std::span<const Vec2> points);

// Drops every point within `tolerance` (units) of the previously kept one; a closed list also drops
// a last point within `tolerance` of the first. An open list keeps both end points.
std::vector<Vec2> RemoveDuplicatePoints(std::span<const Vec2> points, float tolerance, bool closed = true);

// Drops duplicates and corners thinner than `tolerance` (units: the corner's triangle height over its
// longest side) — points on a straight run and zero-width spikes — until none is left.
std::vector<Vec2> RemoveCollinearPoints(std::span<const Vec2> points, float tolerance, bool closed = true);

}  // namespace inkleap
