/*
 * Looks up how a material behaves in water and writes the result to a physics body, overwriting
 * whatever drags and gravity scale it had.
 */
#include "objects/BlockMaterial.h"

#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

WaterReaction WaterReactionOf(BlockMaterial material) {
  switch (material) {
    case BlockMaterial::Metal:
      return {.drag = 4.0f, .angularDrag = 0.1f, .gravityScale = 1.0f};
    case BlockMaterial::Plastic:
      return {.drag = 3.0f, .angularDrag = 0.1f, .gravityScale = 0.0f};
    case BlockMaterial::Wood:
      // A negative scale turns gravity's pull upwards, which makes wood rise.
      return {.drag = 3.0f, .angularDrag = 0.1f, .gravityScale = -1.0f};
  }
  // An unlisted material gets the struct's defaults: no drag and normal gravity.
  return {};
}

void EnterWater(Rigidbody2D& body, BlockMaterial material) {
  const WaterReaction reaction = WaterReactionOf(material);
  body.SetDrag(reaction.drag);
  body.SetAngularDrag(reaction.angularDrag);
  body.SetGravityScale(reaction.gravityScale);
}

void LeaveWater(Rigidbody2D& body) {
  body.SetDrag(DRY_DRAG);
  body.SetAngularDrag(DRY_ANGULAR_DRAG);
}

}  // namespace inkleap
