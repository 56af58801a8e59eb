/*
 * Turns a list of positions into strokes or fills on screen, choosing one route per draw. Draw
 * maps the positions into screen_ and then tries dashes, taper, the kept band and the plain
 * stroke, in that order. The band's outline and triangles stay in the positions' own space between
 * frames and are rebuilt when positions, width or rounding detail call for it. Methods that change
 * positions mark both the bounds and the band as stale.
 */
#include "platform/graphics/LineRenderer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/geometry/Polygon.h"
#include "platform/geometry/StrokeOutline.h"
#include "platform/graphics/DelaunayFlips_internal.h"
#include "platform/graphics/FringedFill_internal.h"
#include "platform/graphics/LineDashes_internal.h"
#include "platform/graphics/RenderContext.h"

namespace inkleap {

namespace {

// Ends whose widths differ by less than this (pixels) are drawn at one width, in one seamless piece.
constexpr float TAPER_TOLERANCE_PIXELS = 0.5f;
// Colours at least this opaque are drawn as overlapping pieces, which only show on see-through ones.
constexpr float OPAQUE_ALPHA = 0.999f;
// Shortest edge of a see-through line's outline, in pixels.
constexpr float BAND_MIN_EDGE_PIXELS = 1.5f;

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  assert(count >= 0 && "a line cannot have a negative number of positions");
  // Where assertions are off, a negative count becomes 0; cast directly it would ask for a huge
  // size.
  positions_.resize(static_cast<size_t>(std::max(0, count)));
  boundsDirty_ = true;
  bandDirty_ = true;
}

void LineRenderer::SetPosition(int index, Vec2 position) {
  assert(index >= 0 && index < PositionCount() && "line position index out of range");
  positions_[static_cast<size_t>(index)] = position;
  boundsDirty_ = true;
  bandDirty_ = true;
}

Vec2 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < PositionCount() && "line position index out of range");
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec2> positions) {
  positions_.assign(positions.begin(), positions.end());
  boundsDirty_ = true;
  bandDirty_ = true;
}

void LineRenderer::AddPosition(Vec2 position) {
  positions_.push_back(position);
  boundsDirty_ = true;
  bandDirty_ = true;
}

Rect LineRenderer::WorldBounds() const {
  if (positions_.empty()) return {};
  if (boundsDirty_) {
    Vec2 lo = positions_[0], hi = positions_[0];
    for (const Vec2& p : positions_) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    localBounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    boundsDirty_ = false;
  }
  // The cached bounds cover the bare positions, so a change of width needs no dirty flag.
  const float halfWidth = 0.5f * std::max(startWidth, endWidth);
  if (useWorldSpace) return InflateBounds(localBounds_, halfWidth);
  const Transform& t = GetTransform();
  const Vec2 scale = t.LossyScale();
  return TransformBounds(t.LocalToWorld(), InflateBounds(localBounds_, halfWidth / std::max(1e-6f, std::min(scale.x, scale.y))));
}

void LineRenderer::Draw(RenderContext& context) {
  if (positions_.empty()) return;
  Mat23 toScreen = context.worldToScreen;
  float unitPixels = context.pixelsPerUnit;
  if (!useWorldSpace) {
    const Transform& t = GetTransform();
    toScreen = toScreen * t.LocalToWorld();
    const Vec2 scale = t.LossyScale();
    unitPixels *= 0.5f * (scale.x + scale.y);
  }
  screen_.clear();
  for (const Vec2& p : positions_) screen_.push_back(toScreen.TransformPoint(p));

  const Color tint = color * material.color;
  const Color start = startColor * tint, end = endColor * tint;
  const float startPixels = startWidth * unitPixels, endPixels = endWidth * unitPixels;
  // Dashes are tested first, so a dashed line is drawn at the mean of its two widths even when
  // they differ.
  if (material.Dashed()) {
    DrawDashed(context, 0.5f * (startPixels + endPixels), unitPixels, start, end);
    return;
  }
  // A single position has no length to taper over and goes on to the plain stroke.
  if (std::fabs(startPixels - endPixels) > TAPER_TOLERANCE_PIXELS && screen_.size() > 1) {
    DrawTapered(context, startPixels, endPixels, start, end);
    return;
  }
  const bool seeThrough = start.a < OPAQUE_ALPHA || end.a < OPAQUE_ALPHA;
  const float spaceWidth = 0.5f * (startWidth + endWidth) * context.pixelsPerUnit / unitPixels;
  // A line of two points has no joins to darken, and a refused band falls through to the plain
  // stroke.
  if (seeThrough && !loop && screen_.size() > 2 &&
      DrawBand(context, toScreen, spaceWidth, unitPixels, Lerp(start, end, 0.5f))) {
    return;
  }
  context.tessellator.StrokePolyline(screen_, 0.5f * (startPixels + endPixels), start, end, loop);
}

