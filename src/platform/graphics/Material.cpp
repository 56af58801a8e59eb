/*
 * Maps shader property names onto a material's plain color and textureOffset fields, for callers
 * that set values by name.
 */
#include "platform/graphics/Material.h"

#include <cassert>

namespace inkleap {

namespace {

bool IsColorProperty(std::string_view property) { return property == "_Color" || property == "_TintColor"; }

}  // namespace

// With assertions off, an unknown name changes nothing here, while GetColor and SetVector act
// whatever the name.
void Material::SetColor(std::string_view property, Color value) {
  assert(IsColorProperty(property) && "materials have only the colour property _Color");
  if (IsColorProperty(property)) color = value;
}

Color Material::GetColor([[maybe_unused]] std::string_view property) const {
  assert(IsColorProperty(property) && "materials have only the colour property _Color");
  return color;
}

void Material::SetVector([[maybe_unused]] std::string_view property, Vec2 value) {
  assert((property == "_Offset" || property == "_MainTex_ST") && "materials have only the vector property _Offset");
  textureOffset = value;
}

}  // namespace inkleap
