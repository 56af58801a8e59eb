#pragma once
// How a colour class shows on level objects: the rim shade around a shape, the tint of its glyph,
// glyph stamps, and rimmed boxes.

#include <string>

#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
class SpriteRenderer;

// Width of the rim around strokes, blocks and goal objects, world units.
inline constexpr float RIM_WIDTH = 0.02f;

// The rim colour of a shape: each channel of its colour times 0.72.
Color ShadeOf(Color color);
// Relative luminance (sRGB, 0..1) of a colour.
float RelativeLuminance(Color color);
// A class glyph's tint on `classColor`: ink at 60 % on light colours, white at 85 % on dark ones.
Color GlyphTint(Color classColor);

// A child sprite of the class glyph `glyph`, `size` world units across, at `localPosition`.
SpriteRenderer& AddGlyph(GameObject& parent, const std::string& glyph, Color tint, float size, Vec2 localPosition,
                         const std::string& sortingLayer, int sortingOrder);

// A rounded box of `size` (world units) centred on the object: the shade as a rim, the colour inside.
void AddRimmedBox(GameObject& object, Vec2 size, Color color, const std::string& sortingLayer, int sortingOrder);

}  // namespace inkleap
