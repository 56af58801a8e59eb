/*
 * Builds a spring pad as two separate parts: a collider whose material does the bouncing, and a
 * child look that only animates. Create wires them together through an Animator trigger, and
 * OnCollisionEnter2D fires that trigger with a sound when a block or star box hits. The collider
 * never changes size, so the stretch has no effect on the physics.
 */
#include "objects/mechanisms/SpringController.h"

#include <cmath>
#include <memory>
#include <vector>

#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

constexpr Color PAD_COLOR = Color::FromRgb(0xE0A63A);
constexpr Color COIL_COLOR = Color::FromRgb(0x5A6272);
constexpr int COIL_TURNS = 4;
constexpr float COIL_WIDTH = 0.04f;
// The stretch: up and back in this time, this much taller at its peak.
constexpr float STRETCH_SECONDS = 0.3f;
constexpr float STRETCH = 0.5f;

}  // namespace

SpringController& SpringController::Create(GameObject& parent, const SpringControllerDef& def) {
  GameObject& object = CreatePiece(parent, std::string(SpringControllerDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  BoxCollider2D& pad = object.AddComponent<BoxCollider2D>(def.size);
  // The bounce comes from this material alone; the collision handler applies no force.
  pad.SetSharedMaterial(std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0.4f,
                                                                                    .bounciness = def.bounce}));

  // The look: a coil under a pad, the pair as tall as the collider.
  GameObject& look = object.GetScene().CreateObject("Look", &object);
  const Vec2 half = def.size * 0.5f;
  // The look's origin sits on the collider's bottom edge, so scaling it in y grows the spring
  // upwards from its foot instead of both ways from the middle.
  look.GetTransform().SetLocalPosition({0.0f, -half.y});
  const float padHeight = def.size.y * 0.4f;
  GameObject& top = object.GetScene().CreateObject("Pad", &look);
  top.GetTransform().SetLocalPosition({0.0f, def.size.y - padHeight * 0.5f});
  AddRimmedBox(top, {def.size.x, padHeight}, PAD_COLOR, LEVEL_LAYER, GROUND_ORDER + 2);
  LineRenderer& coil = look.AddComponent<LineRenderer>();
  // Points are local to the look, so the coil stretches along with the pad.
  coil.useWorldSpace = false;
  coil.SetWidth(COIL_WIDTH);
  coil.SetColor(COIL_COLOR);
  const float coilHeight = def.size.y - padHeight;
  const float coilHalf = half.x * 0.6f;
  std::vector<Vec2> zigzag;
  // Two points a turn plus the closing one: 9 points for 4 turns. The ends are centred, and those
  // between alternate left (odd) and right (even). With a coil 0.3 high, each step rises 0.3 / 8 =
  // 0.0375.
  for (int i = 0; i <= 2 * COIL_TURNS; ++i) {
    const float x = (i == 0 || i == 2 * COIL_TURNS) ? 0.0f : (i % 2 ? -coilHalf : coilHalf);
    zigzag.push_back({x, coilHeight * static_cast<float>(i) / (2.0f * COIL_TURNS)});
  }
  coil.SetPositions(zigzag);
  coil.SetSortingLayerName(LEVEL_LAYER);
  coil.sortingOrder = GROUND_ORDER + 1;

  Animator& animator = look.AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  Transform& lookTransform = look.GetTransform();
  const Vec2 rest = lookTransform.LocalPosition();
  // The sine runs 0, 1, 0 as t goes 0, 0.5, 1, so the height scale goes 1, 1.5, 1 and ends at
  // rest. SetLocal writes position, rotation and scale together, hence the captured rest position.
  animator.AddTrigger("Active", TweenClip::Custom(STRETCH_SECONDS, [&lookTransform, rest](float t) {
    lookTransform.SetLocal(rest, 0.0f, {1.0f, 1.0f + STRETCH * std::sin(PI * t)});
  }));
  SpringController& spring = object.AddComponent<SpringController>();
  spring.ani = &animator;
  object.SetActive(true);
  return spring;
}

void SpringController::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.collider) return;
  const GameObject& other = collision.collider->GetGameObject();
  // Other objects still bounce off the material, but without sound or stretch.
  if (!other.CompareTag(tags::BLOCK) && !other.CompareTag(tags::STAR_BOX)) return;
  PlaySfx(SFX::spring, VOLUME);
  if (ani) ani->SetTrigger("Active");
}

}  // namespace inkleap
