/*
 * Turns a list of points into edges between neighbours, reporting a shape change after either
 * setter.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink, const Mat23& toBody) const {
  const float radius = edgeRadius_ > 0.0f ? edgeRadius_ * MaxAxisScale(toBody) : ShapeSink::SKIN;
  // Starting at 1 avoids computing size() - 1, which would wrap around for an empty list; three
  // points give two edges.
  for (size_t i = 1; i < points_.size(); ++i) {
    sink.AddEdge(toBody.TransformPoint(points_[i - 1]), toBody.TransformPoint(points_[i]), radius);
  }
}

}  // namespace inkleap
