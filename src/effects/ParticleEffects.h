#pragma once
// The pooled effects made of particles. Each plays the particle system `ps` of its object (with
// any particle systems of its children, which add layers such as a puff or smoke) and is busy
// until `ps` stops.
//   ExplodeFX               shards of an exploding object, black unless given the object's colour.
//   ExplodeParticleFX       a blast in its own colours; a coloured request shows nothing.
//   ParticleFireWorkEffect  a burst or a sparkle in its own colours, or tinted by the request.

#include "effects/EffectManager.h"

namespace inkleap {

class ParticleSystem;

// Shared part of the three: the cached particle system and the show-and-play step.
class ParticleEffect : public EffectAbstract {
 public:
  // The effect's particle system (its object's own).
  ParticleSystem* ps = nullptr;

  // The particle system is not stopped.
  bool IsActive() override;

 protected:
  void Awake() override;
  // Shows the object at `pos` and plays every particle system on it.
  void ShowAndPlay(Vec2 pos);
  // Sets the start colour of `ps` (both ends of a two-colour pick).
  void SetStartColor(Color color);
  // Caches `ps` if missing; false when the object has none.
  bool CacheSystem();
};

// See the top of this file.
class ExplodeFX : public ParticleEffect {
 public:
  void Active(Vec2 pos) override;
  void Active(Vec2 pos, Color color) override;
};

// See the top of this file.
class ExplodeParticleFX : public ParticleEffect {
 public:
  void Active(Vec2 pos) override;
  void Active(Vec2 pos, Color color) override;
};

// See the top of this file.
class ParticleFireWorkEffect : public ParticleEffect {
 public:
  void Active(Vec2 pos) override;
  void Active(Vec2 pos, Color color) override;
};

}  // namespace inkleap
