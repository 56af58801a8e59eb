#pragma once
// Where a collider's BuildShapes puts its shapes: each one becomes a Box2D fixture on the carrier
// body, in the body's frame. Degenerate shapes (no area, zero radius) are dropped, never passed on
// to Box2D, which would replace them by a default box.

#include <box2d/box2d.h>

#include <algorithm>
#include <span>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

namespace inkleap {

// The larger stretch of a local-to-body matrix, for radii and widths.
inline float MaxAxisScale(const Mat23& m) {
  return std::max(Vec2{m.m00, m.m10}.Length(), Vec2{m.m01, m.m11}.Length());
}

class ShapeSink {
 public:
  // Box2D's skin around polygons and edges (metres).
  static constexpr float SKIN = b2_polygonRadius;
  static_assert(SKIN == Collider2D::CONTACT_OFFSET, "the public skin is Box2D's");

  ShapeSink(Collider2D& collider, b2Body& body, const b2FixtureDef& def)
      : collider_(collider), body_(body), def_(def) {}

  // A circle (metres). Radii below Box2D's slop are dropped.
  void AddCircle(Vec2 center, float radius);
  // A convex polygon, either winding; more than 8 points are split into a fan of pieces.
  void AddConvex(std::span<const Vec2> points, float radius = SKIN);
  // A two-sided edge.
  void AddEdge(Vec2 a, Vec2 b, float radius = SKIN);

 private:
  void Create(const b2Shape& shape);

  Collider2D& collider_;
  b2Body& body_;
  b2FixtureDef def_;
};

}  // namespace inkleap
