#pragma once
// The star that pops out of a star box: it swells out of the box with a soft glow, rises, spins
// and bursts into a firework of its colour. Busy while its object is shown; Pop() at the end of
// the animation hides it.

#include "effects/EffectManager.h"
#include "platform/core/Routine.h"

namespace inkleap {

class SpriteRenderer;
class Transform;

// See the top of this file.
class StarPopUpEffect : public EffectAbstract {
 public:
  // Seconds of the pop animation before Pop().
  static constexpr float POP_SECONDS = 0.75f;
  // How far the star rises during the animation, world units.
  static constexpr float RISE = 0.9f;

  // The star sprite and its glow.
  SpriteRenderer* sr = nullptr;
  SpriteRenderer* glowSr = nullptr;
  // The star sprite's transform (the firework starts where it is at the end).
  Transform* starTransform = nullptr;
  // The colour of the last coloured request.
  Color c = Color::White();

  // Its object is shown.
  bool IsActive() override;
  void Active(Vec2 pos) override;
  void Active(Vec2 pos, Color color) override;
  // End of the animation: hides, plays "dust" and bursts an idle ExplodeFirework in `c`.
  void Pop();

 protected:
  void Awake() override;

 private:
  Routine Animate();
};

}  // namespace inkleap
