/*
 * Fills a pool of hidden effect objects per kind when the manager wakes and lends them out by
 * activity alone. No record of borrowed effects is kept: GetEffect asks instances whether they are
 * busy, and one becomes available again once it reports idle. The win fireworks sit outside the
 * pools, as particle systems gathered from one parent object.
 */
#include "effects/EffectManager.h"

#include <cassert>

#include "effects/EffectTemplates_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/ParticleSystem.h"

namespace inkleap {

EffectManager& EffectManager::Create(Scene& scene) {
  GameObject& object = scene.CreateObject("EffectManager");
  // Filled in while inactive: the pools are built when it wakes, from these templates.
  object.SetActive(false);
  EffectManager& manager = object.AddComponent<EffectManager>();
  manager.templates = effects::GameEffectTemplates();
  GameObject* camera = scene.Find("CameraRig/Main Camera");
  manager.firework = &effects::BuildWinFireworks(camera ? *camera : object).GetTransform();
  object.SetActive(true);
  return manager;
}

void EffectManager::Awake() {
  // The first manager to wake keeps the slot; a later one leaves it alone, and OnDestroy clears it
  // only for its holder.
  if (!Instance) Instance = this;
  _transform = &GetTransform();
  fireworks.clear();
  if (firework) {
    // Only direct children are searched, and those without a particle system are skipped.
    for (const auto& child : firework->Owner().Children()) {
      if (ParticleSystem* system = child->GetComponent<ParticleSystem>()) fireworks.push_back(system);
    }
  }
  effectList.clear();
  for (int kind = 0; kind < EFFECT_TYPE_COUNT; ++kind) {
    const EffectType type = static_cast<EffectType>(kind);
    std::vector<EffectAbstract*>& pool = effectList[type];
    const ObjectTemplate& make = templates[static_cast<size_t>(kind)];
    // A kind with no template keeps an empty pool, so GetEffect returns null for it.
    if (!make) continue;
    pool.reserve(POOL_SIZE);
    for (int i = 0; i < POOL_SIZE; ++i) {
      GameObject& instance = GetScene().Instantiate(make, &GetGameObject());
      EffectAbstract* effect = instance.GetComponent<EffectAbstract>();
      assert(effect && "an effect template must carry an effect component");
      pool.push_back(effect);
      instance.SetActive(false);
    }
  }
}

void EffectManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

EffectAbstract* EffectManager::GetEffect(EffectType type) {
  const auto found = effectList.find(type);
  if (found == effectList.end()) return nullptr;
  for (EffectAbstract* effect : found->second) {
    // Nothing is reserved here: until the caller activates the effect, another call for the same
    // kind can return the same instance.
    if (!effect->IsActive()) return effect;
  }
  return nullptr;
}

void EffectManager::FireWork() {
  for (ParticleSystem* system : fireworks) system->Play();
}

void EffectManager::StopAll() {
  for (ParticleSystem* system : fireworks) {
    system->Stop();
    system->Clear();
  }
  for (auto& [type, pool] : effectList) {
    for (EffectAbstract* effect : pool) {
      if (effect->IsActive()) effect->Deactive();
    }
  }
}

}  // namespace inkleap
