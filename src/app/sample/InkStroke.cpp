/*
 * Grows an ink stroke point by point, feeding each point to two stacked line renderers, a wide one
 * in the shade and a narrower one in the ink, and stamping glyphs by distance along the line. The
 * renderers are made once, by whichever of SetLook and AddPoint runs first.
 */
#include "app/sample/InkStroke.h"

#include "theme/ClassLook.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"

namespace inkleap {

namespace {
// Sorting orders inside the strokes' layer: rim, ink, glyphs.
constexpr int RIM_ORDER = 0;
constexpr int INK_ORDER = 1;
constexpr int GLYPH_ORDER = 2;
}  // namespace

void InkStroke::SetLook(Color ink, std::string glyph) {
  ink_ = ink;
  glyph_ = std::move(glyph);
  EnsureLines();
  rim_->SetColor(ShadeOf(ink));
  fill_->SetColor(ink);
}

void InkStroke::EnsureLines() {
  if (rim_) return;
  GameObject& object = GetGameObject();
  rim_ = &object.AddComponent<LineRenderer>();
  fill_ = &object.AddComponent<LineRenderer>();
  for (LineRenderer* line : {rim_, fill_}) {
    line->useWorldSpace = false;
    line->SetSortingLayerName(SORTING_LAYER);
  }
  rim_->SetWidth(WIDTH);
  rim_->sortingOrder = RIM_ORDER;
  fill_->SetWidth(WIDTH - 2.0f * RIM_WIDTH);
  fill_->sortingOrder = INK_ORDER;
}

void InkStroke::AddPoint(Vec2 point) {
  EnsureLines();
  if (!points_.empty()) {
    const Vec2 last = points_.back();
    // The new segment must be counted before stamping, because StampAlong finds the segment's
    // start by subtracting its length from length_.
    length_ += Distance(last, point);
    StampAlong(last, point);
  }
  points_.push_back(point);
  rim_->AddPosition(point);
  fill_->AddPosition(point);
}

void InkStroke::AddPoints(std::span<const Vec2> points) {
  for (const Vec2& p : points) AddPoint(p);
}

void InkStroke::StampAlong(Vec2 from, Vec2 to) {
  if (glyph_.empty()) return;
  const float segment = Distance(from, to);
  const float segmentStart = length_ - segment;
  while (nextGlyphAt_ <= length_ && segment > 0.0f) {
    // With the next glyph due at 0.3 and a segment running from 0.25 to 0.35, t is 0.5: the stamp
    // lands halfway.
    const float t = (nextGlyphAt_ - segmentStart) / segment;
    AddGlyph(GetGameObject(), glyph_, GlyphTint(ink_), GLYPH_SCALE * WIDTH, Lerp(from, to, t), SORTING_LAYER,
             GLYPH_ORDER);
    nextGlyphAt_ += GLYPH_SPACING;
  }
}

}  // namespace inkleap
