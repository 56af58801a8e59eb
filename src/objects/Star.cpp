/*
 * Builds a star and runs its collection. A matching touch sets the collected flag, plays the pop
 * and asks the level map above it to check the level. The picture's scale, colour and opacity all
 * pass through SetPicture, which the pop animation calls on every step and Clean calls to restore
 * the idle look. Subclasses reuse BuildParts and can replace Pop.
 */
#include "objects/Star.h"

#include "drawing/BlockDrawing.h"
#include "objects/Block.h"
#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The collection pop: the picture swells to this scale while it fades out, over this long.
constexpr float POP_SCALE = 1.9f;
constexpr float POP_SECONDS = 0.45f;
// Glyph on the star, as a fraction of its picture.
constexpr float GLYPH_FRACTION = 0.32f;

}  // namespace

Star& Star::Create(GameObject& parent, const StarDef& def) {
  GameObject& object = CreatePiece(parent, std::string(StarDef::KIND), def.position);
  Star& star = object.AddComponent<Star>();
  // Set before BuildParts, which picks the glyph and the colour from the type.
  star.type = def.type;
  BuildParts(object, star, "star");
  Animator& animator = star.sr->GetGameObject().AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  // Growth and fading share one eased value: at t = 0.5 the scale is 1.45 and the opacity 0.5.
  const auto pop = [&star](float t) { star.SetPicture(Lerp(1.0f, POP_SCALE, t), 1.0f - t); };
  animator.AddTrigger("Active", TweenClip::Custom(POP_SECONDS, pop, Easing::QuadOut));
  object.SetActive(true);
  return star;
}

void Star::BuildParts(GameObject& object, Star& star, const char* icon) {
  object.SetLayer(layers::GOAL);
  CircleCollider2D& trigger = object.AddComponent<CircleCollider2D>(TRIGGER_RADIUS);
  trigger.SetIsTrigger(true);
  star.sr = &AddIconChild(object, "Picture", icon, SIZE, GOAL_ORDER);
  // The glyph is a child of the picture, so it swells with it. The colour passed here is
  // provisional, as SetColor below tints both again.
  star.glyph_ =
      AddClassGlyph(star.sr->GetGameObject(), star.type, star.color_, GLYPH_FRACTION * SIZE, {0, 0}, GOAL_ORDER + 1);
  star.SetColor(NO_THEME_COLOR);
}

void Star::Start() {
  _transform = &GetTransform();
  if (!sr) sr = GetGameObject().GetComponentInChildren<SpriteRenderer>(true);
}

// Also puts the picture back to full size and opacity.
void Star::SetColor(Color c) {
  color_ = ClassColorOf(type, c);
  if (!sr) sr = GetGameObject().GetComponentInChildren<SpriteRenderer>(true);
  SetPicture(1.0f, 1.0f);
}

void Star::SetPicture(float scale, float alpha) {
  if (!sr) return;
  sr->GetGameObject().GetTransform().SetLocalScale(Vec2{1, 1} * scale);
  sr->color = color_.WithAlpha(alpha);
  if (glyph_) {
    // Multiplying by the tint's own opacity keeps the glyph's strength relative to the star: a
    // tint of 0.8 at half fade shows at 0.4.
    const Color tint = GlyphTint(color_);
    glyph_->color = tint.WithAlpha(tint.a * alpha);
  }
}

void Star::Active() { GetGameObject().SetActive(true); }

void Star::Deactive() { GetGameObject().SetActive(false); }

void Star::OnTriggerEnter2D(Collider2D& other) {
  if (isActivated) return;
  GameObject& object = other.GetGameObject();
  if (object.CompareTag(tags::BLOCK)) {
    // Strokes and blocks share one tag, so the component tells which type to compare. An object
    // with neither is ignored.
    if (const BlockDrawing* stroke = object.GetComponent<BlockDrawing>()) {
      if (stroke->type != type) return;
    } else {
      const Block* block = object.GetComponent<Block>();
      if (!block || block->type != type) return;
    }
  } else if (!object.CompareTag(tags::STAR_BOX)) {
    return;
  }
  // Set before the pop, so further touches do nothing until Clean clears it.
  isActivated = true;
  Pop();
  if (LevelMap* levelMap = HoldingLevelMap()) levelMap->Check();
}

void Star::Pop() {
  PlaySfx(SFX::star, POP_VOLUME);
  PlayEffect(EffectType::ExplodeFirework, GetTransform().Position(), color_);
  if (Animator* animator = Ani()) animator->SetTrigger("Active");
}

void Star::Clean() {
  isActivated = false;
  Active();
  // Stopped before the reset, since a pop still running would overwrite the restored scale and
  // opacity.
  if (Animator* animator = Ani()) animator->Stop();
  SetPicture(1.0f, 1.0f);
}

LevelMap* Star::HoldingLevelMap() const { return GetGameObject().GetComponentInParent<LevelMap>(); }

Animator* Star::Ani() const { return GetGameObject().GetComponentInChildren<Animator>(true); }

}  // namespace inkleap
