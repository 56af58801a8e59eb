#include "objects/StarBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "objects/BlockMaterial.h"
#include "objects/DeliverZone.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "objects/StarBox_Pumpkin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/geometry/Polygon.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The box's body: its class colour this far towards white, with a rim of the class colour's shade.
constexpr float BODY_TINT = 0.3f;
constexpr float BODY_RIM_WIDTH = 0.06f;
// The star on the box and its glyph, as fractions of the box's shorter side / of the star.
constexpr float STAR_FRACTION = 0.62f;
// The pumpkin's face takes most of it: its star is smaller.
constexpr float PUMPKIN_STAR_FRACTION = 0.31f;
constexpr float GLYPH_FRACTION = 0.34f;
// The countdown's pulse: period (seconds) and peak scale.
constexpr float STAY_PULSE_SECONDS = 0.5f;
constexpr float STAY_PULSE_SCALE = 1.08f;
// The pop: the box swells and settles while its star fades out.
constexpr float POP_SECONDS = 0.35f;
constexpr float POP_SWELL = 0.3f;
// Names get this many random numbers (a debugging aid that tells boxes apart).
constexpr int NAME_NUMBERS = 100;

// The result is 70% white and 30% class colour: a channel at 0 comes out at 0.7, and one at 1
// stays 1.
Color BodyColor(Color classColor) { return Lerp(Color::White(), classColor, BODY_TINT); }

}  // namespace

StarBox& StarBox::Create(GameObject& parent, const StarBoxDef& def) {
  const bool pumpkin = def.kind == StarBoxKind::StarBox_Pumpkin;
  GameObject& object = CreatePiece(parent, std::string(EnumName(def.kind)), def.position, def.rotation);
  object.SetTag(std::string(tags::STAR_BOX));
  object.SetLayer(layers::STAR_BOX);
  Rigidbody2D& body = object.AddComponent<Rigidbody2D>(BodyType::Dynamic);
  const Collider2D& collider = AddShapeCollider(object, def.shape);
  StarBox& box = pumpkin ? object.AddComponent<StarBox_Pumpkin>() : object.AddComponent<StarBox>();
  box.type = def.type;
  box.mat = def.mat;
  box.rigidbody = &body;

  // The collider has to exist by now, since the look's centre and all picture sizes are derived
  // from its outline.
  const std::vector<Vec2> outline = ColliderOutline(collider);
  const Rect bounds = BoundingBox(outline);
  GameObject& look = object.GetScene().CreateObject("Look", &object);
  // Centred on the shape's bounds, so the pulse and the pop scale about the visible middle even
  // when the shape lies off the object's origin.
  look.GetTransform().SetLocalPosition(bounds.Center());
  const float side = std::min(bounds.width, bounds.height);
  if (pumpkin) {
    SpriteRenderer& picture = look.AddComponent<SpriteRenderer>();
    // The pumpkin covers the longer side while the star follows the shorter: bounds of 2 by 1 give
    // a picture 2 across and a star 0.31 across. A plain box of that size has a star of 0.62.
    picture.sprite = Sprite::MakeIcon("pumpkin", std::max(bounds.width, bounds.height));
    picture.SetSortingLayerName(LEVEL_LAYER);
    picture.sortingOrder = STAR_BOX_ORDER;
  }
  const float starSize = (pumpkin ? PUMPKIN_STAR_FRACTION : STAR_FRACTION) * side;
  box.starSR = &AddIconChild(look, "Star", "star", starSize, STAR_BOX_ORDER + 1);
  AddClassGlyph(box.starSR->GetGameObject(), def.type, NO_THEME_COLOR, GLYPH_FRACTION * starSize, {0, 0},
                STAR_BOX_ORDER + 2);

  Animator& animator = look.AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  animator.AddBool("Stay", TweenClip::Pulse(STAY_PULSE_SECONDS, STAY_PULSE_SCALE));
  // The sine lifts the scale from 1 to 1.3 at half time and back to 1 at the end, while the star's
  // opacity falls steadily to 0. The clip holds references to box and look, so both must live as
  // long as it does.
  const auto pop = [&box, &look](float t) {
    look.GetTransform().SetLocalScale(Vec2{1, 1} * (1.0f + POP_SWELL * std::sin(PI * t)));
    if (box.starSR) box.starSR->color = box.color_.WithAlpha(1.0f - t);
  };
  animator.AddTrigger("Pop", TweenClip::Custom(POP_SECONDS, pop));
  box.ani = &animator;
  // Runs after starSR and ani are assigned, because Tint reaches the star through one and the look
  // through the other. A plain box has no mesh yet; its colour waits in material until Initialize
  // applies it.
  box.Tint(NO_THEME_COLOR);
  object.SetActive(true);
  return box;
}

