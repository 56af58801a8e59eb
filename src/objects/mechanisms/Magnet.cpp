/*
 * Builds the magnet area as one object carrying the trigger box, the tinted field and a dashed
 * border, with a child for the horseshoe, and activates it after the last component is added. From
 * then on the trigger callback does the work: it filters by tag, finds the body behind the
 * collider and freezes it. The area keeps no list of what it caught, and nothing here turns a body
 * dynamic again.
 */
#include "objects/mechanisms/Magnet.h"

#include <algorithm>
#include <vector>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"

namespace inkleap {

namespace {

constexpr Color FIELD_COLOR = Color::FromRgb(0xC0392B);
constexpr float FIELD_ALPHA = 0.14f;
constexpr float BORDER_WIDTH = 0.04f;
// The horseshoe drawn in the area's middle, as a fraction of its shorter side.
constexpr float SHOE_FRACTION = 0.45f;
constexpr int SHOE_POINTS = 12;

}  // namespace

Magnet& Magnet::Create(GameObject& parent, const MagnetDef& def) {
  GameObject& object = CreatePiece(parent, std::string(MagnetDef::KIND), def.position, def.rotation);
  object.SetLayer(layers::GOAL);
  object.AddComponent<BoxCollider2D>(def.size).SetIsTrigger(true);
  SpriteRenderer& field = object.AddComponent<SpriteRenderer>();
  field.sprite = Sprite::MakeRect(def.size);
  field.color = FIELD_COLOR.WithAlpha(FIELD_ALPHA);
  field.SetSortingLayerName(LEVEL_LAYER);
  field.sortingOrder = ZONE_ORDER;
  const Vec2 half = def.size * 0.5f;
  // Runs round the box from its lower left corner; `loop` draws the fourth side. A 4 x 2 area
  // gives (-2,-1), (2,-1), (2,1), (-2,1).
  const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  LineRenderer& border = object.AddComponent<LineRenderer>();
  border.useWorldSpace = false;
  border.loop = true;
  border.SetWidth(BORDER_WIDTH);
  border.SetColor(FIELD_COLOR.WithAlpha(0.6f));
  border.material.dashLength = 0.12f;
  border.material.gapLength = 0.08f;
  border.SetPositions(corners);
  border.SetSortingLayerName(LEVEL_LAYER);
  border.sortingOrder = ZONE_ORDER + 1;

  GameObject& shoe = object.GetScene().CreateObject("Horseshoe", &object);
  // Half the shoe's width, taken from the shorter side so it fits either way: a 4 x 2 area gives
  // 0.45 * 0.5 * 2 = 0.45.
  const float r = SHOE_FRACTION * 0.5f * std::min(def.size.x, def.size.y);
  std::vector<Vec2> arc{{-r, r}};
  // The bound is inclusive, so 13 points cover the full half turn and the last meets the foot of
  // the right arm at (r, 0).
  for (int i = 0; i <= SHOE_POINTS; ++i) arc.push_back(Rotate({-r, 0.0f}, 180.0f * static_cast<float>(i) / SHOE_POINTS));
  arc.push_back({r, r});
  LineRenderer& magnet = shoe.AddComponent<LineRenderer>();
  magnet.useWorldSpace = false;
  magnet.SetWidth(r * 0.45f);
  magnet.SetColor(FIELD_COLOR);
  magnet.SetPositions(arc);
  magnet.SetSortingLayerName(LEVEL_LAYER);
  magnet.sortingOrder = ZONE_ORDER + 2;

  Magnet& area = object.AddComponent<Magnet>();
  object.SetActive(true);
  return area;
}

void Magnet::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& object = other.GetGameObject();
  if (!object.CompareTag(tags::BLOCK) && !object.CompareTag(tags::GROUND)) return;
  Rigidbody2D* body = other.AttachedRigidbody();
  // A collider with no body attached has no motion to stop.
  if (!body) return;
  body->SetVelocity({0.0f, 0.0f});
  // A kinematic body keeps its spin, and a caught body must stop dead.
  body->SetAngularVelocity(0.0f);
  body->SetType(BodyType::Kinematic);
}

}  // namespace inkleap
