#pragma once
// A laser emitter. Every frame its beam leaves along the emitter's right axis and bounces off what
// it meets, up to `bounceLimit` hits; it ends on a star box (which it keeps under fire), on the
// collector, or on another emitter (short of it). A sparkle from the effect pool marks its end.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"

namespace inkleap {

class EffectAbstract;
class GameObject;
class LineRenderer;
class Transform;
struct LaserDef;

// See the top of this file.
class Laser : public Component {
 public:
  // Tag of an emitter's body: a beam that meets one ends short of it.
  static constexpr const char* TAG = "Laser";
  // Metres a beam runs from each origin, and how far ahead of it each leg starts.
  static constexpr float RAY_LENGTH = 100.0f;
  static constexpr float RAY_START = 0.1f;
  // Width of the beam's core line (world units).
  static constexpr float BEAM_WIDTH = 0.05f;
  // Where the sparkle waits while the beam does not need it.
  static constexpr Vec2 SPARKLE_PARK{100.0f, 0.0f};

  // The emitter's transform: the beam leaves from its position along its right axis.
  Transform* _transform = nullptr;
  // The beam's polyline, rebuilt every frame: the emitter, then each hit.
  std::vector<Vec2> points;
  // Draws the beam's core.
  LineRenderer* lr = nullptr;
  // The beam's colour (the hardest mode's theme material).
  Material mainColor;
  // Most hits a beam counts.
  int bounceLimit = 10;
  // Current direction and origin of the beam's leg.
  Vec2 reflectVector;
  Vec2 reflectPos;
  // Hits counted this frame.
  int bounce = 0;

  // Builds the emitter of `def` under `parent`: its solid body, its look and its beam.
  static Laser& Create(GameObject& parent, const LaserDef& def);

  // Copies `points` into the line renderer.
  void Draw();
  // The pooled effect's transform marking the beam's end; null without an effect pool.
  Transform* SparkleTransform() const;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Traces this frame's beam into `points`.
  void Trace();

  Handle<EffectAbstract> sparkle_;
  // The soft, wide line under the core that makes the beam glow.
  LineRenderer* glow_ = nullptr;
  bool started_ = false;
};

}  // namespace inkleap
