#pragma once
// The scene's 2D physics: a Box2D world stepped inside the scene's fixed loop, the layer collision
// matrix, contact events delivered after each step, and ray and overlap queries.
//
// Each fixed step: bodies whose transforms the game moved are teleported, kinematic moves and point
// effectors are applied, the world steps, moving bodies write their pose back to their transforms,
// and triggers between bodies Box2D does not pair (kinematic or static on both sides) are tested.
// After the step the queued trigger enter/stay/exit and collision enter events go to the
// components. Forces only act inside steps: a force added between steps waits for the next one, so
// apply per-frame forces in FixedUpdate to keep motion independent of the frame rate.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class Scene;

class PhysicsWorld final : public SceneSystem {
 public:
  static constexpr int DEFAULT_VELOCITY_ITERATIONS = 8;
  static constexpr int DEFAULT_POSITION_ITERATIONS = 3;
  // Rays skip layer 2 ("Ignore Raycast") unless asked.
  static constexpr LayerMask DEFAULT_RAYCAST_LAYERS = ~LayerBit(2);
  // Length of a ray cast "to infinity" (metres).
  static constexpr float MAX_RAY_DISTANCE = 1.0e4f;

  // The scene's physics world, added on first use.
  static PhysicsWorld& Of(Scene& scene);

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // Acceleration of gravity (m/s²); (0, -9.81) by default.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  int VelocityIterations() const { return velocityIterations_; }
  void SetVelocityIterations(int iterations) { velocityIterations_ = iterations; }
  int PositionIterations() const { return positionIterations_; }
  void SetPositionIterations(int iterations) { positionIterations_ = iterations; }

  // Layer names and the collision matrix.
  void SetLayerName(int layer, std::string name) { layers_.SetLayerName(layer, std::move(name)); }
  const std::string& LayerName(int layer) const { return layers_.LayerName(layer); }
  // The layer with this name, or -1.
  int LayerFromName(std::string_view name) const { return layers_.LayerFromName(name); }
  LayerMask GetMask(std::initializer_list<std::string_view> names) const { return layers_.GetMask(names); }
  // Makes layers a and b pass through each other (or collide again); existing contacts are refiltered.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return layers_.GetIgnoreLayerCollision(a, b); }
  const LayerMatrix& Layers() const { return layers_; }
  // Makes two colliders pass through each other (or collide again), whatever their layers.
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

  // The nearest collider hit by the ray from `origin` along `direction` within `distance` metres,
  // on a layer of `layerMask`; triggers only when asked; `ignore` (e.g. the caster's own collider)
  // is skipped. A ray that starts inside a shape does not hit that shape.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = MAX_RAY_DISTANCE,
                                      LayerMask layerMask = DEFAULT_RAYCAST_LAYERS, bool includeTriggers = false,
                                      const Collider2D* ignore = nullptr) const;
  // Every collider the ray hits (each once, at its nearest hit), nearest first; at most out.size()
  // of them, the nearest kept. Returns the count.
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask, std::span<RaycastHit2D> out,
                 bool includeTriggers = false, const Collider2D* ignore = nullptr) const;
  // Raycast from `start` to `end`.
  std::optional<RaycastHit2D> Linecast(Vec2 start, Vec2 end, LayerMask layerMask = DEFAULT_RAYCAST_LAYERS,
                                       bool includeTriggers = false, const Collider2D* ignore = nullptr) const;
  // The first collider containing `point` (triggers included unless told otherwise), or null.
  Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = ALL_LAYERS, bool includeTriggers = true) const;
  // Every collider containing `point`, at most out.size(); returns the count.
  int OverlapPointAll(Vec2 point, LayerMask layerMask, std::span<Collider2D*> out, bool includeTriggers = true) const;
  // Every collider overlapping the circle, at most out.size(); returns the count. Allocates nothing.
  int OverlapCircle(Vec2 center, float radius, LayerMask layerMask, std::span<Collider2D*> out,
                    bool includeTriggers = true) const;
  // The first collider overlapping the circle, or null.
  Collider2D* OverlapCircleFirst(Vec2 center, float radius, LayerMask layerMask = ALL_LAYERS,
                                 bool includeTriggers = true) const;

  // Steps simulated so far.
  uint64_t StepCount() const;
  // Box2D bodies alive (rigid bodies and the static bodies of colliders without one).
  int BodyCount() const;
  // Collider pairs touching or overlapping now.
  int ContactPairCount() const;

  void FixedStep(float seconds) override;
  void AfterFixedStep() override;
  // Colliders left without a body by a rigid body destroyed this frame find their new one.
  void EndFrame() override;

  // The module's own state; its definition is private to the physics module.
  struct Impl;
  Impl& Internals() { return *impl_; }
  const Impl& Internals() const { return *impl_; }

 private:
  LayerMatrix layers_;
  int velocityIterations_ = DEFAULT_VELOCITY_ITERATIONS;
  int positionIterations_ = DEFAULT_POSITION_ITERATIONS;
  std::unique_ptr<Impl> impl_;
};

}  // namespace inkleap
