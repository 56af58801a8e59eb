#pragma once
// Double-precision working copy of a polygon shared by the triangulator and the convex decomposer.
// Inputs are float; the predicates run in double so that near-collinear corners of long thin
// outlines (a stroke band is 0.15 wide and many metres long) keep their sign.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap::geometry_detail {

struct DVec {
  double x = 0.0;
  double y = 0.0;
};

inline DVec operator-(DVec a, DVec b) { return {a.x - b.x, a.y - b.y}; }
inline double Cross(DVec a, DVec b) { return a.x * b.y - a.y * b.x; }
inline double Dot(DVec a, DVec b) { return a.x * b.x + a.y * b.y; }
inline double Length(DVec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline double Distance(DVec a, DVec b) { return Length(a - b); }
// Twice the signed area of triangle abc: positive when a, b, c turn counter-clockwise.
inline double Orient(DVec a, DVec b, DVec c) { return Cross(b - a, c - a); }
inline DVec ToDVec(Vec2 v) { return {v.x, v.y}; }

std::vector<DVec> ToDVecs(std::span<const Vec2> points);

// True when triangle abc is thinner than `tolerance`: its height over its longest side is at most
// that. Covers both straight-through (collinear) corners and zero-width spikes.
bool IsThinTriangle(DVec a, DVec b, DVec c, double tolerance);

// Indices of the points kept after dropping points within `duplicateTolerance` of the previously
// kept one and corners thinner than `thinTolerance` (negative: keep every corner). A closed list
// also compares across the seam; an open one always keeps its end points.
std::vector<uint32_t> CleanIndices(std::span<const DVec> points, double duplicateTolerance,
                                   double thinTolerance, bool closed);

// Twice the signed area (shoelace), positive for counter-clockwise.
double TwiceSignedArea(std::span<const DVec> points);

// True when no two edges of the closed polygon meet except neighbours at their shared corner, and
// no corner folds straight back onto its edge.
bool IsSimpleRing(std::span<const DVec> points);

// A cleaned polygon in counter-clockwise order, with the index each point had in the caller's list.
struct Ring {
  std::vector<DVec> points;
  std::vector<uint32_t> source;
};

// Cleans `polygon` (see CleanIndices) and orders it counter-clockwise.
Ring MakeRing(std::span<const Vec2> polygon, double duplicateTolerance, double thinTolerance);

// Largest side of the bounding box of the points (0 for none).
double Extent(std::span<const Vec2> points);

}  // namespace inkleap::geometry_detail
