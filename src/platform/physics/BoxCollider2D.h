#pragma once
// A rectangle collider, optionally with rounded corners.

#include "platform/physics/Collider2D.h"

namespace inkleap {

class BoxCollider2D final : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : size_(size) {}

  // Width and height in the object's local space (metres).
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // Radius rounding the corners; it adds to the size on every side (metres).
  float EdgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(ShapeSink& sink, const Mat23& toBody) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0.0f;
};

}  // namespace inkleap
