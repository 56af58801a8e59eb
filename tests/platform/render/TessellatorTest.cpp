/*
 * Compares the tessellator's output with exact mathematical shapes. Each case pairs a drawing call
 * with a signed distance function for the same geometry, and two parameterized tests run over the
 * cases: one inspects the raw triangles and vertex colours, the other renders them and compares
 * coverage pixel by pixel. The remaining tests look only at the draw list, for colour gradients,
 * batching and input that has no area.
 */
#include "platform/render/Tessellator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/OffscreenBackend.h"

namespace inkleap {
namespace {

// Signed distance from a point to the exact shape, pixels: negative inside.
using SignedDistance = std::function<float(Vec2)>;

// Projects p onto the line and clamps to the ends. With a = (0, 0), b = (10, 0) and p = (13, 4), t
// is 1.3, clamped to 1, and the distance is 5. A segment of zero length would divide by zero, so
// it counts as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = ab.LengthSquared() > 0.0f ? Clamp01(Dot(p - a, ab) / ab.LengthSquared()) : 0.0f;
  return Distance(p, a + ab * t);
}

// The size is the distance to the nearest edge and the sign comes from counting edge crossings to
// the right of p. j trails i and starts at the last point, which closes the outline. The strict
// comparison on both ends counts a shared corner once and skips horizontal edges, so the division
// never sees a zero height.
SignedDistance PolygonShape(std::vector<Vec2> points) {
  return [points](Vec2 p) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      d = std::min(d, SegmentDistance(p, points[j], points[i]));
      if ((points[i].y > p.y) != (points[j].y > p.y) &&
          p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x) {
        inside = !inside;
      }
    }
    return inside ? -d : d;
  };
}

SignedDistance CircleShape(Vec2 center, float radius) {
  return [=](Vec2 p) { return Distance(p, center) - radius; };
}

