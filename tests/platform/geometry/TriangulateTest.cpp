/*
 * Triangulates simple polygons in both windings, a hexagon and the outlines of stroke bands, then
 * checks that the resulting index triples tile the input. ExpectTiles does that check, using
 * signed areas for orientation and size and a coverage test for gaps and overlaps. The last test
 * feeds in polygons that cross themselves or have no area and expects an error Result instead of
 * triangles.
 */
#include <gtest/gtest.h>

#include "platform/geometry/GeometryTestShapes.h"
#include "platform/geometry/StrokeOutline.h"
#include "platform/geometry/Triangulate.h"

namespace inkleap {
namespace {

std::vector<std::vector<Vec2>> TrianglePolygons(const std::vector<Vec2>& points, const std::vector<TriangleIndices>& triangles) {
  std::vector<std::vector<Vec2>> out;
  for (const TriangleIndices& t : triangles) out.push_back({points[t[0]], points[t[1]], points[t[2]]});
  return out;
}

// Every triangle is counter-clockwise with some area, indices are in range, and together they tile
// the polygon: same area, no gap, no overlap.
void ExpectTiles(const std::vector<Vec2>& points, const std::vector<TriangleIndices>& triangles) {
  // The input may be clockwise, which makes its signed area negative, while the triangles must
  // come out counter-clockwise either way.
  const float area = std::fabs(SignedArea(points));
  float sum = 0.0f;
  for (const TriangleIndices& t : triangles) {
    // Must run before the points are indexed below. A failed ASSERT leaves this helper only; the
    // calling test goes on.
    for (uint32_t i : t) ASSERT_LT(i, points.size());
    const float a = SignedArea(std::vector<Vec2>{points[t[0]], points[t[1]], points[t[2]]});
    EXPECT_GT(a, 0.0f) << "inverted or flat triangle " << t[0] << " " << t[1] << " " << t[2];
    sum += a;
  }
  EXPECT_NEAR(sum, area, 1e-4f * area);
  // Equal area alone is not enough: an overlap could make up for a gap of the same size.
  EXPECT_EQ(test::CoverageMismatches(points, TrianglePolygons(points, triangles)), 0);
}

TEST(Triangulate, SimplePolygonsEitherWinding) {
  for (const test::NamedPolygon& polygon : test::SimplePolygons()) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(polygon.name + (reversed ? " clockwise" : " counter-clockwise"));
      const std::vector<Vec2> points = reversed ? test::Reversed(polygon.points) : polygon.points;
      const Result<std::vector<TriangleIndices>> triangles = Triangulate(points);
      ASSERT_TRUE(triangles.Ok()) << triangles.ErrorMessage();
      ExpectTiles(points, triangles.Value());
    }
  }
}

TEST(Triangulate, ConvexPolygonGivesCountMinusTwoTriangles) {
  const std::vector<Vec2> hexagon = test::RegularPolygon(6, 1.0f);
  const Result<std::vector<TriangleIndices>> triangles = Triangulate(hexagon);
  ASSERT_TRUE(triangles.Ok());
  // A simple polygon with n corners splits into n - 2 triangles, here 6 - 2 = 4.
  EXPECT_EQ(triangles->size(), 4u);
}

TEST(Triangulate, StrokeBandOutlines) {
  const std::vector<std::vector<Vec2>> strokes = {test::ZigZagStroke(220, 0.1f, 45.0f, 6), test::WaveStroke(300, 0.1f, 70.0f, 40.0f)};
  for (const std::vector<Vec2>& stroke : strokes) {
    const std::vector<Vec2> outline = StrokeBandOutline(stroke, {.width = 0.15f});
    const Result<std::vector<TriangleIndices>> triangles = Triangulate(outline);
    ASSERT_TRUE(triangles.Ok()) << triangles.ErrorMessage();
    ExpectTiles(outline, triangles.Value());
  }
}

TEST(Triangulate, RefusesPolygonsThatAreNotSimple) {
  for (const test::NamedPolygon& polygon : test::SelfIntersectingPolygons()) {
    EXPECT_FALSE(Triangulate(polygon.points).Ok()) << polygon.name;
  }
  EXPECT_FALSE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).Ok());
  // Four points pass any minimum count, but they coincide and enclose nothing.
  EXPECT_FALSE(Triangulate(std::vector<Vec2>{{1, 1}, {1, 1}, {1, 1}, {1, 1}}).Ok());
  // A band drawn across itself.
  const std::vector<Vec2> loop{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, -1}};
  // The last segment, from (1, 1) down to (1, -1), crosses the first one at (1, 0), so the outline
  // cannot be simple.
  EXPECT_FALSE(Triangulate(StrokeBandOutline(loop, {.width = 0.15f})).Ok());
}

}  // namespace
}  // namespace inkleap
