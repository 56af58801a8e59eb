#pragma once
// An open chain of two-sided edges through a list of points; it has no area (and no mass).

#include <vector>

#include "platform/physics/Collider2D.h"

namespace inkleap {

class EdgeCollider2D final : public Collider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

  // The chain's points in the object's local space (metres); fewer than two make no edge.
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  // Thickness around the edges (metres).
  float EdgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(ShapeSink& sink, const Mat23& toBody) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius_ = 0.0f;
};

}  // namespace inkleap
