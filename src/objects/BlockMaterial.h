#pragma once
// What water does to a body of each material: metal sinks, plastic hovers, wood rises. Shared by
// level blocks and star boxes.

#include "play/format/LevelEnums.h"

namespace inkleap {

class Rigidbody2D;

// A body's damping and gravity scale while it is in water.
struct WaterReaction {
  float drag = 0.0f;         // linear drag (1/s)
  float angularDrag = 0.0f;  // angular drag (1/s)
  float gravityScale = 1.0f;
};

// Drags of a body out of water (1/s).
inline constexpr float DRY_DRAG = 0.0f;
inline constexpr float DRY_ANGULAR_DRAG = 0.05f;

// The in-water reaction of `material`.
WaterReaction WaterReactionOf(BlockMaterial material);

// Gives `body` the in-water drag, angular drag and gravity scale of `material`.
void EnterWater(Rigidbody2D& body, BlockMaterial material);
// Gives `body` the dry drags; its gravity scale keeps the in-water value.
void LeaveWater(Rigidbody2D& body);

}  // namespace inkleap
