#include "drawing/DrawArea.h"

#include "drawing/DrawAreaLook_internal.h"
#include "drawing/DrawingCalls_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/GameLayers.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

DrawArea& DrawArea::Create(GameObject& parent, const DrawAreaDef& def) {
  Scene& scene = parent.GetScene();
  const Rect rect = def.bounds.ToRect();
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
  if (flySprite && childSprite) flySprite->color = childSprite->color;
}

Color DrawArea::GetColorType() const {
  if (childSprite) return childSprite->color;
  return drawing::AreaColor(colorArea);
}

}  // namespace inkleap
