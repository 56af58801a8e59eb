/*
 * Builds a coin as a trigger circle with its picture on a child object, and pops it away on first
 * contact. A block or star box entering the trigger starts the "Hide" clip, and the clip's end
 * deactivates the whole coin.
 */
#include "objects/Coin.h"

#include <cmath>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"

namespace inkleap {

namespace {

// The hide animation: a little hop up while it swells, then it shrinks away.
constexpr float HIDE_SECONDS = 0.4f;
constexpr float HIDE_SWELL = 0.35f;
constexpr float HIDE_HOP = 0.3f;

// The picture's scale at time t (0..1) of the hide animation: up to 1 + HIDE_SWELL, then down to 0.
float HideScale(float t) {
  const float peak = 1.0f + HIDE_SWELL;
  // The halves meet at 1.35 when t is 0.5; by t = 0.75 the scale is down to 0.675, and it ends at
  // 0.
  return t < 0.5f ? Lerp(1.0f, peak, std::sin(PI * t)) : Lerp(peak, 0.0f, 2.0f * t - 1.0f);
}

}  // namespace

Coin& Coin::Create(GameObject& parent, const CoinDef& def) {
  GameObject& object = CreatePiece(parent, std::string(CoinDef::KIND), def.position);
  object.SetLayer(layers::GOAL);
  object.AddComponent<CircleCollider2D>(TRIGGER_RADIUS).SetIsTrigger(true);
  Coin& coin = object.AddComponent<Coin>();
  SpriteRenderer& picture = AddIconChild(object, "Picture", "coin", SIZE, GOAL_ORDER);
  Transform& pictureTransform = picture.GetTransform();
  Animator& animator = picture.GetGameObject().AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  const auto hide = [&pictureTransform](float t) {
    // Moves the picture alone, up 0.3 at mid-clip and back to 0, while the trigger stays in place.
    pictureTransform.SetLocal({0.0f, HIDE_HOP * std::sin(PI * t)}, 0.0f, Vec2{1, 1} * HideScale(t));
  };
  animator.AddTrigger("Hide", TweenClip::Custom(HIDE_SECONDS, hide));
  animator.OnClipEnd("Hide", [&coin] { coin.Deactive(); });
  coin.ani = &animator;
  object.SetActive(true);
  return coin;
}

void Coin::OnTriggerEnter2D(Collider2D& other) {
  if (isActivated) return;
  const GameObject& object = other.GetGameObject();
  if (!object.CompareTag(tags::BLOCK) && !object.CompareTag(tags::STAR_BOX)) return;
  // Set before the animation starts, so a second body arriving during the clip cannot restart it.
  isActivated = true;
  Hide();
}

void Coin::Hide() {
  // Without an animator nothing plays, and the coin stays visible because the clip's end is what
  // hides it.
  if (ani) ani->SetTrigger("Hide");
}

void Coin::Deactive() { GetGameObject().SetActive(false); }

}  // namespace inkleap
