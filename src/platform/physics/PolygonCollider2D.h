#pragma once
// A collider of one or more closed outlines. A concave or long outline is split into convex pieces
// of at most 8 vertices; an outline that cannot be split (self-intersecting, no area) is skipped
// with a log line.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace inkleap {

class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> path) { paths_.push_back(std::move(path)); }

  int PathCount() const { return static_cast<int>(paths_.size()); }
  // Adds or drops outlines at the end (new ones are empty).
  void SetPathCount(int count);
  // Outline `index` in the object's local space (metres), either winding.
  const std::vector<Vec2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  // Replaces every outline by one.
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeSink& sink, const Mat23& toBody) const override;

 private:
  std::vector<std::vector<Vec2>> paths_;
};

}  // namespace inkleap
