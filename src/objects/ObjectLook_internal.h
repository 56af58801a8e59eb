#pragma once
// How level objects are built and drawn from their shapes, so what is seen is what collides: the
// collider of a shape, the outline of a collider, rimmed meshes in class colours, class glyphs,
// and the sorting of the level's pieces.

#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

class Collider2D;
class GameObject;
class LineRenderer;
class MeshRenderer;
class SpriteRenderer;

// The sorting layer of level objects and their orders in it, back to front.
inline constexpr const char* LEVEL_LAYER = "Level";
inline constexpr int ZONE_ORDER = 0;       // delivery and dead zones (0..3)
inline constexpr int GROUND_ORDER = 4;     // scenery
inline constexpr int BLOCK_ORDER = 6;      // level blocks (6, glyph 7)
inline constexpr int STAR_BOX_ORDER = 10;  // star boxes (10, star 11, glyph 12)
inline constexpr int GOAL_ORDER = 14;      // stars, ghosts, coins (14, glyph 15)

// Colour of the scenery.
inline constexpr Color GROUND_COLOR = Color::FromRgb(0x59606E);

// A new object `name` under `parent` at `position`, turned `degrees`, left inactive so that its
// components are all set before any of them wakes; activate it when it is complete.
GameObject& CreatePiece(GameObject& parent, std::string name, Vec2 position, float degrees = 0.0f);

// Adds the collider of `shape` to `object`.
Collider2D& AddShapeCollider(GameObject& object, const ShapeDef& shape);

// The outline of a box, circle or polygon collider in its object's local space (offset included,
// circles as a fine polygon); empty for other kinds.
std::vector<Vec2> ColliderOutline(const Collider2D& collider);

// A filled mesh of `outline` with a rim in the shade of `color`.
MeshRenderer& AddRimmedMesh(GameObject& object, std::span<const Vec2> outline, Color color, int order);
// Recolours such a mesh: `color` inside, its shade as the rim.
void TintRimmedMesh(MeshRenderer& mesh, Color color);

// The glyph size that suits a shape of these local bounds.
float GlyphSizeFor(Rect bounds);
// Adds the class glyph of `type` (none for class None) on `color`, `size` across at `at`.
SpriteRenderer* AddClassGlyph(GameObject& parent, BlockType type, Color color, float size, Vec2 at, int order);

// A line through `points` in the local space of a new child `name` of `parent`, on the level layer.
LineRenderer& AddLocalLine(GameObject& parent, std::string name, std::span<const Vec2> points, Color color,
                           float width, int order);

// A sprite renderer of the icon `icon`, `size` across, on a child `name` of `parent`.
SpriteRenderer& AddIconChild(GameObject& parent, std::string name, const std::string& icon, float size, int order);

}  // namespace inkleap
