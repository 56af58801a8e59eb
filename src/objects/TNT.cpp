#include "objects/TNT.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/geometry/Shapes.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"

namespace inkleap {

namespace {

// What the blast pushes: blocks and strokes, star boxes, other crates, rope segments.
constexpr LayerMask BLAST_LAYERS = LayerBit(layers::DEFAULT) | LayerBit(layers::BLOCK) |
                                   LayerBit(layers::STAR_BOX) | LayerBit(layers::ROPE);
// Room for the blast circle's contacts, triggers included, of which the first MAX_CHAIN solid ones count.
constexpr size_t CONTACT_BUFFER = 64;
// Mass per square unit of a crate's box.
constexpr float CRATE_DENSITY = 1.0f;

// The look: a red crate with dark cross braces and a yellow warning disc with an exclamation mark,
// so it reads as a hazard at a glance; a faint dashed ring shows how far its blast reaches.
constexpr Color CRATE_COLOR = Color::FromRgb(0xD23A2A);
constexpr Color BRACE_COLOR = Color::FromRgb(0x7A1E16);
constexpr Color WARNING_COLOR = Color::FromRgb(0xFFC928);
constexpr Color MARK_COLOR = Color::FromRgb(0x2B2116);
constexpr Color REACH_COLOR = Color{0.82f, 0.23f, 0.16f, 0.28f};
constexpr int CRATE_ORDER = BLOCK_ORDER;
constexpr float BRACE_FRACTION = 0.09f;
constexpr float BRACE_INSET = 0.16f;
constexpr float WARNING_FRACTION = 0.34f;
constexpr int WARNING_CORNERS = 28;
constexpr float REACH_WIDTH = 0.03f;
constexpr float REACH_DASH = 0.14f;
constexpr int REACH_CORNERS = 72;

// The picture is the crate's first child, hidden while it blows; the reach ring is part of it.
void AddCratePicture(GameObject& crate, Vec2 size) {
  GameObject& picture = crate.GetScene().CreateObject("Picture", &crate);
  const Vec2 half = size * 0.5f;
  const float side = std::min(size.x, size.y);
  const Vec2 box[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  AddRimmedMesh(picture, box, CRATE_COLOR, CRATE_ORDER);
  const Vec2 inset = half - Vec2{BRACE_INSET, BRACE_INSET} * side;
  const Vec2 braceA[] = {{-inset.x, -inset.y}, {inset.x, inset.y}};
  const Vec2 braceB[] = {{-inset.x, inset.y}, {inset.x, -inset.y}};
  AddLocalLine(picture, "Brace", braceA, BRACE_COLOR, BRACE_FRACTION * side, CRATE_ORDER);
  AddLocalLine(picture, "Brace", braceB, BRACE_COLOR, BRACE_FRACTION * side, CRATE_ORDER);
  GameObject& warning = crate.GetScene().CreateObject("Warning", &picture);
  const std::vector<Vec2> disc = CirclePoints({}, WARNING_FRACTION * side, WARNING_CORNERS);
  AddRimmedMesh(warning, disc, WARNING_COLOR, CRATE_ORDER + 1);
  AddIconChild(warning, "Mark", "exclamation", 1.3f * WARNING_FRACTION * side, CRATE_ORDER + 1).color = MARK_COLOR;

  const CircleCollider2D* reach = crate.GetComponent<CircleCollider2D>();
  LineRenderer& ring = AddLocalLine(picture, "Reach", CirclePoints({}, reach ? reach->Radius() : 0.0f, REACH_CORNERS),
                                    REACH_COLOR, REACH_WIDTH, ZONE_ORDER);
  ring.loop = true;
  ring.material.dashLength = REACH_DASH;
  ring.material.gapLength = REACH_DASH;
}

}  // namespace

TNT& TNT::Create(GameObject& parent, const TNTDef& def) {
  GameObject& object = CreatePiece(parent, std::string(TNTDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(TAG));
  object.SetLayer(layers::DEFAULT);
  object.AddComponent<Rigidbody2D>(def.bodyType == BlockBody::Static ? BodyType::Static : BodyType::Dynamic);
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>(def.size);
  box.SetDensity(CRATE_DENSITY);
  CircleCollider2D& circle = object.AddComponent<CircleCollider2D>(def.radius);
  circle.SetIsTrigger(true);
  // The blast area carries no mass: the crate weighs what its box does.
  circle.SetDensity(0.0f);
  PointEffector2D& effector = object.AddComponent<PointEffector2D>();
  effector.SetForceMode(EffectorForceMode::Constant);
  effector.SetForceSource(EffectorSelection::Collider);
  effector.SetForceTarget(EffectorSelection::Rigidbody);
  effector.SetColliderMask(BLAST_LAYERS);
  AddCratePicture(object, def.size);
  TNT& crate = object.AddComponent<TNT>();
  crate.durable = def.durable;
  crate.radius = def.radius;
  crate.maxForce = def.maxForce;
  crate.bc = &box;
  crate.collider = &circle;
  crate.pointEffector = &effector;
  object.SetActive(true);
  return crate;
}

void TNT::Awake() {
  _transform = &GetTransform();
  GameObject& object = GetGameObject();
  if (!bc) bc = object.GetComponent<BoxCollider2D>();
  if (!collider) collider = object.GetComponent<CircleCollider2D>();
  if (!pointEffector) pointEffector = object.GetComponent<PointEffector2D>();
  if (collider) collider->SetRadius(radius);
  if (pointEffector) {
    pointEffector->SetForceMagnitude(0.0f);
    pointEffector->SetEnabled(false);
  }
  if (!tntSPrite && object.ChildCount() > 0) tntSPrite = object.Child(0);
}

void TNT::OnCollisionEnter2D(const Collision2D& collision) {
  if (isExploded) return;
  if (collision.relativeVelocity.LengthSquared() > durable) Blow();
}

void TNT::Blow() {
  if (isExploded) return;
  isExploded = true;
  PlaySfx(SFX::explode, EXPLODE_VOLUME);
  PlayEffect(EffectType::TNT, GetTransform().Position());
  if (pointEffector) {
    pointEffector->SetEnabled(true);
    StartRoutine(Blast());
  }
  // Bodies may now pass through the crate's place.
  if (bc) bc->SetEnabled(false);
  if (tntSPrite) tntSPrite->SetActive(false);
  if (!collider) return;
  // The solid colliders in the blast circle: another crate's blast circle overlapping this one
  // does not bring that crate within reach.
  std::array<Collider2D*, CONTACT_BUFFER> touching{};
  const int count = collider->GetContacts(touching);
  int asked = 0;
  for (int i = 0; i < count && asked < MAX_CHAIN; ++i) {
    const Collider2D& found = *touching[static_cast<size_t>(i)];
    if (found.IsTrigger()) continue;
    ++asked;
    GameObject& other = found.GetGameObject();
    if (!other.CompareTag(TAG)) continue;
    TNT* crate = other.GetComponentInParent<TNT>();
    if (crate && crate != this) crate->DelayBlow(CHAIN_DELAY_SECONDS);
  }
}

void TNT::DelayBlow(float time) {
  Invoke("Blow", time, [this] { Blow(); });
}

Routine TNT::Blast() {
  // Rising to full force: with a positive maxForce a single frame.
  float force = 0.0f;
  while (force < maxForce) {
    force += maxForce;
    pointEffector->SetForceMagnitude(force);
    co_await NextFrame();
  }
  // A linear fall; counting frames keeps the last one at exactly 0, never a pull.
  for (int frame = 1; maxForce > 0.0f && frame <= DECAY_FRAMES; ++frame) {
    pointEffector->SetForceMagnitude(maxForce * static_cast<float>(DECAY_FRAMES - frame) / DECAY_FRAMES);
    co_await NextFrame();
  }
  pointEffector->SetForceMagnitude(0.0f);
  pointEffector->SetEnabled(false);
  Deactive();
}

void TNT::Deactive() {
  GetGameObject().SetActive(false);
  if (tntSPrite) tntSPrite->SetActive(true);
}

}  // namespace inkleap
