/*
 * Runs pooled particle effects by showing the object, moving it and playing its own and its
 * children's particle systems. A colour is applied afterwards and reaches `ps` alone, so the child
 * layers keep their own colours.
 */
#include "effects/ParticleEffects.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"

namespace inkleap {

void EffectAbstract::Deactive() { GetGameObject().SetActive(false); }

void ParticleEffect::Awake() { CacheSystem(); }

bool ParticleEffect::CacheSystem() {
  // Looked up on demand, so a request or a busy check made before Awake still finds the system.
  if (!ps) ps = GetGameObject().GetComponent<ParticleSystem>();
  return ps != nullptr;
}

// An object without a particle system counts as idle.
bool ParticleEffect::IsActive() { return CacheSystem() && !ps->IsStopped(); }

void ParticleEffect::ShowAndPlay(Vec2 pos) {
  GameObject& object = GetGameObject();
  object.SetActive(true);
  object.GetTransform().SetPosition(pos);
  for (ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void ParticleEffect::SetStartColor(Color color) {
  if (!CacheSystem()) return;
  ps->main.startColor = color;
  ps->main.startColor2 = color;
}

void ExplodeFX::Active(Vec2 pos) {
  ShowAndPlay(pos);
  SetStartColor(Color::Black());
}

void ExplodeFX::Active(Vec2 pos, Color color) {
  Active(pos);
  // Replaces the black that the plain overload has just set.
  SetStartColor(color);
}

void ExplodeParticleFX::Active(Vec2 pos) { ShowAndPlay(pos); }

void ExplodeParticleFX::Active(Vec2, Color) {}

void ParticleFireWorkEffect::Active(Vec2 pos) { ShowAndPlay(pos); }

void ParticleFireWorkEffect::Active(Vec2 pos, Color color) {
  Active(pos);
  SetStartColor(color);
}

}  // namespace inkleap
