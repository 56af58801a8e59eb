/*
 * Checks polygon measures, classification and cleaning, then segment queries, against small shapes
 * whose answers can be worked by hand. Several tests run a shape and its reversed copy, since
 * winding flips the sign of the area but must leave centroid, containment, convexity and
 * simplicity alone. Tables of cases feed most of these loops, and messages or traces tell which
 * case failed.
 */
#include <gtest/gtest.h>

#include "platform/geometry/GeometryTestShapes.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Segment.h"

namespace inkleap {
namespace {

constexpr float EPS = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected, float eps = EPS) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST(Polygon, AreaAndCentroidOfKnownShapes) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    float area;
    Vec2 centroid;
  };
  const std::vector<Case> cases = {
      {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, {0.5f, 0.5f}},
      {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 4.5f, {1, 1}},
      // Two unit squares side by side and one on top of the left one: centroid (5/6, 5/6).
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, {5.0f / 6.0f, 5.0f / 6.0f}},
      {"far from origin", {{1000, 1000}, {1002, 1000}, {1002, 1001}, {1000, 1001}}, 2.0f, {1001, 1000.5f}},
      {"fine circle", test::RegularPolygon(720, 1.0f, {2, 3}), PI, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Near (1000, 1000) the cross products are around a million, where neighbouring floats lie
    // 0.0625 apart. Summing them in plain float could miss the area of 2 by more than the 0.002
    // allowed here.
    EXPECT_NEAR(SignedArea(c.points), c.area, 1e-3f * c.area);
    EXPECT_NEAR(SignedArea(test::Reversed(c.points)), -c.area, 1e-3f * c.area);
    ExpectNear(Centroid(c.points), c.centroid, 1e-3f);
    ExpectNear(Centroid(test::Reversed(c.points)), c.centroid, 1e-3f);
  }
}

TEST(Polygon, CentroidOfArealessPointsIsTheirAverage) {
  // The mean of 0, 1, 2 and 5 is 2, while the middle of the run is 2.5, so it is the points that
  // are averaged and not the line. Dividing by the area is impossible here, as it is 0.
  ExpectNear(Centroid(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {5, 0}}), {2, 0});
  ExpectNear(Centroid(std::vector<Vec2>{{3, 4}}), {3, 4});
  ExpectNear(Centroid(std::vector<Vec2>{}), {0, 0});
}

TEST(Polygon, MakeCounterClockwiseReversesOnlyClockwise) {
  const std::vector<Vec2> ccw{{0, 0}, {1, 0}, {0, 1}};
  EXPECT_TRUE(IsCounterClockwise(ccw));
  EXPECT_EQ(MakeCounterClockwise(ccw), ccw);
  const std::vector<Vec2> cw = test::Reversed(ccw);
  EXPECT_FALSE(IsCounterClockwise(cw));
  EXPECT_EQ(MakeCounterClockwise(cw), ccw);
}

TEST(Polygon, PointInPolygonEitherWinding) {
  // The notch spans x from 1 to 2 above y = 1, so (1.5, 2) lies within the bounding box but
  // outside the shape.
  const std::vector<Vec2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    Vec2 point;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{{0.5f, 2}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 2}, false}, {{4, 1}, false}, {{-0.1f, 0.5f}, false}}) {
    EXPECT_EQ(PointInPolygon(c.point, u), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_EQ(PointInPolygon(c.point, test::Reversed(u)), c.inside);
  }
}

TEST(Polygon, ConvexAndSimpleClassification) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    bool convex;
    bool simple;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, true},
      {"square with straight corner", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, true, true},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false, true},
      {"pentagram winds twice", {{1, 0}, {-0.809f, 0.588f}, {0.309f, -0.951f}, {0.309f, 0.951f}, {-0.809f, -0.588f}}, false, false},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, false},
      {"touching corner", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, false, false},
      {"spike folding back", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, false, false},
      {"line", {{0, 0}, {1, 0}, {2, 0}}, false, false},
      {"two points", {{0, 0}, {1, 0}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turning the same way at each corner is not enough to be convex: the pentagram does so too,
    // but by 144 degrees five times, 720 in total, where a convex outline turns 360.
    EXPECT_EQ(IsConvex(c.points), c.convex);
    EXPECT_EQ(IsConvex(test::Reversed(c.points)), c.convex);
    EXPECT_EQ(IsSimple(c.points), c.simple);
    EXPECT_EQ(IsSimple(test::Reversed(c.points)), c.simple);
  }
  for (const test::NamedPolygon& p : test::SimplePolygons()) {
    if (p.name == "collinear square") continue;  // it repeats a point on purpose
    EXPECT_TRUE(IsSimple(p.points)) << p.name;
  }
}