// Returns false without drawing when the outline has no triangles. That result is kept too: the
// empty bandTriangles_ stands until one of the rebuild conditions holds, so a failing outline is
// not triangulated again each frame.
bool LineRenderer::DrawBand(RenderContext& context, const Mat23& toScreen, float spaceWidth, float unitPixels,
                            Color c) {
  // Round parts get as many segments as a circle of the line's on-screen radius needs.
  const int segments = std::max(4, Tessellator::CircleSegments(0.5f * spaceWidth * unitPixels) / 2);
  // Detail may be up to twice what is needed, which avoids a rebuild at each small zoom. An
  // outline made with 16 segments serves needs from 8 to 16 and is remade at 7 or 17.
  if (bandDirty_ || spaceWidth != bandWidth_ || segments > bandSegments_ || 2 * segments < bandSegments_) {
    bandDirty_ = false;
    bandWidth_ = spaceWidth;
    bandSegments_ = segments;
    bandTriangles_.clear();
    band_ = StrokeBandOutline(positions_, StrokeBandDef{.width = spaceWidth, .roundSegments = segments});
    // Outline points under a pixel apart (where the inner sides of bends are cut) would fold the fringe.
    band_ = RemoveDuplicatePoints(band_, BAND_MIN_EDGE_PIXELS / unitPixels, true);
    if (band_.size() >= 3) {
      if (Result<std::vector<TriangleIndices>> triangles = Triangulate(band_)) {
        bandTriangles_ = std::move(triangles).Value();
        ImproveTriangulation(band_, bandTriangles_);
      }
    }
  }
  // This must come before screen_ is overwritten, because the caller's fallback stroke still needs
  // the positions held there.
  if (bandTriangles_.empty()) return false;
  screen_.clear();
  for (const Vec2& p : band_) screen_.push_back(toScreen.TransformPoint(p));
  FillTriangulated(context.list, screen_, bandTriangles_, c, normals_);
  return true;
}

// Works on screen_ as Draw left it. Closing a loop appends the first point again, which does not
// pile up because Draw refills screen_ on each call.
void LineRenderer::DrawTapered(RenderContext& context, float startPixels, float endPixels, Color start, Color end) {
  // Each segment is its own round-capped piece at the width of its middle; the caps make the joins.
  // Overlaps at the joins only show on translucent lines, which are never tapered in the game.
  if (loop) screen_.push_back(screen_.front());
  const size_t n = screen_.size();
  lengths_.resize(n);
  lengths_[0] = 0.0f;
  for (size_t i = 1; i < n; ++i) lengths_[i] = lengths_[i - 1] + Distance(screen_[i - 1], screen_[i]);
  // The floor keeps the fractions defined when all points coincide.
  const float total = std::max(lengths_[n - 1], 1e-6f);
  for (size_t i = 0; i + 1 < n; ++i) {
    const float t0 = lengths_[i] / total, t1 = lengths_[i + 1] / total;
    // Width is taken at the segment's middle by length along the line. From 10 to 2 pixels over
    // two equal segments, the middles lie at 0.25 and 0.75, giving pieces 8 and 4 pixels wide.
    const float width = Lerp(startPixels, endPixels, 0.5f * (t0 + t1));
    const std::array<Vec2, 2> segment{screen_[i], screen_[i + 1]};
    context.tessellator.StrokePolyline(segment, width, Lerp(start, end, t0), Lerp(start, end, t1), false);
  }
}

void LineRenderer::DrawDashed(RenderContext& context, float widthPixels, float unitPixels, Color start, Color end) {
  // A loop of two points stays open, since closing it would only run back over the same segment.
  if (loop && screen_.size() > 2) screen_.push_back(screen_.front());
  const float scale = unitPixels * std::max(1e-6f, material.textureScale);
  const float dash = material.dashLength * scale, gap = material.gapLength * scale;
  // The offset counts whole periods and becomes pixels here. With 6 pixels on and 2 off, an offset
  // of 0.25 moves the dashes 2 pixels towards the first position.
  const float phase = material.textureOffset.x * (dash + gap);
  ForEachDash(screen_, dash, gap, phase, 0.5f * widthPixels, lengths_, dash_,
              [&](std::span<const Vec2> points, float from, float to) {
                // The fractions are of the whole line, gaps included, so the colour ramp continues
                // from dash to dash.
                const Color a = Lerp(start, end, from), b = Lerp(start, end, to);
                // See-through dashes are filled whole where they can be, so their bends do not darken.
                if ((a.a < OPAQUE_ALPHA || b.a < OPAQUE_ALPHA) &&
                    FillStrokeStrip(context.list, points, widthPixels, Lerp(a, b, 0.5f), strip_)) {
                  return;
                }
                context.tessellator.StrokePolyline(points, widthPixels, a, b, false);
              });
}

}  // namespace inkleap
