/*
 * Plays the pop of a star and hands over to a firework. Active restarts the routine, Animate
 * places the star and its glow each frame from the share of POP_SECONDS that has passed, and Pop
 * hides the object and asks the effect manager for the burst. The object's active state doubles as
 * the busy sign, so hiding it is what frees the effect for the next request.
 */
#include "effects/StarPopUpEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/SpriteRenderer.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

constexpr float DUST_VOLUME = 0.5f;
// Share of the animation spent swelling (with an overshoot), the rest rising and spinning.
constexpr float SWELL_SHARE = 0.35f;
constexpr float OVERSHOOT = 1.7f;
constexpr float SPIN_DEGREES = 200.0f;
// The glow breathes around this scale of the star.
constexpr float GLOW_SCALE = 1.0f;
constexpr float GLOW_PULSE = 0.25f;

// 0 -> 1 with a springy overshoot past 1.
float BackOut(float t) {
  // At t = 0 the bracket is -2.7 + 1.7 = -1 and the result 0; at t = 0.5 it is already 1.0875, and
  // at t = 1 it settles on 1.
  const float u = t - 1.0f;
  return 1.0f + u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT);
}

}  // namespace

void StarPopUpEffect::Awake() {
  if (sr) starTransform = &sr->GetTransform();
}

bool StarPopUpEffect::IsActive() { return GetGameObject().ActiveSelf(); }

void StarPopUpEffect::Active(Vec2 pos) {
  GameObject& object = GetGameObject();
  object.SetActive(true);
  object.GetTransform().SetPosition(pos);
  // An earlier animation left running would move the same star and call Pop too soon.
  StopAllRoutines();
  StartRoutine(Animate());
}

void StarPopUpEffect::Active(Vec2 pos, Color color) {
  Active(pos);
  // The plain overload leaves `c` alone, so its burst takes the last colour given.
  c = color;
  if (sr) sr->color = color;
  if (glowSr) glowSr->color = color.WithAlpha(glowSr->color.a);
}

Routine StarPopUpEffect::Animate() {
  float t = 0.0f;
  while (t < POP_SECONDS) {
    const float k = t / POP_SECONDS;
    const float swell = k < SWELL_SHARE ? BackOut(k / SWELL_SHARE) : 1.0f;
    // The rise slows down while the spin speeds up: at k = 0.675 `rise` is 0.5, the star is at
    // 0.75 of RISE and has turned 0.25 of SPIN_DEGREES, or 50 degrees.
    const float rise = k < SWELL_SHARE ? 0.0f : (k - SWELL_SHARE) / (1.0f - SWELL_SHARE);
    if (starTransform) {
      starTransform->SetLocal({0.0f, RISE * (1.0f - (1.0f - rise) * (1.0f - rise))},
                              -SPIN_DEGREES * rise * rise, {swell, swell});
    }
    if (glowSr) {
      // One and a half waves over the animation, so the factor starts and ends at 1.0 and stays
      // within 0.75 and 1.25.
      const float pulse = GLOW_SCALE + GLOW_PULSE * std::sin(k * 3.0f * PI);
      glowSr->GetTransform().SetLocal(starTransform ? starTransform->LocalPosition() : Vec2{}, 0.0f,
                                      Vec2{1, 1} * (swell * pulse));
    }
    co_await NextFrame();
    t += GetTime().DeltaTime();
  }
  Pop();
}

void StarPopUpEffect::Pop() {
  const Vec2 at = starTransform ? starTransform->Position() : GetTransform().Position();
  Deactive();
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::dust, DUST_VOLUME);
  if (EffectManager* manager = EffectManager::Instance) {
    if (EffectAbstract* burst = manager->GetEffect(EffectType::ExplodeFirework)) burst->Active(at, c);
  }
}

}  // namespace inkleap
