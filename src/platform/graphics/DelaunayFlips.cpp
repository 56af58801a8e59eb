#include "platform/graphics/DelaunayFlips_internal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace inkleap {

namespace {

// Flips per triangle before giving up (Delaunay flipping terminates; this only bounds bad input).
constexpr size_t MAX_FLIPS_PER_TRIANGLE = 16;

double Orient(Vec2 a, Vec2 b, Vec2 c) {
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Positive when d lies inside the circle through the counter-clockwise triangle a, b, c.
double InCircle(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x, cdy = c.y - d.y;
  const double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
  return adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
}

uint64_t EdgeKey(uint32_t a, uint32_t b) {
  return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

}  // namespace

void ImproveTriangulation(std::span<const Vec2> points, std::vector<TriangleIndices>& triangles) {
  const uint32_t n = static_cast<uint32_t>(points.size());
  if (triangles.size() < 2) return;
  auto isOutline = [&](uint32_t a, uint32_t b) { return (a + 1) % n == b || (b + 1) % n == a; };
  // Each inner edge and the (up to two) triangles on it.
  std::unordered_map<uint64_t, std::array<int32_t, 2>> edges;
  auto link = [&](size_t t) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = triangles[t][k], b = triangles[t][(k + 1) % 3];
      if (isOutline(a, b)) continue;
      auto [it, added] = edges.try_emplace(EdgeKey(a, b), std::array<int32_t, 2>{-1, -1});
      auto& slots = it->second;
      if (slots[0] != static_cast<int32_t>(t) && slots[1] != static_cast<int32_t>(t)) {
        (slots[0] < 0 ? slots[0] : slots[1]) = static_cast<int32_t>(t);
      }
    }
  };
  auto unlink = [&](size_t t) {
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = triangles[t][k], b = triangles[t][(k + 1) % 3];
      auto it = edges.find(EdgeKey(a, b));
      if (it == edges.end()) continue;
      for (int32_t& slot : it->second) {
        if (slot == static_cast<int32_t>(t)) slot = -1;
      }
    }
  };
  for (size_t t = 0; t < triangles.size(); ++t) link(t);
  // The corner of triangle t opposite edge (a, b).
  auto opposite = [&](size_t t, uint32_t a, uint32_t b) {
    for (uint32_t v : triangles[t]) {
      if (v != a && v != b) return v;
    }
    return a;
  };

  size_t budget = triangles.size() * MAX_FLIPS_PER_TRIANGLE;
  bool flipped = true;
  while (flipped && budget > 0) {
    flipped = false;
    for (size_t t = 0; t < triangles.size() && budget > 0; ++t) {
      for (int k = 0; k < 3; ++k) {
        const uint32_t a = triangles[t][k], b = triangles[t][(k + 1) % 3], c = triangles[t][(k + 2) % 3];
        if (isOutline(a, b)) continue;
        const auto it = edges.find(EdgeKey(a, b));
        if (it == edges.end()) continue;
        const int32_t other = it->second[0] == static_cast<int32_t>(t) ? it->second[1] : it->second[0];
        if (other < 0) continue;
        const uint32_t d = opposite(static_cast<size_t>(other), a, b);
        // t is (a, b, c) counter-clockwise; d lies across ab. Flip to (c, d) when d is inside t's circle
        // and the quad a-d-b-c is convex (both new triangles keep their turn).
        if (InCircle(points[a], points[b], points[c], points[d]) <= 1e-12) continue;
        if (Orient(points[c], points[a], points[d]) <= 0.0 || Orient(points[d], points[b], points[c]) <= 0.0) continue;
        unlink(t);
        unlink(static_cast<size_t>(other));
        triangles[t] = {c, a, d};
        triangles[static_cast<size_t>(other)] = {d, b, c};
        link(t);
        link(static_cast<size_t>(other));
        flipped = true;
        --budget;
        break;
      }
    }
  }
}

}  // namespace inkleap