// Measures from the inner rectangle left when the radius is taken off each side. For the case
// below the half width is 53.5, the inner half 35.5, so a point in the middle of the right side
// has qx = 18 and a distance of 18 - 18 = 0. Inside, where both values are negative, the larger
// one decides.
SignedDistance RoundedRectShape(Rect r, float radius) {
  return [=](Vec2 p) {
    const Vec2 c = r.Center();
    const float qx = std::fabs(p.x - c.x) - (r.width * 0.5f - radius);
    const float qy = std::fabs(p.y - c.y) - (r.height * 0.5f - radius);
    const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

// Everything within half the width of the centre line belongs to the stroke, which implies round
// caps and round joins. At least one point is required, because the search starts from points[0].
SignedDistance StrokeShape(std::vector<Vec2> points, float width, bool closed) {
  return [=](Vec2 p) {
    float d = Distance(p, points[0]);
    for (size_t i = 0; i + 1 < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
    if (closed) d = std::min(d, SegmentDistance(p, points.back(), points.front()));
    return d - width * 0.5f;
  };
}

// draw and shape must describe the same geometry, as the tests compare one with the other. The
// colour is left to the caller because the two tests need different ones.
struct ShapeCase {
  std::string name;
  std::function<void(Tessellator&, Color)> draw;
  SignedDistance shape;
  bool isFill;  // fills keep one winding throughout
};

// All shapes stay inside the 128 x 128 target of the coverage test, stroke width included;
// anything cut off there would count as lost area.
std::vector<ShapeCase> Cases() {
  const std::vector<Vec2> hexagon{{64, 14}, {107, 39}, {107, 89}, {64, 114}, {21, 89}, {21, 39}};
  const std::vector<Vec2> ell{{20, 20}, {50.5f, 20}, {50.5f, 80}, {108, 80}, {108, 108.5f}, {20, 108.5f}};
  const std::vector<Vec2> sharpTurn{{15, 100}, {64, 20}, {112, 100}};
  // The first segment is 0.5 px long under a pen 12 px wide, so the join is far larger than the
  // segment itself.
  const std::vector<Vec2> shortSegment{{30, 60}, {30.4f, 60.3f}, {100, 75}};
  const std::vector<Vec2> zigzag{{15, 90}, {35, 35}, {50, 95}, {70, 30}, {85, 95}, {112, 40}};
  const std::vector<Vec2> triangle{{20, 20}, {108, 40}, {50, 108}};
  // Steps are at most about 6 px long, shorter than the 10 px stroke width, so neighbouring joins
  // crowd each other.
  const std::vector<Vec2> wiggle = [] {
    std::vector<Vec2> points;
    for (int i = 0; i <= 60; ++i) points.push_back({14.0f + i * 1.7f, 64.0f + 30.0f * std::sin(i * 0.2f)});
    return points;
  }();
  return {
      {"ConvexFill", [=](Tessellator& t, Color c) { t.FillConvex(hexagon, c); }, PolygonShape(hexagon), true},
      {"ConcaveFill", [=](Tessellator& t, Color c) { t.FillPolygon(ell, c); }, PolygonShape(ell), true},
      {"Circle", [](Tessellator& t, Color c) { t.FillCircle({64.3f, 63.8f}, 41.7f, c); }, CircleShape({64.3f, 63.8f}, 41.7f),
       true},
      {"RoundedRect", [](Tessellator& t, Color c) { t.FillRoundedRect({10.5f, 30, 107, 60.5f}, 18, c); },
       RoundedRectShape({10.5f, 30, 107, 60.5f}, 18), true},
      {"SharpTurn", [=](Tessellator& t, Color c) { t.StrokePolyline(sharpTurn, 14, c, c, false); },
       StrokeShape(sharpTurn, 14, false), false},
      {"VeryShortSegment", [=](Tessellator& t, Color c) { t.StrokePolyline(shortSegment, 12, c, c, false); },
       StrokeShape(shortSegment, 12, false), false},
      {"ZigZag", [=](Tessellator& t, Color c) { t.StrokePolyline(zigzag, 9, c, c, false); }, StrokeShape(zigzag, 9, false),
       false},
      {"ClosedStroke", [=](Tessellator& t, Color c) { t.StrokePolyline(triangle, 7, c, c, true); },
       StrokeShape(triangle, 7, true), false},
      {"DenseCurve", [=](Tessellator& t, Color c) { t.StrokePolyline(wiggle, 10, c, c, false); },
       StrokeShape(wiggle, 10, false), false},
      {"Dot", [](Tessellator& t, Color c) { t.StrokePolyline(std::vector<Vec2>{{64, 64}, {64, 64}}, 20, c, c, false); },
       CircleShape({64, 64}, 10), false},
  };
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShapeCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class TessellatorShapes : public ::testing::TestWithParam<ShapeCase> {};

// The triangles themselves: none degenerate, fills never fold over, and the fringe is clear on the
// outside (and, for fills, opaque on the inside).
TEST_P(TessellatorShapes, TrianglesAndFringe) {
  const ShapeCase& c = GetParam();
  DrawList list;
  Tessellator tess(list);
  c.draw(tess, {0.2f, 0.4f, 0.6f, 1.0f});
  const auto& v = list.Vertices();
  const auto& idx = list.Indices();
  ASSERT_FALSE(idx.empty());
  int positive = 0, negative = 0;
  for (size_t i = 0; i < idx.size(); i += 3) {
    // The cross product is twice the signed area: its size exposes slivers and its sign gives the
    // winding.
    const float area2 = Cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
    EXPECT_GT(std::fabs(area2), 1e-6f) << "degenerate triangle " << i / 3;
    (area2 > 0 ? positive : negative)++;
  }
  if (c.isFill) {
    // Either winding is fine as long as a fill does not mix the two; a flipped triangle would mean
    // overlap.
    EXPECT_TRUE(positive == 0 || negative == 0) << positive << " vs " << negative << " triangles fold over";
  }
  for (const DrawVertex& vertex : v) {
    // Vertices within 0.3 px of the outline are left unchecked for alpha. Beyond that they must be
    // fully clear outside, and never further out than 0.75 px.
    const float d = c.shape(vertex.position);
    EXPECT_LE(d, 0.75f) << "vertex (" << vertex.position.x << ", " << vertex.position.y << ") far outside";
    if (d > 0.3f) {
      EXPECT_EQ(vertex.color.a, 0.0f) << "outer vertex not clear at distance " << d;
    }
    // (A stroke's pieces overlap, so a piece's clear rim may lie inside another piece.)
    if (c.isFill && d < -0.3f) {
      EXPECT_EQ(vertex.color.a, 1.0f) << "inner vertex not opaque at distance " << d;
    }
  }
}

// What a player sees: rendered black on white, each pixel's coverage matches the exact shape's
// (supersampled), so there are no seams, gaps, bumps at joins or lost area.
TEST_P(TessellatorShapes, CoverageMatchesExactShape) {
  const ShapeCase& c = GetParam();
  constexpr int SIZE = 128, SAMPLES = 8;
  OffscreenBackend backend(SIZE, SIZE);
  DrawList list;
  Tessellator tess(list);
  c.draw(tess, Color::Black());
  backend.Present(list, Color::White());

  double drawn = 0, exact = 0, worst = 0;
  int worstX = 0, worstY = 0;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      // A pixel whose centre is over a pixel from the outline is wholly in or out.
      const float centre = c.shape({x + 0.5f, y + 0.5f});
      double truth = centre < 0.0f ? 1.0 : 0.0;
      // Half a pixel's diagonal is about 0.71, so with a limit of 1 no pixel the outline crosses
      // misses the finer sampling.
      if (std::fabs(centre) < 1.0f) {
        int inside = 0;
        for (int sy = 0; sy < SAMPLES; ++sy) {
          for (int sx = 0; sx < SAMPLES; ++sx) {
            // Samples sit at the centres of an 8 x 8 grid; 48 of 64 inside gives a coverage of
            // 0.75.
            inside += c.shape({x + (sx + 0.5f) / SAMPLES, y + (sy + 0.5f) / SAMPLES}) < 0.0f ? 1 : 0;
          }
        }
        truth = inside / double(SAMPLES * SAMPLES);
      }
      // Black on white makes darkness equal coverage, so one channel is enough.
      const double seen = 1.0 - backend.ReadPixel(x, y).r / 255.0;
      drawn += seen;
      exact += truth;
      if (std::fabs(seen - truth) > worst) {
        worst = std::fabs(seen - truth);
        worstX = x;
        worstY = y;
      }
    }
  }
  // The sum catches a small bias spread over many pixels, while the worst pixel catches a local
  // gap the sum would hide. A dot of radius 10 covers about 314 pixels and may be off by about
  // 3.6.
  EXPECT_NEAR(drawn, exact, exact * 0.005 + 2.0) << "covered area";
  EXPECT_LT(worst, 0.3) << "at pixel (" << worstX << ", " << worstY << ")";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TessellatorShapes, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(Tessellator, StrokeColourRunsAlongTheLength) {
  DrawList list;
  Tessellator tess(list);
  // The middle point is off centre on purpose: at x = 30 the colour must be 0.7 red and 0.3 blue,
  // where blending by point index would give half and half.
  const std::vector<Vec2> line{{0, 0}, {30, 0}, {100, 0}};
  tess.StrokePolyline(line, 4, {1, 0, 0, 1}, {0, 0, 1, 1}, false);
  for (const DrawVertex& v : list.Vertices()) {
    // The clamp covers vertices that reach past either end of the line; they keep the end colour.
    const float t = Clamp01(v.position.x / 100.0f);
    EXPECT_NEAR(v.color.r, 1.0f - t, 1e-4f) << "at x " << v.position.x;
    EXPECT_NEAR(v.color.b, t, 1e-4f) << "at x " << v.position.x;
  }
}

TEST(Tessellator, KeepsTheClipAndBatchesByTexture) {
  DrawList list;
  Tessellator tess(list);
  list.SetState(NO_TEXTURE, Rect{0, 0, 50, 50});
  tess.FillCircle({10, 10}, 5, Color::White());
  tess.Image(7, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
  tess.FillRect({0, 0, 5, 5}, Color::White());
  // The third shape returns to no texture but cannot join the first batch, since that would change
  // the drawing order.
  ASSERT_EQ(list.Commands().size(), 3u);
  EXPECT_EQ(list.Commands()[1].texture, 7u);
  for (const DrawCommand& command : list.Commands()) EXPECT_EQ(command.clip, (Rect{0, 0, 50, 50}));
}

TEST(Tessellator, DegenerateInputDrawsNothing) {
  DrawList list;
  Tessellator tess(list);
  tess.FillConvex(std::vector<Vec2>{{1, 1}, {1, 1}, {5, 5}}, Color::White());
  tess.FillConvex(std::vector<Vec2>{{1, 1}, {3, 3}, {5, 5}}, Color::White());
  tess.FillPolygon(std::vector<Vec2>{{1, 1}, {2, 2}}, Color::White());
  tess.FillCircle({5, 5}, 0, Color::White());
  tess.StrokePolyline(std::vector<Vec2>{}, 3, Color::White(), Color::White(), false);
  tess.StrokePolyline(std::vector<Vec2>{{1, 1}, {4, 4}}, 0, Color::White(), Color::White(), false);
  tess.FillRect({0, 0, 10, 10}, Color::Clear());
  // Indices are what counts: without them no triangle is drawn.
  EXPECT_TRUE(list.Indices().empty());
}

}  // namespace
}  // namespace inkleap