// The look is found through the animator sitting on it, so it is null until ani is set.
GameObject* StarBox::Look() const { return ani ? &ani->GetGameObject() : nullptr; }

void StarBox::Start() {
  GetGameObject().SetName("STARBOX" + std::to_string(GetRandom().Range(0, NAME_NUMBERS)));
  if (starSR) starTransform_ = &starSR->GetTransform();
  if (!rigidbody) rigidbody = GetGameObject().GetComponent<Rigidbody2D>();
  // A virtual call: the pumpkin's empty override keeps its sprite, and a plain box gets its mesh
  // here.
  Initialize();
  if (!rigidbody) return;
  // The body is taken out of the simulation until the timer fires, so the box neither falls nor is
  // pushed meanwhile.
  rigidbody->SetSimulated(false);
  Invoke("Wake", WAKE_SECONDS, [this] {
    if (rigidbody) rigidbody->SetSimulated(true);
  });
}

void StarBox::Initialize() {
  GameObject* look = Look();
  const Collider2D* collider = GetGameObject().GetComponent<Collider2D>();
  if (!look || !collider) return;
  // The mesh sits on the look, which is centred on the shape: its outline is shifted to match.
  std::vector<Vec2> outline = ColliderOutline(*collider);
  const Vec2 centre = look->GetTransform().LocalPosition();
  // With the look at (1, 0), an outline corner at (1.5, 0.5) becomes (0.5, 0.5), and the drawn
  // body lands exactly on the collider.
  for (Vec2& p : outline) p -= centre;
  MeshRenderer* mesh = look->GetComponent<MeshRenderer>();
  // An existing mesh is reused, so a repeated call rebuilds the outline without adding a second
  // renderer.
  if (!mesh) mesh = &look->AddComponent<MeshRenderer>();
  mesh->SetOutline(outline);
  mesh->material = material;
  mesh->drawOutline = true;
  mesh->outlineWidth = BODY_RIM_WIDTH;
  mesh->outlineColor = ShadeOf(color_);
  mesh->SetSortingLayerName(LEVEL_LAYER);
  mesh->sortingOrder = STAR_BOX_ORDER;
}

void StarBox::SetUp(LevelMap& levelMap, Color c) {
  selectedLevelMap = &levelMap;
  Tint(c);
}

void StarBox::Tint(Color c) {
  color_ = ClassColorOf(type, c);
  material.color = BodyColor(color_);
  if (starSR) {
    starSR->color = color_;
    // The search also returns the star's own renderer, which is skipped so that it keeps the class
    // colour rather than the glyph tint.
    for (SpriteRenderer* glyph : starSR->GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
      if (glyph != starSR) glyph->color = GlyphTint(color_);
    }
  }
  if (GameObject* look = Look()) {
    if (MeshRenderer* mesh = look->GetComponent<MeshRenderer>()) {
      // A mesh built earlier must be handed the changed material and rim; before Start a plain box
      // has none and this step is passed over.
      mesh->material = material;
      mesh->outlineColor = ShadeOf(color_);
    }
  }
}

