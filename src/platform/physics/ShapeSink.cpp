/*
 * Turns circles, convex outlines and edges into fixtures on the carrier body and records each
 * fixture with the collider. Polygons go through the most steps: large outlines are split, then
 * each piece is welded, sorted, wrapped into a counter-clockwise hull and measured. Input that
 * fails a size check returns early without a fixture or an error, so a collider may end up with
 * fewer shapes than it asked for.
 */
#include "platform/physics/ShapeSink_internal.h"

#include <algorithm>
#include <array>

#include "platform/geometry/ConvexDecomposition.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld_internal.h"

namespace inkleap {

namespace {

// Box2D merges polygon points closer than this (metres).
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;

// Positive when o, a, b turn left, zero when they are collinear: (0,0), (1,0), (1,1) gives 1.
float Cross3(Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); }

// Convex hull (counter-clockwise, no collinear points) of at most 8 points; returns its size.
int Hull(std::span<const Vec2> in, std::array<Vec2, b2_maxPolygonVertices>& out) {
  std::array<Vec2, b2_maxPolygonVertices> points{};
  int n = 0;
  if (in.size() > points.size()) return 0;
  for (Vec2 p : in) {
    // A point is compared only with those already kept, so the first of a close group survives.
    const bool close = std::any_of(points.begin(), points.begin() + n, [&](Vec2 q) {
      return (p - q).LengthSquared() < WELD_DISTANCE * WELD_DISTANCE;
    });
    if (!close) points[static_cast<size_t>(n++)] = p;
  }
  if (n < 3) return 0;
  // Insertion sort by x, then y: at most eight points.
  for (int i = 1; i < n; ++i) {
    const Vec2 p = points[static_cast<size_t>(i)];
    int j = i - 1;
    for (; j >= 0 && (points[static_cast<size_t>(j)].x > p.x ||
                      (points[static_cast<size_t>(j)].x == p.x && points[static_cast<size_t>(j)].y > p.y));
         --j) {
      points[static_cast<size_t>(j + 1)] = points[static_cast<size_t>(j)];
    }
    points[static_cast<size_t>(j + 1)] = p;
  }
  // The lower chain runs left to right, then the upper one back; popping on <= 0 removes right
  // turns and collinear points.
  std::array<Vec2, 2 * b2_maxPolygonVertices> chain{};
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross3(chain[static_cast<size_t>(k - 2)], chain[static_cast<size_t>(k - 1)], points[static_cast<size_t>(i)]) <= 0.0f) --k;
    chain[static_cast<size_t>(k++)] = points[static_cast<size_t>(i)];
  }
  // The floor of k + 1 keeps the return pass from popping the finished lower chain.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross3(chain[static_cast<size_t>(k - 2)], chain[static_cast<size_t>(k - 1)], points[static_cast<size_t>(i)]) <= 0.0f) --k;
    chain[static_cast<size_t>(k++)] = points[static_cast<size_t>(i)];
  }
  // The return pass ends on the starting point again, so that duplicate is not counted.
  const int size = k - 1;
  if (size < 3) return 0;
  std::copy(chain.begin(), chain.begin() + size, out.begin());
  return size;
}

// Shoelace sum, positive for counter-clockwise input: a unit square sums to 2 and gives 1.
float HullArea(std::span<const Vec2> hull) {
  float twice = 0.0f;
  for (size_t i = 0; i < hull.size(); ++i) twice += Cross(hull[i], hull[(i + 1) % hull.size()]);
  return 0.5f * twice;
}

}  // namespace

void ShapeSink::Create(const b2Shape& shape) {
  // Works on a copy, so def_ never keeps a pointer to the caller's local shape; Box2D clones the
  // shape when it makes the fixture.
  b2FixtureDef def = def_;
  def.shape = &shape;
  collider_.fixtures_.push_back(body_.CreateFixture(&def));
}

void ShapeSink::AddCircle(Vec2 center, float radius) {
  // Written as a negation so that a NaN radius is dropped too.
  if (!(radius >= b2_linearSlop)) return;
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = radius;
  Create(circle);
}

void ShapeSink::AddConvex(std::span<const Vec2> points, float radius) {
  if (points.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
    for (const auto& piece : SplitConvexPolygon(points, b2_maxPolygonVertices)) AddConvex(piece, radius);
    return;
  }
  std::array<Vec2, b2_maxPolygonVertices> hull{};
  const int count = Hull(points, hull);
  if (count < 3 || HullArea(std::span<const Vec2>(hull.data(), static_cast<size_t>(count))) < PIECE_MIN_AREA) return;
  std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
  for (int i = 0; i < count; ++i) vertices[static_cast<size_t>(i)].Set(hull[static_cast<size_t>(i)].x, hull[static_cast<size_t>(i)].y);
  b2PolygonShape polygon;
  polygon.Set(vertices.data(), count);
  polygon.m_radius = radius;
  Create(polygon);
}

void ShapeSink::AddEdge(Vec2 a, Vec2 b, float radius) {
  if ((b - a).LengthSquared() < b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToB2(a), ToB2(b));
  edge.m_radius = radius;
  Create(edge);
}

}  // namespace inkleap
