#include <gtest/gtest.h>

#include "platform/geometry/GeometryTestShapes.h"
#include "platform/geometry/Segment.h"
#include "platform/geometry/StrokeOutline.h"

namespace inkleap {
namespace {

constexpr float WIDTH = 0.15f;
constexpr float HALF = WIDTH * 0.5f;

std::vector<Vec2> StraightStroke() {
  std::vector<Vec2> out;
  for (int i = 0; i <= 20; ++i) out.push_back({0.1f * static_cast<float>(i), 0});
  return out;
}

float DistanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
  float best = Distance(p, line[0]);
  for (size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, DistancePointSegment(p, line[i], line[i + 1]));
  return best;
}

TEST(StrokeOutline, StraightBandAreaWithEachCap) {
  const std::vector<Vec2> butt = StrokeBandOutline(StraightStroke(), {.width = WIDTH, .cap = StrokeCap::Butt});
  EXPECT_TRUE(IsCounterClockwise(butt));
  EXPECT_NEAR(SignedArea(butt), 2.0f * WIDTH, 1e-5f);
  EXPECT_EQ(BoundingBox(butt), (Rect{0, -HALF, 2, WIDTH}));

  const std::vector<Vec2> round = StrokeBandOutline(StraightStroke(), {.width = WIDTH, .cap = StrokeCap::Round, .roundSegments = 8});
  EXPECT_TRUE(IsSimple(round));
  // Two half 16-gons make one 16-gon of radius HALF.
  EXPECT_NEAR(SignedArea(round), 2.0f * WIDTH + 8.0f * HALF * HALF * std::sin(PI / 8.0f), 1e-5f);
  EXPECT_NEAR(BoundingBox(round).width, 2.0f + WIDTH, 1e-5f);
}

TEST(StrokeOutline, RightAngleJoins) {
  const std::vector<Vec2> corner{{0, 0}, {1, 0}, {1, 1}};
  // Miter: the outer corner is square and the inner side is cut where its offsets cross.
  const std::vector<Vec2> miter = StrokeBandOutline(corner, {.width = WIDTH, .join = StrokeJoin::Miter, .cap = StrokeCap::Butt});
  const std::vector<Vec2> expected{{0, -HALF}, {1 + HALF, -HALF}, {1 + HALF, 1}, {1 - HALF, 1}, {1 - HALF, HALF}, {0, HALF}};
  ASSERT_EQ(miter.size(), expected.size());
  // The outline may start anywhere on the ring; it runs in this order from there.
  size_t offset = 0;
  while (offset < miter.size() && Distance(miter[offset], expected[0]) > 1e-5f) ++offset;
  ASSERT_LT(offset, miter.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(miter[(offset + i) % miter.size()].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(miter[(offset + i) % miter.size()].y, expected[i].y, 1e-5f) << i;
  }
  // Round: the square outer corner becomes a quarter 16-gon.
  const std::vector<Vec2> round = StrokeBandOutline(corner, {.width = WIDTH, .join = StrokeJoin::Round, .cap = StrokeCap::Butt});
  EXPECT_NEAR(SignedArea(round), 4 * HALF - HALF * HALF + 2 * HALF * HALF * std::sin(PI / 8), 1e-5f);
  // Past the miter limit a sharp bend is bevelled instead.
  const std::vector<Vec2> hairpin{{0, 0}, {1, 0}, {0, 0.3f}};
  const std::vector<Vec2> bevel = StrokeBandOutline(hairpin, {.width = WIDTH, .join = StrokeJoin::Miter, .cap = StrokeCap::Butt});
  EXPECT_LT(BoundingBox(bevel).Max().x, 1 + HALF);
}

TEST(StrokeOutline, ZigZagBandsStayHalfAWidthFromTheStroke) {
  const std::vector<std::vector<Vec2>> strokes = {test::ZigZagStroke(220, 0.1f, 45.0f, 6), test::ZigZagStroke(200, 0.1f, 60.0f, 3),
                                                  test::WaveStroke(300, 0.1f, 80.0f, 50.0f)};
  for (const std::vector<Vec2>& stroke : strokes) {
    const std::vector<Vec2> outline = StrokeBandOutline(stroke, {.width = WIDTH});
    EXPECT_TRUE(IsSimple(outline));
    EXPECT_TRUE(IsCounterClockwise(outline));
    // Exactly half a width, except where a cut lands on a cap's chord, inside the circle by its sagitta.
    for (Vec2 p : outline) {
      const float d = DistanceToPolyline(p, stroke);
      ASSERT_LE(d, HALF + 1e-5f) << p.x << "," << p.y;
      ASSERT_GE(d, HALF * std::cos(PI / 16.0f) - 1e-5f) << p.x << "," << p.y;
    }
    for (Vec2 p : stroke) EXPECT_TRUE(PointInPolygon(p, outline));
  }
}

TEST(StrokeOutline, DegenerateStrokes) {
  // A tap: a dot of the band's width, or nothing without round caps.
  const std::vector<Vec2> tap{{1, 1}, {1, 1}, {1.00001f, 1}};
  const std::vector<Vec2> dot = StrokeBandOutline(tap, {.width = WIDTH, .roundSegments = 8});
  EXPECT_EQ(dot.size(), 16u);
  for (Vec2 p : dot) EXPECT_NEAR(Distance(p, {1, 1}), HALF, 1e-5f);
  EXPECT_TRUE(StrokeBandOutline(tap, {.width = WIDTH, .cap = StrokeCap::Butt}).empty());
  EXPECT_TRUE(StrokeBandOutline(std::vector<Vec2>{}, {}).empty());
}

TEST(StrokeOutline, SegmentRectangleAndRoundCap) {
  const std::array<Vec2, 4> rect = SegmentRectangle({0, 0}, {2, 0}, 0.5f);
  EXPECT_EQ(rect, (std::array<Vec2, 4>{Vec2{0, -0.25f}, Vec2{2, -0.25f}, Vec2{2, 0.25f}, Vec2{0, 0.25f}}));
  const std::array<Vec2, 4> diagonal = SegmentRectangle({1, 1}, {2, 2}, 0.2f);
  EXPECT_NEAR(SignedArea(diagonal), std::sqrt(2.0f) * 0.2f, 1e-5f);
  const std::array<Vec2, 4> point = SegmentRectangle({1, 1}, {1, 1}, 0.2f);
  EXPECT_EQ(point[0], (Vec2{1, 0.9f}));

  const std::vector<Vec2> cap = RoundCap({1, 1}, {0, 3}, 0.5f, 4);
  ASSERT_EQ(cap.size(), 5u);
  EXPECT_NEAR(cap[0].x, 1.5f, 1e-5f);  // heading up, the right side is +x
  EXPECT_NEAR(cap[0].y, 1.0f, 1e-5f);
  EXPECT_NEAR(cap[2].y, 1.5f, 1e-5f);  // the tip
  EXPECT_NEAR(cap[4].x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace inkleap
