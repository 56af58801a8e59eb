#pragma once
// The pools of short visual effects: explosions, star and firework bursts, star pop-ups, the
// laser's sparkle and the crate blast, plus the win fireworks. Every instance is made when the
// manager wakes; play only borrows idle ones, so no effect object is created during a level.

#include <array>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace inkleap {

class ParticleSystem;
class Transform;

// Kinds of pooled effect (stored values).
enum class EffectType { Explode = 0, ExplodeFirework = 1, StarPopUp = 2, Smoke = 3, TNT = 4 };

// Number of EffectType values.
inline constexpr int EFFECT_TYPE_COUNT = 5;

// The base of every pooled effect class: busy while it plays, idle again by itself when it is done.
class EffectAbstract : public Component {
 public:
  // True while the instance is busy.
  virtual bool IsActive() = 0;
  // Shows the effect at world `pos` in its own colours.
  virtual void Active(Vec2 pos) = 0;
  // Shows the effect at world `pos` in `color` (some effects ignore a colour and show nothing).
  virtual void Active(Vec2 pos, Color color) = 0;
  // Hides the effect's object.
  void Deactive();
};

// Hands out idle effects from fixed pools of POOL_SIZE per kind and plays the win fireworks.
class EffectManager : public Component {
 public:
  // Instances made of each kind.
  static constexpr int POOL_SIZE = 20;

  // The scene's one manager, or null.
  inline static EffectManager* Instance = nullptr;

  // The effect templates, one per kind, indexed by EffectType; set before the manager wakes.
  std::array<ObjectTemplate, EFFECT_TYPE_COUNT> templates;
  // Its own transform, the parent of every pooled instance.
  Transform* _transform = nullptr;
  // The transform whose children carry the win-firework particle systems.
  Transform* firework = nullptr;
  // Those particle systems, in child order.
  std::vector<ParticleSystem*> fireworks;
  // The pooled instances of each kind, in pool order.
  std::map<EffectType, std::vector<EffectAbstract*>> effectList;

  // Builds the scene's manager "EffectManager" with the game's effect templates and the win
  // fireworks (kept in view under the camera "CameraRig/Main Camera" when there is one).
  static EffectManager& Create(Scene& scene);

  // The first idle instance of `type` in pool order, or null when all are busy.
  EffectAbstract* GetEffect(EffectType type);
  // Plays every win-firework particle system.
  void FireWork();
  // Ends every effect on show at once: the fireworks stop with their particles gone, and every
  // busy pooled instance is hidden (a level left for the editor leaves nothing flying).
  void StopAll();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
