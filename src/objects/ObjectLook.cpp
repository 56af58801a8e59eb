/*
 * Shared building steps for level pieces: an inactive object, a collider made from a shape, an
 * outline read back from a collider, and the meshes, glyphs, icons and lines drawn for it. Reading
 * the outline from the collider keeps the picture in step with what collides. The drawing helpers
 * put their renderers on the level's sorting layer and leave the order within it to the caller.
 */
#include "objects/ObjectLook_internal.h"

#include <algorithm>

#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/geometry/Shapes.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// Corners of the polygon a circle is drawn as: fine enough that its rim looks round.
constexpr int CIRCLE_CORNERS = 40;
// Glyphs: a fraction of the shape's shorter side, within limits (world units).
constexpr float GLYPH_FRACTION = 0.45f;
constexpr float GLYPH_MIN = 0.16f;
constexpr float GLYPH_MAX = 0.5f;

}  // namespace

// The piece comes back inactive at scale 1, with position and angle relative to the parent. The
// caller adds components, fills in their fields and then activates it; without that last step it
// stays unseen.
GameObject& CreatePiece(GameObject& parent, std::string name, Vec2 position, float degrees) {
  GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.SetActive(false);
  object.GetTransform().SetLocal(position, degrees, {1, 1});
  return object;
}

// A shape that is neither box nor circle must be a polygon, since std::get throws for any other
// alternative.
Collider2D& AddShapeCollider(GameObject& object, const ShapeDef& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return object.AddComponent<BoxCollider2D>(box->size);
  if (const auto* circle = std::get_if<CircleShape>(&shape)) {
    return object.AddComponent<CircleCollider2D>(circle->radius);
  }
  return object.AddComponent<PolygonCollider2D>(std::get<PolygonShape>(shape).points);
}

// Points are in the object's local space, so its own position and rotation are not applied. A box
// of size 2 by 4 at offset (1, 0) gives (0, -2), (2, -2), (2, 2), (0, 2), counter-clockwise. A
// polygon contributes only its first path, and one without paths gives an empty outline, which
// callers must be ready for.
std::vector<Vec2> ColliderOutline(const Collider2D& collider) {
  const Vec2 offset = collider.Offset();
  std::vector<Vec2> outline;
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    const Vec2 half = box->Size() * 0.5f;
    outline = {offset - half, offset + Vec2{half.x, -half.y}, offset + half, offset + Vec2{-half.x, half.y}};
  } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    outline = CirclePoints(offset, circle->Radius(), CIRCLE_CORNERS);
  } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
    if (polygon->PathCount() > 0) {
      for (Vec2 p : polygon->GetPath(0)) outline.push_back(offset + p);
    }
  }
  return outline;
}

MeshRenderer& AddRimmedMesh(GameObject& object, std::span<const Vec2> outline, Color color, int order) {
  MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
  mesh.SetOutline(outline);
  mesh.drawOutline = true;
  mesh.outlineWidth = 2.0f * RIM_WIDTH;
  mesh.SetSortingLayerName(LEVEL_LAYER);
  mesh.sortingOrder = order;
  TintRimmedMesh(mesh, color);
  return mesh;
}

// Changes just the two colours, so the mesh keeps its outline, rim width and sorting.
void TintRimmedMesh(MeshRenderer& mesh, Color color) {
  mesh.material.color = color;
  mesh.outlineColor = ShadeOf(color);
}

// The shorter side decides: 2 by 0.8 gives 0.45 * 0.8 = 0.36. A shorter side of 0.3 would give
// 0.135 and is raised to 0.16, and one of 2 would give 0.9 and is cut to 0.5.
float GlyphSizeFor(Rect bounds) {
  return std::clamp(GLYPH_FRACTION * std::min(bounds.width, bounds.height), GLYPH_MIN, GLYPH_MAX);
}

// Returns null when there is no glyph to draw, so a caller that keeps the pointer must test it.
SpriteRenderer* AddClassGlyph(GameObject& parent, BlockType type, Color color, float size, Vec2 at, int order) {
  const std::string glyph = ClassGlyphOf(type);
  if (glyph.empty()) return nullptr;
  return &AddGlyph(parent, glyph, GlyphTint(color), size, at, LEVEL_LAYER, order);
}

SpriteRenderer& AddIconChild(GameObject& parent, std::string name, const std::string& icon, float size, int order) {
  GameObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
  SpriteRenderer& sprite = child.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite::MakeIcon(icon, size);
  sprite.SetSortingLayerName(LEVEL_LAYER);
  sprite.sortingOrder = order;
  return sprite;
}

LineRenderer& AddLocalLine(GameObject& parent, std::string name, std::span<const Vec2> points, Color color,
                           float width, int order) {
  GameObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
  LineRenderer& line = child.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.SetPositions(points);
  line.SetWidth(width);
  line.SetColor(color);
  line.SetSortingLayerName(LEVEL_LAYER);
  line.sortingOrder = order;
  return line;
}

}  // namespace inkleap
