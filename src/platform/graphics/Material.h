#pragma once
// How a renderer's surface looks beyond its shape: a colour multiplied into it and a texture with
// a scrolling offset. Lines may also be dashed: `dashLength` on, `gapLength` off (world units), the
// pattern moved along the line by textureOffset.x periods (animated hint lines). A plain value:
// renderers hold their own copy, so changing one renderer's material changes only it.

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace inkleap {

struct Material {
  // Multiplies the renderer's colours.
  Color color = Color::White();
  // Offset of the texture (or of a line's dash pattern), in repeats of it.
  Vec2 textureOffset{};
  // Texture of sprite renderers drawing a texture sprite; NO_TEXTURE: the sprite's own.
  TextureId texture = NO_TEXTURE;
  // Length of one repeat of a line's dash pattern relative to dashLength + gapLength (2: twice as long).
  float textureScale = 1.0f;
  // Dash pattern of lines, world units; a dashLength of 0 draws a solid line.
  float dashLength = 0.0f;
  float gapLength = 0.0f;

  bool operator==(const Material&) const = default;

  // Sets a colour property by its shader name: "_Color" (also "_TintColor").
  void SetColor(std::string_view property, Color value);
  // The colour property of that name.
  Color GetColor(std::string_view property) const;
  // Sets a vector property: "_Offset" or "_MainTex_ST" (x, y of the texture offset).
  void SetVector(std::string_view property, Vec2 value);
  // Whether lines with this material are dashed.
  bool Dashed() const { return dashLength > 0.0f && gapLength > 0.0f; }
};

}  // namespace inkleap
