// Drawing sprites: shapes become anti-aliased geometry through the tessellator, icons and textures
// become textured quads. Every shape is built in the sprite's box (its units, y up, origin at the
// bottom-left corner) and mapped to pixels by one matrix, so rotation, scale and flips come for free.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

#include "platform/geometry/Polygon.h"
#include "platform/graphics/FringedFill_internal.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/Sprite.h"

namespace inkleap {

namespace {

// Icons are rasterized at sizes rounded up to these steps (pixels), so an animated size reuses a
// handful of textures instead of making one per frame.
constexpr int MAX_ICON_PIXELS = 2048;

int QuantizeIconPixels(float pixels) {
  const int p = std::max(2, static_cast<int>(std::ceil(pixels)));
  const int step = p <= 16 ? 2 : p <= 64 ? 4 : p <= 256 ? 8 : 16;
  return std::min(MAX_ICON_PIXELS, (p + step - 1) / step * step);
}

// Scratch outline of the shape being drawn; kept between calls so drawing allocates nothing once warm.
std::vector<Vec2>& Scratch() {
  thread_local std::vector<Vec2> points;
  points.clear();
  return points;
}

float AxisPixels(const Mat23& m, Vec2 axis) { return m.TransformVector(axis).Length(); }

// Whether the matrix keeps circles round (rotation, uniform scale, maybe a mirror).
bool IsSimilarity(const Mat23& m) {
  const Vec2 x{m.m00, m.m10}, y{m.m01, m.m11};
  const float lx = x.LengthSquared(), ly = y.LengthSquared();
  return std::fabs(lx - ly) <= 1e-4f * std::max(lx, ly) && std::fabs(Dot(x, y)) <= 1e-4f * std::max(lx, ly);
}

// Appends an arc of the box's rounded corner: centre, radius, start angle, a quarter turn, `steps` pieces.
void AppendCornerArc(std::vector<Vec2>& out, Vec2 center, Vec2 radius, float startRadians, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = startRadians + 0.5f * PI * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(center + Vec2{std::cos(a) * radius.x, std::sin(a) * radius.y});
  }
}

// Pixels an edge's anti-aliased fringe may soften, and a margin for rounding.
constexpr float FRINGE_MARGIN = 2.0f;

// Notes the pixels an upright box of one solid colour surely covers, so the frame comparison can
// skip changes under it: the box less its fringe and what its corners (cut to `steps` chords each,
// `radius` in the box's units; none for 0) leave uncovered.
void MarkSolidBox(DrawList& list, const Mat23& boxToScreen, Vec2 size, float radius, int steps, Color tint) {
  if (tint.a < 1.0f || boxToScreen.m01 != 0.0f || boxToScreen.m10 != 0.0f) return;
  const Vec2 a = boxToScreen.TransformPoint({0, 0}), b = boxToScreen.TransformPoint(size);
  // The rectangle inside a rounded corner reaches its arc at 45 degrees; a chord of the arc may cut
  // in by its sagitta more.
  const float halfChord = 0.25f * PI / static_cast<float>(std::max(1, steps));
  const float cornerInset = radius > 0.0f ? 1.0f - std::cos(0.25f * PI) * std::cos(halfChord) : 0.0f;
  const float insetX = radius * std::fabs(boxToScreen.m00) * cornerInset + FRINGE_MARGIN;
  const float insetY = radius * std::fabs(boxToScreen.m11) * cornerInset + FRINGE_MARGIN;
  const float x0 = std::min(a.x, b.x) + insetX, x1 = std::max(a.x, b.x) - insetX;
  const float y0 = std::min(a.y, b.y) + insetY, y1 = std::max(a.y, b.y) - insetY;
  if (x0 < x1 && y0 < y1) list.MarkSolid({x0, y0, x1 - x0, y1 - y0});
}

void FillRoundedBox(RenderContext& context, const Mat23& boxToScreen, Vec2 size, float radius, Color tint) {
  radius = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
  const float scale = std::max(AxisPixels(boxToScreen, {1, 0}), AxisPixels(boxToScreen, {0, 1}));
  std::vector<Vec2>& points = Scratch();
  if (radius * scale < 0.5f) {
    for (Vec2 p : {Vec2{0, 0}, Vec2{size.x, 0}, size, Vec2{0, size.y}}) points.push_back(boxToScreen.TransformPoint(p));
    context.tessellator.FillConvex(points, tint);
    MarkSolidBox(context.list, boxToScreen, size, 0.0f, 1, tint);
    return;
  }
  const int steps = std::max(1, Tessellator::CircleSegments(radius * scale) / 4);
  const Vec2 r{radius, radius};
  AppendCornerArc(points, {size.x - radius, radius}, r, -0.5f * PI, steps);
  AppendCornerArc(points, {size.x - radius, size.y - radius}, r, 0.0f, steps);
  AppendCornerArc(points, {radius, size.y - radius}, r, 0.5f * PI, steps);
  AppendCornerArc(points, {radius, radius}, r, PI, steps);
  for (Vec2& p : points) p = boxToScreen.TransformPoint(p);
  context.tessellator.FillConvex(points, tint);
  MarkSolidBox(context.list, boxToScreen, size, radius, steps, tint);
}

void FillEllipse(RenderContext& context, const Mat23& boxToScreen, Vec2 size, Color tint) {
  const Vec2 center = boxToScreen.TransformPoint(size * 0.5f);
  if (IsSimilarity(boxToScreen) && std::fabs(size.x - size.y) <= 1e-6f * std::max(size.x, size.y)) {
    context.tessellator.FillCircle(center, 0.5f * size.x * AxisPixels(boxToScreen, {1, 0}), tint);
    return;
  }
  const float radiusPixels =
      0.5f * std::max(size.x * AxisPixels(boxToScreen, {1, 0}), size.y * AxisPixels(boxToScreen, {0, 1}));
  const int n = Tessellator::CircleSegments(radiusPixels);
  std::vector<Vec2>& points = Scratch();
  for (int i = 0; i < n; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
    points.push_back(boxToScreen.TransformPoint({0.5f * size.x * (1.0f + std::cos(a)), 0.5f * size.y * (1.0f + std::sin(a))}));
  }
  context.tessellator.FillConvex(points, tint);
}

void FillStar(RenderContext& context, const Mat23& boxToScreen, Vec2 size, int tips, float innerRatio, Color tint) {
  tips = std::clamp(tips, 2, MAX_STAR_TIPS);
  std::vector<Vec2>& points = Scratch();
  const Vec2 half = size * 0.5f;
  for (int i = 0; i < 2 * tips; ++i) {
    const float a = 0.5f * PI + PI * static_cast<float>(i) / static_cast<float>(tips);
    const float r = (i % 2 == 0) ? 1.0f : std::clamp(innerRatio, 0.01f, 1.0f);
    points.push_back(boxToScreen.TransformPoint(half + Vec2{std::cos(a) * half.x * r, std::sin(a) * half.y * r}));
  }
  thread_local std::vector<Vec2> normals;
  FillTriangulated(context.list, points, StarTriangles(tips), tint, normals);
}

// Draws `region` (box units) of a texture with uvs `uv`, splitting it where an offset makes the
// texture wrap (the backends clamp coordinates, so a scrolled texture is drawn as up to four pieces).
void DrawTextureRegion(RenderContext& context, TextureId texture, const Mat23& boxToScreen, const Rect& region,
                       Rect uv, Vec2 uvOffset, Color tint) {
  // Box y runs up, texture v runs down: the region's top edge shows uv.y.
  auto quad = [&](float x0, float x1, float y0, float y1, Rect part) {
    const std::array<Vec2, 4> corners{boxToScreen.TransformPoint({x0, y1}), boxToScreen.TransformPoint({x1, y1}),
                                      boxToScreen.TransformPoint({x1, y0}), boxToScreen.TransformPoint({x0, y0})};
    context.tessellator.ImageQuad(texture, corners, part, tint);
  };
  if (uvOffset == Vec2{}) {
    quad(region.x, region.x + region.width, region.y, region.y + region.height, uv);
    return;
  }
  // Pieces along one axis: the start wraps into [0, 1); a region longer than one repeat is not split further.
  struct Piece {
    float from, to;      // fraction of the region
    float uvFrom, uvTo;  // texture coordinate
  };
  auto split = [](float start, float extent, std::array<Piece, 2>& out) {
    start -= std::floor(start);
    if (extent <= 0.0f || start + extent <= 1.0f + 1e-6f) {
      out[0] = {0.0f, 1.0f, start, start + extent};
      return 1;
    }
    const float cut = (1.0f - start) / extent;
    out[0] = {0.0f, cut, start, 1.0f};
    out[1] = {cut, 1.0f, 0.0f, start + extent - 1.0f};
    return 2;
  };
  std::array<Piece, 2> us{}, vs{};
  const int nu = split(uv.x + uvOffset.x, uv.width, us);
  const int nv = split(uv.y + uvOffset.y, uv.height, vs);
  for (int i = 0; i < nu; ++i) {
    for (int j = 0; j < nv; ++j) {
      // v runs down the region: fraction `from` of v is measured from the region's top.
      const float x0 = region.x + us[i].from * region.width, x1 = region.x + us[i].to * region.width;
      const float y1 = region.y + region.height - vs[j].from * region.height;
      const float y0 = region.y + region.height - vs[j].to * region.height;
      quad(x0, x1, y0, y1, Rect{us[i].uvFrom, vs[j].uvFrom, us[i].uvTo - us[i].uvFrom, vs[j].uvTo - vs[j].uvFrom});
    }
  }
}

// The part of the box an image of `aspect` (width / height) covers when its aspect is kept.
Rect FittedRegion(Vec2 size, float aspect, bool preserveAspect) {
  if (!preserveAspect || aspect <= 0.0f) return {0, 0, size.x, size.y};
  float w = size.x, h = size.x / aspect;
  if (h > size.y) {
    h = size.y;
    w = size.y * aspect;
  }
  return {(size.x - w) * 0.5f, (size.y - h) * 0.5f, w, h};
}

}  // namespace

