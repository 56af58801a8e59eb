/*
 * Builds a kinematic pin with a trigger circle and connects its first hinge to what comes inside.
 * Start caches the hinges, and until then the trigger handlers do nothing. Entering ground and
 * star boxes only set the connected body, whereas blocks are handled on every stay callback, which
 * also moves the connected anchor to the nearest point of a drawn line. Both handlers write to the
 * same hinge, so a later catch replaces an earlier one.
 */
#include "objects/mechanisms/Hook.h"

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"

namespace inkleap {

namespace {

constexpr Color HOOK_COLOR = Color::FromRgb(0x8A94A6);
constexpr float PIN_SIZE = 0.14f;
constexpr float RING_WIDTH = 0.03f;
constexpr int RING_POINTS = 24;

}  // namespace

Hook& Hook::Create(GameObject& parent, const HookDef& def) {
  GameObject& object = CreatePiece(parent, std::string(HookDef::KIND), def.position);
  object.SetLayer(layers::GOAL);
  object.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  // The catch area is a trigger, so it reports bodies without pushing them away. The ring below is
  // drawn with the same radius.
  object.AddComponent<CircleCollider2D>(def.radius).SetIsTrigger(true);
  HingeJoint2D& hinge = object.AddComponent<HingeJoint2D>();
  hinge.SetAnchor(def.hinge.anchor);
  hinge.SetConnectedAnchor(def.hinge.connectedAnchor);

  SpriteRenderer& pin = object.AddComponent<SpriteRenderer>();
  pin.sprite = Sprite::MakeCircle(PIN_SIZE);
  pin.color = HOOK_COLOR;
  pin.SetSortingLayerName(LEVEL_LAYER);
  pin.sortingOrder = GOAL_ORDER;
  // A dotted-looking ring shows how near a body must come to be caught.
  LineRenderer& ring = object.AddComponent<LineRenderer>();
  ring.useWorldSpace = false;
  ring.loop = true;
  ring.SetWidth(RING_WIDTH);
  ring.SetColor(HOOK_COLOR.WithAlpha(0.5f));
  ring.material.dashLength = 0.06f;
  ring.material.gapLength = 0.05f;
  for (int i = 0; i < RING_POINTS; ++i) {
    // 24 points stand 15 degrees apart, the last at 345; `loop` closes the gap back to the first,
    // so the start point is not repeated.
    ring.AddPosition(Rotate({def.radius, 0.0f}, 360.0f * static_cast<float>(i) / RING_POINTS));
  }
  ring.SetSortingLayerName(LEVEL_LAYER);
  ring.sortingOrder = GOAL_ORDER;
  Hook& hook = object.AddComponent<Hook>();
  object.SetActive(true);
  return hook;
}

void Hook::Start() { hingeJoint2D = GetGameObject().GetComponents<HingeJoint2D>(); }

void Hook::OnTriggerEnter2D(Collider2D& other) {
  // The list is empty before Start has run and on an object that has no hinge.
  if (hingeJoint2D.empty()) return;
  const GameObject& object = other.GetGameObject();
  if (!object.CompareTag(tags::GROUND) && !object.CompareTag(tags::STAR_BOX)) return;
  // A ground piece without a body of its own is hinged to as the world.
  hingeJoint2D.front()->SetConnectedBody(other.AttachedRigidbody());
}

void Hook::OnTriggerStay2D(Collider2D& other) {
  if (hingeJoint2D.empty()) return;
  Rigidbody2D* body = other.AttachedRigidbody();
  // The collider must carry the block tag and have a body, since the line is looked up on the
  // body's object.
  if (!body || !other.GetGameObject().CompareTag(tags::BLOCK)) return;
  HingeJoint2D& hinge = *hingeJoint2D.front();
  // Re-setting an unchanged hinge would rebuild its joint every step.
  if (hinge.ConnectedBody() != body) hinge.SetConnectedBody(body);
  const LineRenderer* line = body->GetGameObject().GetComponent<LineRenderer>();
  // A block without a line stays connected at the hinge's present connected anchor.
  if (!line || line->PositionCount() == 0) return;
  const Vec2 hookPosition = GetTransform().Position();
  const Transform& lineTransform = line->GetTransform();
  float best = FAR_DISTANCE;
  Vec2 nearest = hinge.ConnectedAnchor();
  for (Vec2 point : line->Positions()) {
    // Distances are compared in world space, so the points of a line in local space are
    // transformed first.
    const Vec2 world = line->useWorldSpace ? point : lineTransform.TransformPoint(point);
    const float distance = Distance(world, hookPosition);
    if (distance < best) {
      best = distance;
      // Keeps the point as the line stores it, not its world position. For a local line whose
      // unrotated, unscaled object is at (1, 1), with points (0, 0), (0.8, 0) and (2, 0) and the
      // hook at (2, 1), the distances are 1, 0.2 and 1, so the anchor becomes (0.8, 0). On a tie
      // the earlier point wins.
      nearest = point;
    }
  }
  // Written only on a difference, for the same reason as the connected body above.
  if (hinge.ConnectedAnchor() != nearest || hinge.AutoConfigureConnectedAnchor()) hinge.SetConnectedAnchor(nearest);
}

}  // namespace inkleap
