/*
 * Builds sprite values by setting the fields one shape needs and leaving the rest at their
 * defaults, so the pivot stays centred. Values are stored as given; limits are applied when
 * drawing.
 */
#include "platform/graphics/Sprite.h"

#include <utility>

namespace inkleap {

Sprite Sprite::MakeRect(Vec2 size) {
  Sprite s;
  s.size = size;
  return s;
}

// A radius of 0.8 on a 2 by 1 box is kept here but drawn as 0.5.
Sprite Sprite::MakeRoundedRect(Vec2 size, float cornerRadius) {
  Sprite s;
  s.shape = SpriteShape::RoundedRect;
  s.size = size;
  s.cornerRadius = cornerRadius;
  return s;
}

Sprite Sprite::MakeCircle(float diameter) {
  Sprite s;
  s.shape = SpriteShape::Circle;
  s.size = {diameter, diameter};
  return s;
}

// Needs no corner radius: drawing takes half the shorter side, 0.5 for a 3 by 1 box.
Sprite Sprite::MakeCapsule(Vec2 size) {
  Sprite s;
  s.shape = SpriteShape::Capsule;
  s.size = size;
  return s;
}

Sprite Sprite::MakeTriangle(Vec2 size) {
  Sprite s;
  s.shape = SpriteShape::Triangle;
  s.size = size;
  return s;
}

Sprite Sprite::MakeStar(int points, float innerRatio, float diameter) {
  Sprite s;
  s.shape = SpriteShape::Star;
  s.starPoints = points;
  s.starInnerRatio = innerRatio;
  s.size = {diameter, diameter};
  return s;
}

Sprite Sprite::MakePolygon(std::vector<Vec2> unitPoints, Vec2 size) {
  Sprite s;
  s.shape = SpriteShape::Polygon;
  // These are fractions of the box, so size alone scales the outline.
  s.points = std::move(unitPoints);
  s.size = size;
  return s;
}

Sprite Sprite::MakeIcon(std::string name, float size) {
  Sprite s;
  s.shape = SpriteShape::Icon;
  s.icon = std::move(name);
  s.size = {size, size};
  return s;
}

Sprite Sprite::MakeTexture(TextureId texture, Rect uv, Vec2 size) {
  Sprite s;
  s.shape = SpriteShape::Texture;
  s.texture = texture;
  s.uv = uv;
  s.size = size;
  return s;
}

}  // namespace inkleap
