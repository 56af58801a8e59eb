#pragma once
// A circle collider.

#include "platform/physics/Collider2D.h"

namespace inkleap {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  // Radius in the object's local space (metres); scaled by the larger axis of the object's scale.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeSink& sink, const Mat23& toBody) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace inkleap
