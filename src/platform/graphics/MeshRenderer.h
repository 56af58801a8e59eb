#pragma once
// Draws a filled polygon outline — ground pieces, star boxes — in its material's colour, with an
// optional outline stroke. The outline (concave allowed) is triangulated once, and again only when it
// changes. An outline that cannot be triangulated (self-crossing, no area) is logged once and drawn
// as its outline stroke only.

#include <span>
#include <vector>

#include "platform/geometry/Triangulate.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"

namespace inkleap {

class MeshRenderer : public Renderer {
 public:
  // Colour of the fill (multiplied by `color`).
  Material material;
  // Draws a stroke along the outline, centred on it.
  bool drawOutline = false;
  Color outlineColor = Color::Black();
  // Width of the outline stroke, world units.
  float outlineWidth = 0.05f;

  // Sets the polygon, in the object's local units; triangulates it.
  void SetOutline(std::span<const Vec2> localPoints);
  std::span<const Vec2> Outline() const { return outline_; }
  // Whether the outline has a fill (it triangulated).
  bool HasFill() const { return !triangles_.empty(); }

  bool HasContent() const override { return outline_.size() >= 2; }
  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;

 private:
  std::vector<Vec2> outline_;
  std::vector<TriangleIndices> triangles_;
  Rect localBounds_{};
  bool failureLogged_ = false;
  std::vector<Vec2> screen_;
  std::vector<Vec2> normals_;
};

}  // namespace inkleap
