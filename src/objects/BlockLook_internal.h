#pragma once
// The marks that tell a block's material at a glance, over its class colour: metal shows rivets
// and a sheen, plastic a glossy highlight, wood its grain. They are drawn in see-through white and
// black, so they suit every colour class and need no tint of their own.

#include <optional>
#include <span>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;

// A horizontal chord of `outline` at height `y` (local units): the span of the widest piece of
// the line inside the polygon, or nothing when the line misses it.
struct Chord {
  float left = 0.0f;
  float right = 0.0f;
};
std::optional<Chord> WidestChord(std::span<const Vec2> outline, float y);

// Adds a child "Material" to `block` with the marks of `material` inside `outline` (the block's
// local outline), at sorting order `order` (drawn over the block's own mesh).
GameObject& AddMaterialMarks(GameObject& block, std::span<const Vec2> outline, BlockMaterial material, int order);

}  // namespace inkleap
