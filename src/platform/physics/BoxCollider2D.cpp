/*
 * Describes the box as one convex polygon in the body's frame; both setters rebuild it through
 * ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <array>

#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = radius;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink, const Mat23& toBody) const {
  // The box is centred on the local origin: size 2 by 1 gives corners at ±1 and ±0.5.
  const Vec2 h = size_ * 0.5f;
  const std::array<Vec2, 4> corners = {toBody.TransformPoint({-h.x, -h.y}), toBody.TransformPoint({h.x, -h.y}),
                                       toBody.TransformPoint({h.x, h.y}), toBody.TransformPoint({-h.x, h.y})};
  // Without rounding, the polygon still gets the skin as its radius.
  sink.AddConvex(corners, edgeRadius_ > 0.0f ? edgeRadius_ * MaxAxisScale(toBody) : ShapeSink::SKIN);
}

}  // namespace inkleap
