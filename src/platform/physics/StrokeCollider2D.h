#pragma once
// The band of a drawn stroke: one rectangle per segment of a polyline, the band's width across,
// plus a circle at every joint and end (round joints), so bends and ends are closed and long
// zig-zags of hundreds of points stay cheap to build. Built whole, it may merge the points of
// straight runs into one rectangle: bodies sliding along a band catch on the seams between
// rectangles, however flush.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace inkleap {

class StrokeCollider2D final : public Collider2D {
 public:
  // No point has made a shape yet.
  static constexpr size_t NO_ANCHOR = static_cast<size_t>(-1);

  StrokeCollider2D() = default;
  StrokeCollider2D(std::vector<Vec2> points, float width) : points_(std::move(points)), width_(width) {}

  // The polyline in the object's local space (metres). A single point makes one circle.
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  // Appends a point (rebuilds the shapes).
  void AddPoint(Vec2 point);
  // Full band width (metres).
  float Width() const { return width_; }
  void SetWidth(float width);
  // Circles at joints and ends (true) or bare rectangles.
  bool RoundJoints() const { return roundJoints_; }
  void SetRoundJoints(bool round);
  // Points within this distance (metres) of a straight run between two others are left out when
  // the band is built whole (SetPoints, a width change); 0 keeps every point. A point added on its
  // own (AddPoint) always makes its own rectangle.
  float SimplifyTolerance() const { return simplifyTolerance_; }
  void SetSimplifyTolerance(float metres);

 protected:
  void BuildShapes(ShapeSink& sink, const Mat23& toBody) const override;

 private:
  std::vector<Vec2> points_;
  float width_ = 0.15f;
  // The last point that made a shape, which a point added later joins to (points closer than the
  // physics slop make none).
  mutable size_t lastShapePoint_ = NO_ANCHOR;
  bool roundJoints_ = true;
  float simplifyTolerance_ = 0.0f;
};

}  // namespace inkleap