std::optional<TextureId> IconTexture(RenderContext& context, std::string_view name, float pixelSize) {
  if (name.empty()) return std::nullopt;
  return context.icons.Icon(name, QuantizeIconPixels(pixelSize));
}

std::optional<TextureId> SpriteTexture(RenderContext& context, const Sprite& sprite, float pixelSize) {
  switch (sprite.shape) {
    case SpriteShape::Icon:
      return IconTexture(context, sprite.icon, pixelSize);
    case SpriteShape::Texture:
      if (sprite.texture == NO_TEXTURE) return std::nullopt;
      return sprite.texture;
    default:
      return std::nullopt;
  }
}

void DrawSprite(RenderContext& context, const Sprite& sprite, const SpritePlacement& placement) {
  const Color tint = placement.tint;
  const Vec2 size = placement.size;
  if (tint.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  // Box units to the drawer's units (pivot at the origin, flips about the pivot), then to pixels.
  const float fx = placement.flipX ? -1.0f : 1.0f, fy = placement.flipY ? -1.0f : 1.0f;
  const Mat23 boxToLocal{fx, 0, -fx * sprite.pivot.x * size.x, 0, fy, -fy * sprite.pivot.y * size.y};
  const Mat23 boxToScreen = placement.toScreen * boxToLocal;
  Tessellator& tess = context.tessellator;

  switch (sprite.shape) {
    case SpriteShape::Rect:
      FillRoundedBox(context, boxToScreen, size, 0.0f, tint);
      return;
    case SpriteShape::RoundedRect:
      FillRoundedBox(context, boxToScreen, size, sprite.cornerRadius, tint);
      return;
    case SpriteShape::Capsule:
      FillRoundedBox(context, boxToScreen, size, 0.5f * std::min(size.x, size.y), tint);
      return;
    case SpriteShape::Circle:
      FillEllipse(context, boxToScreen, size, tint);
      return;
    case SpriteShape::Triangle: {
      const std::array<Vec2, 3> points{boxToScreen.TransformPoint({0, 0}), boxToScreen.TransformPoint({size.x, 0}),
                                       boxToScreen.TransformPoint({0.5f * size.x, size.y})};
      tess.FillConvex(points, tint);
      return;
    }
    case SpriteShape::Star:
      FillStar(context, boxToScreen, size, sprite.starPoints, sprite.starInnerRatio, tint);
      return;
    case SpriteShape::Polygon: {
      std::vector<Vec2>& points = Scratch();
      for (Vec2 p : sprite.points) points.push_back(boxToScreen.TransformPoint({p.x * size.x, p.y * size.y}));
      // Convex outlines and kept triangulations skip the triangulation (and its memory).
      if (!placement.polygonTriangles.empty()) {
        thread_local std::vector<Vec2> normals;
        FillTriangulated(context.list, points, placement.polygonTriangles, tint, normals);
      } else if (IsConvex(points)) {
        tess.FillConvex(points, tint);
      } else {
        tess.FillPolygon(points, tint);
      }
      return;
    }
    case SpriteShape::Icon:
    case SpriteShape::Texture: {
      float aspect = 1.0f;
      if (sprite.shape == SpriteShape::Texture) {
        const Vec2 texels = context.textures.TextureSize(sprite.texture);
        const float w = texels.x * sprite.uv.width, h = texels.y * sprite.uv.height;
        aspect = h > 0.0f ? w / h : 1.0f;
      }
      const Rect region = FittedRegion(size, aspect, sprite.preserveAspect);
      const float pixels = std::max(region.width * AxisPixels(boxToScreen, {1, 0}),
                                    region.height * AxisPixels(boxToScreen, {0, 1}));
      const std::optional<TextureId> texture = SpriteTexture(context, sprite, pixels);
      if (!texture) return;
      const Rect uv = sprite.shape == SpriteShape::Icon ? Rect{0, 0, 1, 1} : sprite.uv;
      DrawTextureRegion(context, *texture, boxToScreen, region, uv, placement.uvOffset, tint);
      return;
    }
  }
  assert(false && "unknown sprite shape");
}

void DrawSpriteInRect(RenderContext& context, const Sprite& sprite, const Rect& pixels, Color tint,
                      float unitsToPixels) {
  if (unitsToPixels <= 0.0f) return;
  SpritePlacement placement;
  placement.size = pixels.Size() / unitsToPixels;
  placement.tint = tint;
  // The drawer's units are the sprite's, y up, with the pivot at the origin.
  const Vec2 origin{pixels.x + sprite.pivot.x * pixels.width, pixels.y + (1.0f - sprite.pivot.y) * pixels.height};
  placement.toScreen = Mat23{unitsToPixels, 0, origin.x, 0, -unitsToPixels, origin.y};
  DrawSprite(context, sprite, placement);
}

}  // namespace inkleap
