#pragma once
// The pen on screen while drawing: the picture of the pen the player chose, which the drawing
// manager moves to each new stroke point, rocking back and forth as the stroke grows, and the
// trail of the chosen effect, which follows it and lingers a moment when the finger lifts. Each
// new stroke also takes the chosen pen's look (PenStroke).

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "shop/ShopCatalogue.h"

namespace inkleap {

class GameObject;
class LineRenderer;
class ParticleSystem;
class Scene;
class ShopManager;
class SpriteRenderer;

class PenControl : public Component {
 public:
  // The scene's one pen, or null.
  inline static PenControl* Instance = nullptr;

  // Seconds the trail lingers after drawing stops.
  static constexpr float TRAIL_LINGER_SECONDS = 0.5f;
  // Steps between two turns of the rocking.
  static constexpr int ROCK_STEPS = 10;
  // The pen's size on screen, world units.
  static constexpr float PEN_SIZE = 0.8f;

  // Degrees added to the pen's tilt per step; its sign flips every ROCK_STEPS steps.
  int direction = 2;
  // Steps taken.
  int count = 0;
  // The trail (on an object of its own, so it lingers after the pen hides).
  Handle<ParticleSystem> effect;
  // The ids of the pen and effect in use.
  int currentPen = 0;
  int currentEffect = 0;
  // The pen's picture.
  Handle<SpriteRenderer> spriteRenderer;
  // The shop's catalogues.
  std::shared_ptr<const ShopCatalogue> catalogue;

  // Loads the chosen pen and effect (from "CurrentPen" and "CurrentEffect"; an id the player does
  // not own, or one the catalogue lacks, falls back to 0).
  void SetInfor();
  // The stroke has grown to `v` (the pen is there): the trail starts and moves there, the pen rocks.
  void OnRotate(Vec2 v);
  // Drawing stopped: the trail stops and is put away a moment later.
  void DeActiveEffect();
  // Gives the stroke drawn by `line` (on `stroke`) the look of the pen in use.
  void StyleStroke(GameObject& stroke, LineRenderer& line);

  // The pen and effect in use (the first of each when the catalogue is empty).
  const Pen* CurrentPenLook() const;
  const Effect* CurrentEffectLook() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ConfigureTrail(const Effect& look);
};

// Builds the pen "PenControl" (hidden until drawing shows it) and its trail "PenTrail".
PenControl& CreatePenControl(Scene& scene, std::shared_ptr<const ShopCatalogue> catalogue);

}  // namespace inkleap
