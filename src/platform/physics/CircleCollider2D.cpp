/*
 * Supplies a single circle, rebuilt when the radius changes.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink, const Mat23& toBody) const {
  // toBody already includes the offset, so local zero is the centre.
  sink.AddCircle(toBody.TransformPoint({0, 0}), radius_ * MaxAxisScale(toBody));
}

}  // namespace inkleap
