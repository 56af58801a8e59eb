#pragma once
// The pools of visual effects: explosions, fireworks, star pop-ups, sparkles. The pools arrive with
// the effects work; until the scene has a manager, Instance is null and no effect plays.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

// Kinds of pooled effect.
enum class EffectType { Explode, ExplodeFirework, StarPopUp, Smoke, FireWork };

// One pooled effect instance.
class Effect : public Component {
 public:
  // Plays at `position` in the effect's own colours.
  virtual void Active(Vec2 position) = 0;
  // Plays at `position` tinted `color`.
  virtual void Active(Vec2 position, Color color) = 0;
};

// Hands out idle effects from fixed pools.
class EffectManager : public Component {
 public:
  // The scene's one manager, or null.
  inline static EffectManager* Instance = nullptr;
  // An idle effect of `type`, or null when its pool is exhausted.
  virtual Effect* GetEffect(EffectType type) = 0;
};

}  // namespace inkleap