void StarBox::Update() {
  if (isDestroyed) return;
  const float dt = GetTime().DeltaTime();
  if (isStay) {
    // The pop comes on the first update that finds the timer used up, not on the one that empties
    // it. With steps of 0.25 s, four updates take 1.0 to 0 and the fifth pops.
    if (timer > 0.0f) {
      timer -= dt;
      if (ani) ani->SetBool("Stay", true);
    } else {
      Pop();
      isStay = false;
    }
  }
  if (isHittedByLaser) {
    // The hold bridges short gaps between hits; only when it has run out does the box count as out
    // of the beam and lose its countdown.
    if (laserTimer > 0.0f) {
      laserTimer -= dt;
    } else {
      isHittedByLaser = false;
      ExitLaser();
    }
  }
}

bool StarBox::IsOwnZone(const Collider2D& other) const {
  // Searches upwards from the touched collider, so the trigger may sit on a child of the zone.
  // Without a zone component the answer is false.
  const DeliverZone* zone = other.GetGameObject().GetComponentInParent<DeliverZone>();
  return zone && zone->type == type;
}

void StarBox::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::DELIVER_ZONE)) {
    if (!IsOwnZone(other)) return;
    // Each entry loads the full second again, so time spent in the zone before leaving it does not
    // add up.
    timer = STAY_SECONDS;
    isStay = true;
  } else if (other.GetGameObject().CompareTag(tags::UNDERWATER)) {
    Watered();
  }
}

void StarBox::OnTriggerExit2D(Collider2D& other) {
  if (other.GetGameObject().CompareTag(tags::DELIVER_ZONE)) {
    if (!IsOwnZone(other)) return;
    isStay = false;
    if (ani) ani->SetBool("Stay", false);
  } else if (other.GetGameObject().CompareTag(tags::UNDERWATER)) {
    ExitWater();
  }
}

void StarBox::HitByLaser(Laser* /*laser*/) {
  isStay = true;
  // A beam that keeps resting on the box does not restart its countdown.
  if (!isHittedByLaser) timer = STAY_SECONDS;
  // Refilled by each hit, so the laser state lapses about 0.1 s after the last one, while the
  // countdown keeps its progress.
  laserTimer = LASER_HOLD_SECONDS;
  isHittedByLaser = true;
}

void StarBox::ExitLaser() {
  isStay = false;
  if (ani) ani->SetBool("Stay", false);
}

void StarBox::Pop() {
  PlaySfx(SFX::pop, POP_VOLUME);
  isDestroyed = true;
  if (selectedLevelMap) selectedLevelMap->OnStarBoxDestroyed(*this);
  const Vec2 position = GetTransform().Position();
  PlayEffect(EffectType::StarPopUp, position, color_);
  // The shards fly in the box's own colour.
  PlayEffect(EffectType::Explode, position, color_);
  if (ani) {
    // The countdown is over: its pulse must not come back after the pop.
    ani->SetBool("Stay", false);
    ani->SetTrigger("Pop");
  }
}

void StarBox::Destroy() {
  // The box stays active during the delay; effects, sound and deactivation all wait for
  // DelayDestroy.
  Invoke("DelayDestroy", DESTROY_DELAY_SECONDS, [this] { DelayDestroy(); });
}

void StarBox::DelayDestroy() {
  // The shards fly in the box's own colour (class None wears the level's theme, as the box does).
  PlayEffect(EffectType::Explode, GetTransform().Position(), color_);
  PlaySfx(SFX::destroy, DESTROY_VOLUME);
  Deactive();
  if (selectedLevelMap) selectedLevelMap->OnStarBoxLost(*this);
}

void StarBox::Active() { GetGameObject().SetActive(true); }

void StarBox::Deactive() { GetGameObject().SetActive(false); }

void StarBox::Watered() {
  if (rigidbody) EnterWater(*rigidbody, mat);
}

void StarBox::ExitWater() {
  if (rigidbody) LeaveWater(*rigidbody);
}

}  // namespace inkleap
