/*
 * Adds a translucent arrow as a child of a block and holds its world direction. AddTo turns the
 * pull into an angle once, and LateUpdate applies that angle again each frame, undoing the turn
 * inherited from the block.
 */
#include "objects/GravitySign.h"

#include <cmath>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/geometry/Shapes.h"
#include "platform/graphics/MeshRenderer.h"

namespace inkleap {

namespace {
// White at this opacity reads on every class colour without hiding the glyph.
constexpr float SIGN_ALPHA = 0.6f;
constexpr float RADIANS_TO_DEGREES = 57.2957795f;
}  // namespace

GravitySign& GravitySign::AddTo(GameObject& block, Vec2 pull, Vec2 localPosition, float length, int sortingOrder) {
  GameObject& object = block.GetScene().CreateObject("GravitySign", &block);
  object.GetTransform().SetLocalPosition(localPosition);
  MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
  mesh.SetOutline(ArrowOutline(length));
  mesh.material.color = Color{1.0f, 1.0f, 1.0f, SIGN_ALPHA};
  mesh.SetSortingLayerName(LEVEL_LAYER);
  mesh.sortingOrder = sortingOrder;
  GravitySign& sign = object.AddComponent<GravitySign>();
  // A pull of (0, -9.8) gives -90 degrees, straight down; a zero pull gives 0, along +x.
  sign.worldDegrees = std::atan2(pull.y, pull.x) * RADIANS_TO_DEGREES;
  object.GetTransform().SetRotation(sign.worldDegrees);
  return sign;
}

void GravitySign::LateUpdate() { GetTransform().SetRotation(worldDegrees); }

}  // namespace inkleap
