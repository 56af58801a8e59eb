/*
 * Stores local position, rotation and scale, and builds the world matrix only when it is asked
 * for. Setters end in MarkDirty, which flags the subtree, and LocalToWorld rebuilds flagged
 * matrices from the topmost parent down. World-space setters first convert their values through
 * the parent.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace inkleap {

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec2 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec2 scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetLocal(Vec2 position, float degrees, Vec2 scale) {
  localPosition_ = position;
  localRotation_ = degrees;
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetPosition(Vec2 world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* parent = Parent();
  // Under a parent turned by 30 degrees, a world rotation of 90 is stored as 60.
  SetLocalRotation(parent ? worldDegrees - parent->Rotation() : worldDegrees);
}

void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
  const Transform* parent = Parent();
  if (parent) {
    localPosition_ = parent->InverseTransformPoint(world);
    localRotation_ = worldDegrees - parent->Rotation();
  } else {
    localPosition_ = world;
    localRotation_ = worldDegrees;
  }
  MarkDirty();
}

Vec2 Transform::LossyScale() const {
  const Mat23& m = LocalToWorld();
  const float sx = Vec2{m.m00, m.m10}.Length();
  const float sy = Vec2{m.m01, m.m11}.Length();
  // A negative determinant shows a mirrored matrix but not which axis was flipped, so the sign
  // goes to y: a root scaled (-2, 3) reads as (2, -3).
  return {sx, m.Determinant() < 0 ? -sy : sy};
}

const Mat23& Transform::LocalToWorld() const {
  if (dirty_) {
    const Mat23 local = Mat23::TRS(localPosition_, localRotation_, localScale_);
    const Transform* parent = Parent();
    world_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

// A dirty transform's whole subtree is dirty (cleaning a child cleans its parents first),
// so the walk stops at the first subtree already marked.
void Transform::MarkDirty() {
  // Counted before the early return, so moving a transform that is already dirty still changes its
  // stamp.
  ++changeStamp_;
  if (dirty_) return;
  dirty_ = true;
  for (const auto& child : owner_.Children()) child->GetTransform().MarkDirty();
}

}  // namespace inkleap
