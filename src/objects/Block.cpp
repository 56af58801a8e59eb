/*
 * Builds a level block from its definition and runs it through waking, falling, water and removal.
 * Create assembles body, collider and look and then activates the object; Awake holds the body
 * still and prepares any gravity of its own, which FixedUpdate applies as a force. Water triggers
 * hand the body to the shared material functions. Destroy and DelayDeactive are timers that both
 * end in Deactive, which hides the object without deleting it.
 */
#include "objects/Block.h"

#include <algorithm>

#include "objects/BlockLook_internal.h"
#include "objects/BlockMaterial.h"
#include "objects/GravitySign.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/geometry/Polygon.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"

namespace inkleap {

namespace {
// The gravity sign's length, as a fraction of the block's shorter side.
constexpr float GRAVITY_SIGN_FRACTION = 0.8f;
}  // namespace

Vec2 Block::GravityOf(GravityType gravity) {
  switch (gravity) {
    case GravityType::Up:
      return {0.0f, GRAVITY};
    case GravityType::Down:
      return {0.0f, -GRAVITY};
    case GravityType::Left:
      return {-GRAVITY, 0.0f};
    case GravityType::Right:
      return {GRAVITY, 0.0f};
  }
  // Reached by a value outside the four directions, which is treated as Down.
  return {0.0f, -GRAVITY};
}

Block& Block::Create(GameObject& parent, const BlockDef& def) {
  GameObject& object = CreatePiece(parent, std::string(BlockDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::BLOCK));
  object.SetLayer(layers::BLOCK);
  Rigidbody2D& body =
      object.AddComponent<Rigidbody2D>(def.bodyType == BlockBody::Static ? BodyType::Static : BodyType::Dynamic);
  Collider2D& collider = AddShapeCollider(object, def.shape);
  collider.SetDensity(def.density);
  // The look is built from the collider's outline, so what is drawn follows what collides.
  const std::vector<Vec2> outline = ColliderOutline(collider);
  Block& block = object.AddComponent<Block>();
  block.type = def.type;
  block.isCutable = def.isCutable;
  block.gravityType = def.gravityType;
  block.material = def.material;
  block.rigidbody = &body;
  block.mesh = &AddRimmedMesh(object, outline, NO_THEME_COLOR, BLOCK_ORDER);
  AddMaterialMarks(object, outline, def.material, BLOCK_ORDER);
  const Rect bounds = BoundingBox(outline);
  // A block that falls its own way shows its pull under the glyph.
  if (def.gravityType != GravityType::Down) {
    // The shorter side keeps the sign within narrow blocks: a 2 x 1 block gets a sign 0.8 long.
    const float length = GRAVITY_SIGN_FRACTION * std::min(bounds.width, bounds.height);
    GravitySign::AddTo(object, GravityOf(def.gravityType), Centroid(outline), length, BLOCK_ORDER);
  }
  // One order above the mesh, marks and gravity sign, so the glyph stays readable over them.
  AddClassGlyph(object, def.type, ClassColorOf(def.type, NO_THEME_COLOR), GlyphSizeFor(bounds), Centroid(outline),
                BLOCK_ORDER + 1);
  // Comes last because Awake reads type, gravityType, rigidbody and mesh, which must be set by
  // then.
  object.SetActive(true);
  return block;
}

void Block::Awake() {
  _transform = &GetTransform();
  if (!rigidbody) rigidbody = GetGameObject().GetComponent<Rigidbody2D>();
  if (rigidbody) {
    // Without simulation the body neither falls nor gets pushed until the timer turns it back on.
    rigidbody->SetSimulated(false);
    Invoke("Wake", WAKE_SECONDS, [this] {
      if (rigidbody) rigidbody->SetSimulated(true);
    });
  }
  if (gravityType != GravityType::Down) {
    isEffectByCustomGravity = true;
    newGravity = GravityOf(gravityType);
    // Cancels the world's gravity, which would otherwise add to the block's own pull.
    if (rigidbody) rigidbody->SetGravityScale(0.0f);
  }
  if (!mesh) mesh = GetGameObject().GetComponent<MeshRenderer>();
  // A block without a class takes the colour of the theme being played; the others keep their
  // class colour.
  if (mesh) TintRimmedMesh(*mesh, type != BlockType::None ? ClassColorOf(type, NO_THEME_COLOR) : PlayedThemeColor());
}

void Block::FixedUpdate() {
  // Scaling by mass makes the acceleration the same for every block: mass 2 gets a force of 19.62
  // and still accelerates at 9.81.
  if (isEffectByCustomGravity && rigidbody) rigidbody->AddForce(newGravity * rigidbody->Mass());
}

void Block::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::UNDERWATER)) Watered();
}

void Block::OnTriggerExit2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::UNDERWATER)) ExitWater();
}

void Block::Watered() {
  if (rigidbody) EnterWater(*rigidbody, material);
}

void Block::ExitWater() {
  if (rigidbody) LeaveWater(*rigidbody);
}

void Block::Destroy() {
  Invoke("DelayDestroy", DESTROY_DELAY_SECONDS, [this] { DelayDestroy(); });
}

void Block::DelayDestroy() {
  // Same choice of colour as in Awake, so the explosion matches the block.
  const Color color = type != BlockType::None ? ClassColorOf(type, NO_THEME_COLOR) : PlayedThemeColor();
  PlayEffect(EffectType::Explode, GetTransform().Position(), color);
  PlaySfx(SFX::destroy, DESTROY_VOLUME);
  Deactive();
}

void Block::DelayDeactive(float delay) {
  // The collector calls this after it has added the block's mass, so the block stays visible for a
  // moment once counted.
  Invoke("Deactive", delay, [this] { Deactive(); });
}

void Block::Active() { GetGameObject().SetActive(true); }

void Block::Deactive() { GetGameObject().SetActive(false); }

}  // namespace inkleap
