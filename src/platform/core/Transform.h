#pragma once
// Position, rotation (degrees, counter-clockwise) and scale of a game object relative to its
// parent, with the world matrix computed on demand and cached until something above changes.

#include <cstdint>

#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Owner() const { return owner_; }
  // The parent's transform, or null at the root.
  Transform* Parent() const;

  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 position);
  // Degrees, counter-clockwise.
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale);
  // Sets all three local values at once (one change for the world matrix).
  void SetLocal(Vec2 position, float degrees, Vec2 scale);

  // World position.
  Vec2 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vec2 world);
  // World rotation in degrees.
  float Rotation() const { return LocalToWorld().RotationDegrees(); }
  void SetRotation(float worldDegrees);
  // Sets world position and rotation together.
  void SetPositionAndRotation(Vec2 world, float worldDegrees);
  // World scale, as far as a 2D matrix can tell it (lengths of the axes).
  Vec2 LossyScale() const;
  // Moves by a world-space offset.
  void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }

  const Mat23& LocalToWorld() const;
  Mat23 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().TransformPoint(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().TransformPoint(world); }
  // A local direction in world space, with the scale ignored.
  Vec2 TransformDirection(Vec2 local) const { return inkleap::Rotate(local, Rotation()); }
  // The object's local x and y axes in world space (unit length).
  Vec2 Right() const { return TransformDirection({1, 0}); }
  Vec2 Up() const { return TransformDirection({0, 1}); }

  // Grows whenever the world matrix may have changed (this object or one above it moved);
  // lets systems such as physics notice a move they did not make.
  uint64_t ChangeStamp() const { return changeStamp_; }

 private:
  friend class GameObject;
  void MarkDirty();

  GameObject& owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1, 1};
  mutable Mat23 world_{};
  mutable bool dirty_ = true;
  uint64_t changeStamp_ = 0;
};

}  // namespace inkleap
