/*
 * Turns a level-file area definition into a scene object with markers, trigger, look and colour,
 * and maps an area type to the pull on its strokes. Create sets typeArea before it calls
 * DrawAreaLook::Build, which reads it to choose between arrows and hatching, and tints last, once
 * the parts exist. Start tints again from colorArea, so a class changed after Create still shows.
 */
#include "drawing/DrawArea.h"

#include <cmath>

#include "drawing/DrawAreaLook_internal.h"
#include "drawing/DrawingCalls_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/GameLayers.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

namespace {

// Strokes fall as things do.
constexpr float PULL = 9.81f;

}  // namespace

// None shares the upward pull of Up: both leave the switch and reach the last return.
std::optional<Vec2> StrokePull(AreaType type) {
  switch (type) {
    case AreaType::Static: return std::nullopt;
    case AreaType::Right: return Vec2{PULL, 0.0f};
    case AreaType::Down: return Vec2{0.0f, -PULL};
    case AreaType::Left: return Vec2{-PULL, 0.0f};
    case AreaType::None:
    case AreaType::Up: break;
  }
  return Vec2{0.0f, PULL};
}

// Down gives atan2(-9.81, 0), which is -90 degrees, and Left gives 180.
std::optional<float> StrokePullDegrees(AreaType type) {
  const std::optional<Vec2> pull = StrokePull(type);
  if (!pull) return std::nullopt;
  return std::atan2(pull->y, pull->x) * RAD2DEG;
}

DrawArea& DrawArea::Create(GameObject& parent, const DrawAreaDef& def) {
  Scene& scene = parent.GetScene();
  const Rect rect = def.bounds.ToRect();
  // The markers are placed relative to the centre: an area of 4 by 2 has Left at x = -2 and Top at
  // y = 1.
  const Vec2 half = rect.Size() * 0.5f;
  GameObject& object = scene.CreateObject("DrawArea", &parent);
  object.GetTransform().SetLocalPosition(rect.Center());
  object.SetTag(std::string(tags::DRAW_AREA));
  object.SetLayer(layers::DRAW_AREA);
  // The bound markers come first: strokes read their rectangle from children 0 to 3.
  const struct {
    const char* name;
    Vec2 at;
  } markers[] = {{"Left", {-half.x, 0.0f}}, {"Right", {half.x, 0.0f}}, {"Top", {0.0f, half.y}}, {"Bottom", {0.0f, -half.y}}};
  for (const auto& marker : markers) scene.CreateObject(marker.name, &object).GetTransform().SetLocalPosition(marker.at);
  object.AddComponent<BoxCollider2D>(rect.Size()).SetIsTrigger(true);

  DrawArea& area = object.AddComponent<DrawArea>();
  area.typeArea = def.typeArea;
  area.colorArea = def.colorArea;
  DrawAreaLook::Build(area, rect.Size());
  area.SetColor(area.colorArea);
  return area;
}

void DrawArea::Start() { SetColor(colorArea); }

void DrawArea::SetColor(BlockType color) {
  DrawAreaLook::Tint(*this, drawing::AreaColor(color), drawing::AreaGlyph(color));
  // Must follow Tint, which has just given childSprite the new colour.
  if (flySprite && childSprite) flySprite->color = childSprite->color;
}

Color DrawArea::GetColorType() const {
  if (childSprite) return childSprite->color;
  return drawing::AreaColor(colorArea);
}

}  // namespace inkleap
