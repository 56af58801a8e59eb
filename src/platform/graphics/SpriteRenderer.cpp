/*
 * Turns a sprite and its object's transform into one DrawSprite call. Draw first brings the cached
 * triangulation up to date, then gathers matrix, size, tint, flips and texture offset into a
 * placement. WorldBounds starts from the same DrawnSize that Draw passes on.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/geometry/Polygon.h"
#include "platform/graphics/RenderContext.h"

namespace inkleap {

Rect SpriteRenderer::WorldBounds() const {
  const Vec2 s = DrawnSize();
  // The pivot is a fraction of the size: size 2 x 1 with pivot (0.5, 0.5) starts the box at (-1,
  // -0.5).
  const Rect local{-sprite.pivot.x * s.x, -sprite.pivot.y * s.y, s.x, s.y};
  return TransformBounds(GetTransform().LocalToWorld(), local);
}

void SpriteRenderer::RefreshPolygon() {
  if (sprite.shape != SpriteShape::Polygon) {
    polygonTriangles_.clear();
    return;
  }
  if (sprite.points == polygonPoints_) return;
  // Stored before the checks below, so an outline that is rejected or fails to triangulate isn't
  // tried again on each draw.
  polygonPoints_ = sprite.points;
  polygonTriangles_.clear();
  // Repeated points would confuse the fill's fringe: such outlines are left to the per-draw path.
  if (polygonPoints_.size() < 4 || RemoveDuplicatePoints(polygonPoints_, 0.0f, true).size() != polygonPoints_.size()) {
    return;
  }
  if (IsConvex(polygonPoints_)) return;
  if (Result<std::vector<TriangleIndices>> triangles = Triangulate(polygonPoints_)) {
    polygonTriangles_ = std::move(triangles).Value();
  }
}

void SpriteRenderer::Draw(RenderContext& context) {
  RefreshPolygon();
  SpritePlacement placement;
  placement.polygonTriangles = polygonTriangles_;
  placement.toScreen = context.worldToScreen * GetTransform().LocalToWorld();
  placement.size = DrawnSize();
  placement.tint = color * material.color;
  placement.flipX = flipX;
  placement.flipY = flipY;
  placement.uvOffset = material.textureOffset;
  if (material.texture != NO_TEXTURE && sprite.shape == SpriteShape::Texture && sprite.texture != material.texture) {
    // Works on a copy, so the override leaves `sprite.texture` as it was set.
    Sprite textured = sprite;
    textured.texture = material.texture;
    DrawSprite(context, textured, placement);
    return;
  }
  DrawSprite(context, sprite, placement);
}

}  // namespace inkleap
