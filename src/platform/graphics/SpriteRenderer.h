#pragma once
// Draws a sprite at its object's transform: rotated, scaled and flipped with it.

#include <vector>

#include "platform/geometry/Triangulate.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace inkleap {

class SpriteRenderer : public Renderer {
 public:
  // What is drawn.
  Sprite sprite;
  // Size in world units before the transform's scale; (0, 0) uses the sprite's own size.
  Vec2 size{};
  // Mirror the sprite about its pivot.
  bool flipX = false;
  bool flipY = false;
  // Its own material: the colour multiplies `color`; the texture offset scrolls texture sprites.
  Material material;

  // The size actually drawn (world units, before the transform's scale).
  Vec2 DrawnSize() const { return size.x > 0.0f && size.y > 0.0f ? size : sprite.size; }

  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;

 private:
  // Keeps a triangulation of a concave Polygon sprite while its points stay the same.
  void RefreshPolygon();

  std::vector<Vec2> polygonPoints_;
  std::vector<TriangleIndices> polygonTriangles_;
};

}  // namespace inkleap
