/*
 * Adds a polygon to a draw list as an inner ring in the fill colour, an outer ring faded to clear,
 * and the caller's triangles over the inner ring. FillTriangulated writes two vertices per outline
 * point, inner then outer, so outline index i becomes vertex base + 2 * i. StarTriangles supplies
 * index tables for star outlines, which can then skip triangulation.
 */
#include "platform/graphics/FringedFill_internal.h"

#include <algorithm>

#include "platform/render/Tessellator.h"

namespace inkleap {

namespace {

// Caps how far a sharp corner's fringe vertex moves along its miter (a multiple of half the fringe).
constexpr float MITER_LIMIT_SQUARED = 1.2f;

float SignedArea2(std::span<const Vec2> points) {
  float area2 = 0.0f;
  for (size_t i = 0, n = points.size(); i < n; ++i) area2 += Cross(points[i], points[(i + 1) % n]);
  return area2;
}

void AddOriented(DrawList& list, uint32_t a, uint32_t b, uint32_t c, bool counterClockwise) {
  const auto& v = list.Vertices();
  const bool ccw = Cross(v[b].position - v[a].position, v[c].position - v[a].position) >= 0.0f;
  if (ccw == counterClockwise) {
    list.AddTriangle(a, b, c);
  } else {
    list.AddTriangle(a, c, b);
  }
}

}  // namespace

void FillTriangulated(DrawList& list, std::span<const Vec2> screen, std::span<const TriangleIndices> triangles,
                      Color color, std::vector<Vec2>& normals) {
  const size_t n = screen.size();
  if (n < 3 || triangles.empty() || color.a <= 0.0f) return;
  if (list.CurrentTexture() != NO_TEXTURE) list.SetState(NO_TEXTURE, list.CurrentClip());
  // The mapping to screen may mirror the outline, so its winding is measured here, not assumed.
  const bool ccw = SignedArea2(screen) >= 0.0f;
  const float side = ccw ? 1.0f : -1.0f;
  normals.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 d = (screen[(i + 1) % n] - screen[i]).Normalized();
    normals[i] = Vec2{d.y, -d.x} * side;  // outward
  }
  const Color clear = color.WithAlpha(0.0f);
  const uint32_t base = static_cast<uint32_t>(list.Vertices().size());
  for (size_t i = 0; i < n; ++i) {
    Vec2 miter = (normals[(i + n - 1) % n] + normals[i]) * 0.5f;
    const float len2 = miter.LengthSquared();
    // The mean of two unit normals shortens as the corner sharpens, and dividing by its squared
    // length restores the fringe's width. At a right angle len2 is 0.5, so the factor 2 is cut to
    // 1.2. Edges that double back leave almost no miter to scale.
    if (len2 > 1e-6f) miter *= std::min(1.0f / len2, MITER_LIMIT_SQUARED);
    const Vec2 offset = miter * (Tessellator::FRINGE * 0.5f);
    list.AddVertex({screen[i] - offset, color, {}});
    list.AddVertex({screen[i] + offset, clear, {}});
  }
  // Every triangle, fringe and fill, winds the outline's way on screen.
  for (size_t i = 0; i < n; ++i) {
    const uint32_t ii = base + static_cast<uint32_t>(2 * i);
    const uint32_t ij = base + static_cast<uint32_t>(2 * ((i + 1) % n));
    AddOriented(list, ii, ii + 1, ij + 1, ccw);
    AddOriented(list, ii, ij + 1, ij, ccw);
  }
  for (const TriangleIndices& t : triangles) {
    AddOriented(list, base + 2 * t[0], base + 2 * t[1], base + 2 * t[2], ccw);
  }
}

std::span<const TriangleIndices> StarTriangles(int tips) {
  tips = std::clamp(tips, 2, MAX_STAR_TIPS);
  thread_local std::vector<TriangleIndices> tables[MAX_STAR_TIPS + 1];
  std::vector<TriangleIndices>& table = tables[tips];
  if (table.empty()) {
    const uint32_t n = static_cast<uint32_t>(2 * tips);
    // Tip k joins outline point 2k to its two inner neighbours: with 5 tips, k = 0 gives {9, 0,
    // 1}, and the fan below adds {1, 3, 5}, {1, 5, 7} and {1, 7, 9}.
    for (uint32_t k = 0; k < static_cast<uint32_t>(tips); ++k) table.push_back({(2 * k + n - 1) % n, 2 * k, 2 * k + 1});
    for (uint32_t j = 1; j + 1 < static_cast<uint32_t>(tips); ++j) table.push_back({1, 2 * j + 1, 2 * j + 3});
  }
  return table;
}

}  // namespace inkleap
