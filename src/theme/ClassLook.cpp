/*
 * Derives the look of a coloured shape from its one class colour and builds the sprites that show
 * it. GlyphTint weighs the colour through RelativeLuminance, and AddRimmedBox takes its rim from
 * ShadeOf. The colour functions are pure; the two Add functions attach renderers to the object
 * passed in.
 */
#include "theme/ClassLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {

namespace {

constexpr float SHADE_FACTOR = 0.72f;
// Compared with linear luminance, not raw channel values: mid grey (0.5 per channel) comes to
// about 0.21, so it counts as dark and gets the white glyph.
constexpr float LIGHT_CLASS_LUMINANCE = 0.25f;
constexpr Color GLYPH_INK{0x33 / 255.0f, 0x30 / 255.0f, 0x4D / 255.0f, 0.60f};
constexpr Color GLYPH_WHITE{1, 1, 1, 0.85f};
// Corner radius of boxes as a fraction of their shorter side, and its cap in world units.
constexpr float BOX_CORNER_FRACTION = 0.18f;
constexpr float BOX_CORNER_MAX = 0.1f;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color ShadeOf(Color color) {
  return {color.r * SHADE_FACTOR, color.g * SHADE_FACTOR, color.b * SHADE_FACTOR, color.a};
}

float RelativeLuminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

Color GlyphTint(Color classColor) {
  return RelativeLuminance(classColor) >= LIGHT_CLASS_LUMINANCE ? GLYPH_INK : GLYPH_WHITE;
}

SpriteRenderer& AddGlyph(GameObject& parent, const std::string& glyph, Color tint, float size, Vec2 localPosition,
                         const std::string& sortingLayer, int sortingOrder) {
  GameObject& object = parent.GetScene().CreateObject("Glyph", &parent);
  object.GetTransform().SetLocalPosition(localPosition);
  SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite::MakeIcon(glyph, size);
  sprite.color = tint;
  sprite.SetSortingLayerName(sortingLayer);
  sprite.sortingOrder = sortingOrder;
  return sprite;
}

void AddRimmedBox(GameObject& object, Vec2 size, Color color, const std::string& sortingLayer, int sortingOrder) {
  // A 0.4 by 1 box gets 0.18 * 0.4 = 0.072; from a shorter side of about 0.56 the 0.1 cap holds.
  const float corner = std::min(BOX_CORNER_MAX, BOX_CORNER_FRACTION * std::min(size.x, size.y));
  SpriteRenderer& rim = object.AddComponent<SpriteRenderer>();
  rim.sprite = Sprite::MakeRoundedRect(size, corner);
  rim.color = ShadeOf(color);
  rim.SetSortingLayerName(sortingLayer);
  rim.sortingOrder = sortingOrder;
  SpriteRenderer& fill = object.AddComponent<SpriteRenderer>();
  const Vec2 inner{size.x - 2 * RIM_WIDTH, size.y - 2 * RIM_WIDTH};
  // Taking the rim width off the radius keeps both curves concentric, so the rim stays even around
  // corners; tiny boxes stop at square corners.
  fill.sprite = Sprite::MakeRoundedRect(inner, std::max(0.0f, corner - RIM_WIDTH));
  fill.color = color;
  fill.SetSortingLayerName(sortingLayer);
  fill.sortingOrder = sortingOrder + 1;
}

}  // namespace inkleap
