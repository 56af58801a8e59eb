/*
 * Builds a delivery area as an inactive piece whose one child carries the tag, trigger box, fill,
 * dashed rim and class glyph. Create assembles these parts and calls SetUp to colour them from the
 * zone's class before switching the piece on. The type must therefore be set before SetUp runs.
 */
#include "objects/DeliverZone.h"

#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/GameLayers.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The dashed rim: width, dash and gap (world units).
constexpr float RIM_LINE_WIDTH = 0.045f;
// Dash and gap repeat every 0.26 units, so a side of 2.6 units shows about ten dashes.
constexpr float RIM_DASH = 0.16f;
constexpr float RIM_GAP = 0.1f;

}  // namespace

DeliverZone& DeliverZone::Create(GameObject& parent, const DeliverZoneDef& def) {
  GameObject& object = CreatePiece(parent, std::string(DeliverZoneDef::KIND), def.position, def.rotation);
  object.SetLayer(layers::GOAL);
  DeliverZone& zone = object.AddComponent<DeliverZone>();
  zone.type = def.type;

  GameObject& area = object.GetScene().CreateObject("Area", &object);
  area.SetTag(std::string(tags::DELIVER_ZONE));
  area.SetLayer(layers::GOAL);
  area.AddComponent<BoxCollider2D>(def.size).SetIsTrigger(true);
  SpriteRenderer& fill = area.AddComponent<SpriteRenderer>();
  fill.sprite = Sprite::MakeRect(def.size);
  fill.SetSortingLayerName(LEVEL_LAYER);
  fill.sortingOrder = ZONE_ORDER;
  const Vec2 half = def.size * 0.5f;
  // Counter-clockwise around the child's origin: a size of 4 by 2 gives (-2, -1), (2, -1), (2, 1),
  // (-2, 1). The loop flag draws the closing side, so the first corner is not repeated.
  const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  LineRenderer& rim = area.AddComponent<LineRenderer>();
  rim.useWorldSpace = false;
  rim.loop = true;
  rim.SetWidth(RIM_LINE_WIDTH);
  rim.material.dashLength = RIM_DASH;
  rim.material.gapLength = RIM_GAP;
  rim.SetPositions(corners);
  rim.SetSortingLayerName(LEVEL_LAYER);
  rim.sortingOrder = ZONE_ORDER + 1;
  AddClassGlyph(area, def.type, NO_THEME_COLOR, GlyphSizeFor({-half.x, -half.y, def.size.x, def.size.y}), {0, 0},
                ZONE_ORDER + 2);
  zone.SetUp(NO_THEME_COLOR);
  object.SetActive(true);
  return zone;
}

void DeliverZone::SetUp(Color c) {
  // Create calls this while the piece is inactive, so the search must include inactive objects.
  // The fill has to come first, because front() gets the translucent colour and the rest get the
  // glyph tint.
  sr = GetGameObject().GetComponentsInChildren<SpriteRenderer>(true);
  for (const auto& child : GetGameObject().Children()) {
    if (auto* box = child->GetComponentInChildren<BoxCollider2D>(true)) {
      box->SetIsTrigger(true);
      break;
    }
  }
  const Color color = ClassColorOf(type, c);
  if (!sr.empty()) sr.front()->color = color.WithAlpha(FILL_ALPHA);
  // The rim and the glyph follow the fill's class colour.
  for (size_t i = 1; i < sr.size(); ++i) sr[i]->color = GlyphTint(color);
  for (LineRenderer* rim : GetGameObject().GetComponentsInChildren<LineRenderer>(true)) {
    rim->SetColor(ShadeOf(color));
  }
}

}  // namespace inkleap