TEST(Polygon, CleaningDropsRepeatsStraightRunsAndSpikes) {
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Repeats (one across the seam), a straight run, a near-straight corner and a zero-width spike.
  const std::vector<Vec2> messy{{0, 0},      {0.5f, 0}, {0.5f, 0.00001f}, {1, 0}, {1, 0.5f}, {1.8f, 0.5f},
                                {1, 0.5f},   {1, 1},    {1, 1.000001f},   {0, 1}, {0, 0.000001f}};
  // Besides the three near-repeats, the straight-run point (0.5, 0), the spike tip (1.8, 0.5) and
  // both (1, 0.5) go, leaving 4 of 11 points.
  EXPECT_EQ(RemoveCollinearPoints(messy, 1e-4f), square);
  // The two (1, 0.5) points stay: they are equal, but the spike tip stands between them and only
  // neighbours are compared.
  EXPECT_EQ(RemoveDuplicatePoints(messy, 1e-4f).size(), messy.size() - 3);
  // An open polyline keeps both ends even when a neighbour is within tolerance.
  const std::vector<Vec2> open{{0, 0}, {0.00001f, 0}, {1, 0}, {2, 0}, {2.00001f, 0}};
  EXPECT_EQ(RemoveCollinearPoints(open, 1e-3f, false), (std::vector<Vec2>{{0, 0}, {2.00001f, 0}}));
  // The end wins over its neighbour: (2, 0) is dropped so that (2.00001, 0) can stay.
  EXPECT_EQ(RemoveDuplicatePoints(open, 1e-3f, false), (std::vector<Vec2>{{0, 0}, {1, 0}, {2.00001f, 0}}));
}

TEST(Polygon, LengthAndBounds) {
  const std::vector<Vec2> path{{0, 0}, {3, 0}, {3, 4}};
  EXPECT_FLOAT_EQ(PolylineLength(path), 7.0f);
  // Closing adds the side from (3, 4) back to (0, 0), which is 5 long.
  EXPECT_FLOAT_EQ(PolylineLength(path, true), 12.0f);
  EXPECT_FLOAT_EQ(PolylineLength(std::vector<Vec2>{{1, 1}}, true), 0.0f);
  EXPECT_EQ(BoundingBox(std::vector<Vec2>{{1, -2}, {-3, 4}, {0, 0}}), (Rect{-3, -2, 4, 6}));
  EXPECT_EQ(BoundingBox(std::vector<Vec2>{}), Rect{});
}

TEST(Segment, IntersectionTable) {
  struct Case {
    const char* name;
    Vec2 a, b, c, d;
    bool hit;
    Vec2 point;
    // Fraction of the way from a to b. When collinear segments overlap, the hit is the first
    // shared point coming from a: for 0 to 4 against 3 to 1 that is x = 1, so t = 1/4.
    float t;
  };
  const std::vector<Case> cases = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}, 0.5f},
      {"touching end", {0, 0}, {1, 0}, {1, -1}, {1, 1}, true, {1, 0}, 1.0f},
      {"T at the start", {0, 0}, {0, 2}, {-1, 0}, {1, 0}, true, {0, 0}, 0.0f},
      {"apart", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {}, 0.0f},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {}, 0.0f},
      {"collinear overlap", {0, 0}, {4, 0}, {3, 0}, {1, 0}, true, {1, 0}, 0.25f},
      {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {}, 0.0f},
      {"point on segment", {1, 0}, {1, 0}, {0, 0}, {2, 0}, true, {1, 0}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<SegmentHit> hit = IntersectSegments(c.a, c.b, c.c, c.d);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!hit) continue;
    ExpectNear(hit->point, c.point);
    EXPECT_NEAR(hit->t, c.t, EPS);
    // The fraction u runs from c to d, so it must lead to the same point from the other segment;
    // in the collinear overlap it is 1.
    ExpectNear(c.c + (c.d - c.c) * hit->u, c.point);
  }
}

TEST(Segment, ClosestPointAndDistance) {
  ExpectNear(ClosestPointOnSegment({1, 5}, {0, 0}, {4, 0}), {1, 0});
  ExpectNear(ClosestPointOnSegment({-3, 1}, {0, 0}, {4, 0}), {0, 0});
  ExpectNear(ClosestPointOnSegment({9, -1}, {0, 0}, {4, 0}), {4, 0});
  // A segment of no length has no direction to project on, so its single point is the answer.
  ExpectNear(ClosestPointOnSegment({9, -1}, {2, 2}, {2, 2}), {2, 2});
  // The point projects past the end, so the distance is measured to (4, 0): 3 across and 4 up give
  // 5.
  EXPECT_NEAR(DistancePointSegment({7, 4}, {0, 0}, {4, 0}), 5.0f, EPS);
  EXPECT_NEAR(DistancePointSegment({2, -0.5f}, {0, 0}, {4, 0}), 0.5f, EPS);
}

}  // namespace
}  // namespace inkleap
