/*
 * Draws a sprite into its rect, whole or cut down to a fill amount. Draw merges the colours and
 * alphas, drops what would be invisible, and hands full images to DrawSprite. Partial fills go to
 * DrawFilled, which picks one of three ways by shape and method: a partly filled quad for icons,
 * textures and rectangles, a polygon for a radial circle, or the complete shape under a temporary
 * clip.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/RenderContext.h"
#include "platform/ui/UiWalk_internal.h"

namespace inkleap {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The centred part of `box` an image of `aspect` (width / height) covers.
Rect FitAspect(const Rect& box, float aspect) {
  // An aspect or height of zero gives nothing to fit, and a zero aspect would divide by zero
  // below, so the box is returned unchanged.
  if (aspect <= 0.0f || box.height <= 0.0f) return box;
  float w = box.width, h = box.width / aspect;
  // Full width is tried first. A 200 x 100 box with aspect 1 would need a height of 200, so the
  // height becomes 100, the width 100, and the image starts 50 in from the left.
  if (h > box.height) {
    h = box.height;
    w = h * aspect;
  }
  return {box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
}

// The pixels a horizontal or vertical fill leaves visible (screen rect, y down).
Rect FilledPart(const Rect& dest, const ImageFill& fill) {
  Rect part = dest;
  if (fill.method == FillMethod::Horizontal) {
    part.width = dest.width * fill.amount;
    if (fill.origin == 1) part.x = dest.x + dest.width - part.width;
  } else {
    part.height = dest.height * fill.amount;
    // With y down the bottom is the larger y. For y 10, height 40 and amount 0.25, the part is 10
    // high and starts at 40.
    if (fill.origin == 0) part.y = dest.y + dest.height - part.height;
  }
  return part;
}

// A pie slice of the ellipse inscribed in `dest`, for radial fills of round images.
void FillPie(Tessellator& tessellator, const Rect& dest, const ImageFill& fill, Color tint) {
  static constexpr Vec2 ORIGIN_DIRECTIONS[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // y down
  const Vec2 centre = dest.Center();
  const Vec2 radius = dest.Size() * 0.5f;
  const Vec2 start = ORIGIN_DIRECTIONS[std::clamp(fill.origin, 0, 3)];
  const float startAngle = std::atan2(start.y, start.x);
  // With y down, a growing angle turns clockwise on screen.
  const float sweep = (fill.clockwise ? 1.0f : -1.0f) * fill.amount * 2.0f * PI;
  // A quarter fill needs about a quarter of the full circle's segments; the minimum of two keeps a
  // small slice a valid polygon.
  const int steps = std::max(2, static_cast<int>(std::ceil(Tessellator::CircleSegments(std::max(radius.x, radius.y)) *
                                                           fill.amount)));
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(steps) + 2);
  points.push_back(centre);
  // Both ends are included, which gives steps + 1 rim points after the centre.
  for (int i = 0; i <= steps; ++i) {
    const float a = startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(centre + Vec2{std::cos(a) * radius.x, std::sin(a) * radius.y});
  }
  tessellator.FillPolygon(points, tint);
}

}  // namespace

void Image::Draw(RenderContext& context, const UiDrawArgs& args) {
  Color tint = GetColor() * args.tint;
  tint.a *= args.alpha;
  if (tint.a <= 0.0f || args.rect.width <= 0.0f || args.rect.height <= 0.0f || fill_.amount <= 0.0f) return;
  if (fill_.amount < 1.0f) {
    DrawFilled(context, args, tint);
    return;
  }
  SpritePlacement placement;
  placement.size = args.rect.Size();
  placement.tint = tint;
  // Puts the placement's origin at the sprite's pivot: a pivot of (0.5, 0.5) in a 100 x 40 rect
  // lies (50, 20) from its minimum corner.
  placement.toScreen = args.toScreen * Mat23::Translation(args.rect.Min() + Mul(sprite_.pivot, args.rect.Size()));
  if (sprite_.preserveAspect == preserveAspect_) {
    DrawSprite(context, sprite_, placement);
  } else {
    // The image's own aspect setting overrides the sprite's. A copy is made only when they differ,
    // and the stored sprite stays as it was set.
    Sprite sprite = sprite_;
    sprite.preserveAspect = preserveAspect_;
    DrawSprite(context, sprite, placement);
  }
}

void Image::DrawFilled(RenderContext& context, const UiDrawArgs& args, Color tint) {
  // Fills work on the element's screen rect: UI bars and timers are upright.
  Rect dest = ScreenBounds(args.rect, args.toScreen);
  Tessellator& tessellator = context.tessellator;
  switch (sprite_.shape) {
    case SpriteShape::Icon:
    case SpriteShape::Texture: {
      float aspect = 1.0f;
      if (sprite_.shape == SpriteShape::Texture) {
        const Vec2 texels = context.textures.TextureSize(sprite_.texture);
        const float h = texels.y * sprite_.uv.height;
        // The aspect is that of the part shown, not of the whole texture: 256 x 256 texels with a
        // uv of 0.5 x 1 give 128 / 256 = 0.5.
        aspect = h > 0.0f ? texels.x * sprite_.uv.width / h : 1.0f;
      }
      if (preserveAspect_) dest = FitAspect(dest, aspect);
      // Asked for after fitting, so the size passed is the longer side actually drawn.
      const std::optional<TextureId> texture = SpriteTexture(context, sprite_, std::max(dest.width, dest.height));
      if (!texture) return;
      const Rect uv = sprite_.shape == SpriteShape::Texture ? sprite_.uv : Rect{0, 0, 1, 1};
      tessellator.ImageFilled(*texture, dest, uv, tint, fill_);
      return;
    }
    case SpriteShape::Rect:
      tessellator.ImageFilled(NO_TEXTURE, dest, {0, 0, 1, 1}, tint, fill_);
      return;
    default:
      break;
  }
  if (fill_.method == FillMethod::Radial360) {
    if (sprite_.shape == SpriteShape::Circle) {
      FillPie(tessellator, dest, fill_, tint);
    } else {
      // A clip rectangle cannot cut out a wedge, so a radial fill of these shapes is drawn as a
      // filled rectangle.
      tessellator.ImageFilled(NO_TEXTURE, dest, {0, 0, 1, 1}, tint, fill_);
    }
    return;
  }
  // Other shapes keep their outline: the whole shape drawn, clipped to the filled part.
  DrawList& list = context.list;
  const std::optional<Rect> saved = list.CurrentClip();
  // Intersecting with the saved clip keeps the shape inside any outer clip; the saved one is put
  // back after drawing so that later elements are not cut to this bar.
  list.SetState(list.CurrentTexture(), IntersectClip(saved, FilledPart(dest, fill_)));
  SpritePlacement placement;
  placement.size = args.rect.Size();
  placement.tint = tint;
  placement.toScreen = args.toScreen * Mat23::Translation(args.rect.Min() + Mul(sprite_.pivot, args.rect.Size()));
  DrawSprite(context, sprite_, placement);
  list.SetState(list.CurrentTexture(), saved);
}

}  // namespace inkleap
