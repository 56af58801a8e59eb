#include <gtest/gtest.h>

#include "platform/geometry/Polygon.h"
#include "platform/geometry/Shapes.h"

namespace inkleap {
namespace {

TEST(Shapes, CircleAndArcPoints) {
  const std::vector<Vec2> circle = CirclePoints({1, 2}, 3.0f, 24);
  ASSERT_EQ(circle.size(), 24u);
  EXPECT_NEAR(circle[0].x, 4.0f, 1e-5f);
  for (Vec2 p : circle) EXPECT_NEAR(Distance(p, {1, 2}), 3.0f, 1e-5f);
  EXPECT_TRUE(IsCounterClockwise(circle));
  EXPECT_TRUE(IsConvex(circle));

  const std::vector<Vec2> arc = ArcPoints({0, 0}, 2.0f, 90.0f, -180.0f, 6);
  ASSERT_EQ(arc.size(), 7u);
  EXPECT_NEAR(arc.front().y, 2.0f, 1e-5f);
  EXPECT_NEAR(arc[3].x, 2.0f, 1e-5f);  // clockwise through +x
  EXPECT_NEAR(arc.back().y, -2.0f, 1e-5f);
}

TEST(Shapes, RoundedRectangleOutline) {
  struct Case {
    float radius;
    size_t count;
    float area;
  };
  const Rect rect{1, 1, 4, 2};
  // A corner of radius r replaces an r x r square by a quarter 16-gon of area 2 r^2 sin(pi / 8).
  const float quarter = 2.0f * std::sin(PI / 8.0f);
  for (const Case& c : std::vector<Case>{{0.0f, 4, 8.0f},
                                          {0.5f, 20, 8.0f - 4.0f * 0.25f * (1.0f - quarter)},
                                          // Clamped to half the height: the short sides become half circles.
                                          {5.0f, 18, 8.0f - 4.0f * 1.0f * (1.0f - quarter)}}) {
    const std::vector<Vec2> outline = RoundedRectangle(rect, c.radius, 4);
    EXPECT_EQ(outline.size(), c.count) << c.radius;
    EXPECT_NEAR(SignedArea(outline), c.area, 1e-4f) << c.radius;
    EXPECT_TRUE(IsConvex(outline));
    EXPECT_EQ(BoundingBox(outline), rect);
  }
}

}  // namespace
}  // namespace inkleap
