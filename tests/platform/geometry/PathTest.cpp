/*
 * Checks curves through control points and movement along them by distance. SamplePath turns
 * controls into samples, and a PathWalker built on such samples, or on a bare polyline, maps a
 * travelled distance to a point and a direction. Closed paths wrap the distance around the lap,
 * while open ones clamp it to the ends. Expected values come from the control points themselves or
 * from small shapes worked by hand.
 */
#include <gtest/gtest.h>

#include "platform/geometry/PathWalker.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/Spline.h"

namespace inkleap {
namespace {

constexpr float EPS = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected, float eps = EPS) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

const std::vector<Vec2> CONTROLS{{0, 0}, {4, 0}, {5, 3}, {1, 4}};

TEST(Spline, CatmullRomPassesThroughControlPoints) {
  for (bool closed : {false, true}) {
    // Four controls give three segments when open and a fourth, from the last back to the first,
    // when closed.
    const size_t segments = closed ? CONTROLS.size() : CONTROLS.size() - 1;
    for (size_t s = 0; s < segments; ++s) {
      ExpectNear(CatmullRomPoint(CONTROLS, closed, s, 0.0f), CONTROLS[s]);
      ExpectNear(CatmullRomPoint(CONTROLS, closed, s, 1.0f), CONTROLS[(s + 1) % CONTROLS.size()]);
    }
  }
  // Known interior points of single segments.
  ExpectNear(CatmullRom({0, 0}, {0, 0}, {1, 0}, {1, 0}, 0.5f), {0.5f, 0});
  ExpectNear(CatmullRom({0, 0}, {1, 1}, {2, 0}, {3, 1}, 0.5f), {1.5f, 0.5f});
  // At t = 0.25, y is half of 2 - 6/16 + 4/64, which is 0.84375.
  ExpectNear(CatmullRom({0, 0}, {1, 1}, {2, 0}, {3, 1}, 0.25f), {1.25f, 0.84375f});
  // Neighbouring segments of a closed curve meet with the same direction at each control point.
  const float h = 1e-3f;
  for (size_t s = 0; s < CONTROLS.size(); ++s) {
    const size_t next = (s + 1) % CONTROLS.size();
    // A slope taken just before the joint is compared with one just after it; both are off by an
    // amount that grows with h, hence the loose 0.05.
    const Vec2 arriving = (CatmullRomPoint(CONTROLS, true, s, 1.0f) - CatmullRomPoint(CONTROLS, true, s, 1.0f - h)) / h;
    const Vec2 leaving = (CatmullRomPoint(CONTROLS, true, next, h) - CatmullRomPoint(CONTROLS, true, next, 0.0f)) / h;
    ExpectNear(arriving, leaving, 0.05f);
  }
  // Catmull-Rom's tangent at p1 is (p2 - p0) / 2.
  const Vec2 slope = (CatmullRom({0, 0}, {1, 0}, {2, 2}, {3, 0}, 1e-3f) - Vec2{1, 0}) / 1e-3f;
  // Here p0 is (0, 0) and p2 is (2, 2), which gives (1, 1).
  ExpectNear(slope, {1, 1}, 1e-2f);
}

TEST(Spline, SampleCountsAndShapes) {
  struct Case {
    PathType type;
    bool closed;
    size_t count;
  };
  // Closed, 4 segments of 10 samples make 40 and the start is not repeated; open, 3 segments make
  // 30 plus the end point.
  for (const Case& c : std::vector<Case>{{PathType::CatmullRom, true, 40}, {PathType::Linear, true, 40},
                                          {PathType::CatmullRom, false, 31}, {PathType::Linear, false, 31}}) {
    const std::vector<Vec2> samples = SamplePath(CONTROLS, c.type, 10, c.closed);
    ASSERT_EQ(samples.size(), c.count);
    for (size_t i = 0; i < CONTROLS.size(); ++i) {
      if (i * 10 < samples.size()) ExpectNear(samples[i * 10], CONTROLS[i]);
    }
  }
  // Straight paths are their control polygon; a curve through the same corners is a little longer.
  EXPECT_NEAR(PathLength(CONTROLS, PathType::Linear, 10, true), PolylineLength(CONTROLS, true), EPS);
  EXPECT_GT(PathLength(CONTROLS, PathType::CatmullRom, 10, true), PolylineLength(CONTROLS, true));
  // Two way points 3 apart, closed: there and back.
  EXPECT_NEAR(PathLength(std::vector<Vec2>{{0, 0}, {3, 0}}, PathType::Linear, 10, true), 6.0f, EPS);
}

TEST(PathWalker, LapReturnsToTheStart) {
  for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
    const std::vector<Vec2> samples = SamplePath(CONTROLS, type, 10, true);
    const PathWalker walker(samples, true);
    EXPECT_NEAR(walker.Length(), PolylineLength(samples, true), EPS);
    ExpectNear(walker.PointAt(0.0f), CONTROLS[0]);
    ExpectNear(walker.PointAt(walker.Length()), CONTROLS[0]);
    ExpectNear(walker.PointAt(-0.5f), walker.PointAt(walker.Length() - 0.5f));
    ExpectNear(walker.PointAt(2.0f * walker.Length() + 1.0f), walker.PointAt(1.0f));
    // Walking in small steps never jumps and never strays from the sampled polyline's steps.
    Vec2 last = walker.PointAt(0.0f);
    const int steps = 1000;
    for (int i = 1; i <= steps; ++i) {
      const Vec2 p = walker.PointAt(walker.Length() * static_cast<float>(i) / steps);
      // The straight distance between two points cannot exceed the path length between them, so a
      // larger value means a jump.
      EXPECT_LE(Distance(p, last), walker.Length() / steps + EPS);
      last = p;
    }
    ExpectNear(last, CONTROLS[0]);
  }
}

TEST(PathWalker, TangentsAndOpenEnds) {
  const PathWalker square(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
  EXPECT_FLOAT_EQ(square.Length(), 8.0f);
  // A distance of 3 is the whole bottom side of 2 plus 1 up the right side, hence (2, 1) heading
  // up.
  const PathSample side = square.SampleAt(3.0f);
  ExpectNear(side.point, {2, 1});
  ExpectNear(side.tangent, {0, 1});
  ExpectNear(square.TangentAt(7.5f), {0, -1});  // the closing side

  // The doubled start makes a segment of no length and so of no direction; the tangent at 0 must
  // come from the next one.
  const PathWalker open(std::vector<Vec2>{{0, 0}, {0, 0}, {3, 0}, {3, 4}}, false);
  EXPECT_FLOAT_EQ(open.Length(), 7.0f);
  ExpectNear(open.PointAt(-1.0f), {0, 0});
  ExpectNear(open.TangentAt(0.0f), {1, 0});
  ExpectNear(open.PointAt(10.0f), {3, 4});
  ExpectNear(open.TangentAt(10.0f), {0, 1});

  // A path of length 0 has no lap to wrap around, so a distance of 3 still gives its only point,
  // with a zero tangent.
  const PathWalker still(std::vector<Vec2>{{5, 5}}, true);
  EXPECT_FLOAT_EQ(still.Length(), 0.0f);
  ExpectNear(still.PointAt(3.0f), {5, 5});
  ExpectNear(still.TangentAt(3.0f), {0, 0});
}

}  // namespace
}  // namespace inkleap
