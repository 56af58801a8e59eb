/*
 * Lays out a block of text and draws it around an anchor at the object's transform. Draw works out
 * the pixel scale, has Refresh rebuild the layout if its inputs changed, then draws it through a
 * matrix that moves the anchor to the origin. WorldBounds reads the block size that Refresh left
 * behind.
 */
#include "platform/graphics/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/graphics/RenderContext.h"

namespace inkleap {

namespace {

// Leaves out color and vertical, which Refresh sets to constants, and rasterScale, which follows
// from the font size and the pixel size compared beside this call.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.face == b.face && a.fontSize == b.fontSize && a.bold == b.bold && a.horizontal == b.horizontal &&
         a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.richText == b.richText;
}

}  // namespace

Vec2 TextMesh::AnchorPoint() const {
  const int index = static_cast<int>(anchor);
  // Anchors run in rows of three: LowerCenter is 7, so 7 % 3 = 1 gives fx 0.5 and 7 / 3 = 2 gives
  // fy 1.
  const float fx = 0.5f * static_cast<float>(index % 3), fy = 0.5f * static_cast<float>(index / 3);
  return {blockSize_.x * fx, blockSize_.y * fy};
}

void TextMesh::Refresh(GlyphAtlas& atlas, float rasterScale) {
  TextStyle style;
  style.face = face;
  style.fontSize = std::max(1e-3f, fontSize);
  style.bold = bold;
  style.horizontal = alignment;
  style.vertical = VerticalAlign::Top;
  style.wrap = wrapWidth > 0.0f;
  style.lineSpacing = lineSpacing;
  style.richText = richText;
  // `color` is handed to DrawText instead, so changing it needs no new layout.
  style.color = Color::White();
  // Glyphs are rasterized at whole pixel sizes: lay out again only when that size changes.
  const int pixels = std::max(1, static_cast<int>(std::lround(style.fontSize * rasterScale)));
  if (laidOnce_ && pixels == laidPixels_ && text == laidText_ && SameStyle(style, laidStyle_)) return;
  // The scale that hits the rounded size exactly: font size 0.5 at scale 101 is 50.5 pixels,
  // rounds to 51 and gives 102.
  style.rasterScale = static_cast<float>(pixels) / style.fontSize;
  const float width = wrapWidth > 0.0f ? wrapWidth : UNLIMITED_WIDTH;
  const Vec2 measured = MeasureText(atlas, text, style, width);
  // Wrapped text keeps the full wrap width, even if its lines are shorter, so the anchor doesn't
  // shift with the words.
  blockSize_ = {wrapWidth > 0.0f ? wrapWidth : measured.x, measured.y};
  layout_ = LayoutText(atlas, text, style, blockSize_);
  laidText_ = text;
  laidStyle_ = style;
  laidPixels_ = pixels;
  laidOnce_ = true;
}

Rect TextMesh::WorldBounds() const {
  // Before the first layout the size is unknown: a generous guess keeps it from being culled.
  const Vec2 size = laidOnce_ ? blockSize_ : Vec2{fontSize * static_cast<float>(text.size()), fontSize * 2.0f};
  const Vec2 anchorPoint = laidOnce_ ? AnchorPoint() : size * 0.5f;
  const Rect local{-anchorPoint.x, anchorPoint.y - size.y, size.x, size.y};
  return TransformBounds(GetTransform().LocalToWorld(), local);
}

void TextMesh::Draw(RenderContext& context) {
  if (text.empty()) return;
  const Transform& t = GetTransform();
  const Vec2 scale = t.LossyScale();
  const float rasterScale = context.pixelsPerUnit * std::max(scale.x, scale.y);
  if (rasterScale <= 0.0f) return;
  Refresh(context.glyphs, rasterScale);
  // Layout units run down from the block's top-left; local units run up from the anchor.
  const Vec2 a = AnchorPoint();
  // Layout point (a.x, a.y) lands on (0, 0), and the block's top-left on (-a.x, a.y).
  const Mat23 layoutToLocal{1, 0, -a.x, 0, -1, a.y};
  DrawText(context.list, layout_, context.worldToScreen * t.LocalToWorld() * layoutToLocal, color);
}

}  // namespace inkleap
