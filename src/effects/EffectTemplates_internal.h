#pragma once
// The game's effect templates, one per EffectType, and the win fireworks: which effect class each
// kind uses and how its particles look.

#include <array>

#include "effects/EffectManager.h"

namespace inkleap::effects {

// Templates indexed by EffectType: Explode (ExplodeFX), ExplodeFirework and Smoke
// (ParticleFireWorkEffect), StarPopUp (StarPopUpEffect), TNT (ExplodeParticleFX).
std::array<ObjectTemplate, EFFECT_TYPE_COUNT> GameEffectTemplates();

// Adds "Firework" under `parent`: children carrying the win-firework particle systems, spread over
// the upper part of a camera's view. Returns the "Firework" object.
GameObject& BuildWinFireworks(GameObject& parent);

}  // namespace inkleap::effects
