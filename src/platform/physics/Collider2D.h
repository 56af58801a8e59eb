#pragma once
// Base of the 2D colliders. A collider's shapes ride on the Rigidbody2D of its object or of the
// nearest parent; without one it gets a static body of its own that follows its transform.
// Shapes take the transform's scale (and a child's placement relative to the body) when they are
// built: when the collider is enabled, when a shape setting changes, and on Rebuild().

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;

namespace inkleap {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;
struct BodyRecord;

class Collider2D : public Component {
 public:
  // Skin around polygon and edge shapes (metres): they touch at this distance and their bounds
  // include it; rays hit the outline itself. Circles have none.
  static constexpr float CONTACT_OFFSET = 0.01f;

  ~Collider2D() override;

  // A trigger reports overlaps (enter/stay/exit) instead of colliding.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Mass per square metre (kg/m²) used while the body's mass is automatic.
  float Density() const { return density_; }
  void SetDensity(float density);
  // Friction and bounciness shared by every collider given the same material; null: the default.
  const std::shared_ptr<const PhysicsMaterial2D>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<const PhysicsMaterial2D> material);
  // The material in effect.
  PhysicsMaterial2D Material() const { return material_ ? *material_ : PhysicsMaterial2D{}; }
  // Shift of the shape in the object's local space (metres, scaled with the object).
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // The body carrying the shapes, or null when the collider has its own static body (or none yet).
  Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }
  // World bounds of the shapes (empty at the object's position when there are none).
  Rect Bounds() const;
  // True when a shape contains the world point.
  bool OverlapPoint(Vec2 world) const;
  // Touching (or overlapping, for triggers) the other collider after the last step.
  bool IsTouching(const Collider2D& other) const;
  // Touching any collider on the layers of `mask` after the last step.
  bool IsTouchingLayers(LayerMask mask = ALL_LAYERS) const;
  // The colliders touching this one after the last step, at most out.size(); returns the count.
  int GetContacts(std::span<Collider2D*> out) const;
  // Rebuilds the shapes from the current settings and transforms.
  void Rebuild();
  // Box2D shapes this collider is made of now.
  int ShapeCount() const { return static_cast<int>(fixtures_.size()); }

 protected:
  Collider2D() = default;

  // Emits the shapes in the body's frame; `toBody` maps the object's local space there.
  virtual void BuildShapes(ShapeSink& sink, const Mat23& toBody) const = 0;
  // Called by subclasses when a shape setting changed.
  void ShapeChanged();
  // Adds shapes to those already built (no-op while detached), for colliders that grow.
  void AppendShapes(const std::function<void(ShapeSink&, const Mat23&)>& build);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ShapeSink;
  friend class ContactTracker;
  friend class PointEffector2D;
  friend class JointGoodbye;

  // Finds the body to ride on (or makes its own) and builds the shapes.
  void Attach();
  // Removes the shapes (and its own body); overlaps end at once.
  void Detach();
  void BuildFixtures();
  void DestroyFixtures();
  b2Body* CarrierBody() const;
  void ApplyMaterial();

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* ownBody_ = nullptr;
  BodyRecord* ownRecord_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  bool attached_ = false;
  bool pendingAttach_ = false;

  bool isTrigger_ = false;
  float density_ = 1.0f;
  std::shared_ptr<const PhysicsMaterial2D> material_;
  Vec2 offset_;

  // Set by the world: a stable number ordering pairs and events, the layer the shapes were filtered
  // with, and the collider's place in the world's lists.
  uint32_t id_ = 0;
  int filteredLayer_ = 0;
  int32_t worldIndex_ = -1;
  int32_t triggerIndex_ = -1;
};

}  // namespace inkleap
