/*
 * Fills a polygon set in local units and strokes its outline when asked to or when there is no
 * fill. SetOutline does the costly triangulation once, and Draw then only maps the points to the
 * screen and reuses the triangles. An empty triangles_ is the shared sign of a missing fill, read
 * by both WorldBounds and Draw.
 */
#include "platform/graphics/MeshRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/geometry/Polygon.h"
#include "platform/graphics/DelaunayFlips_internal.h"
#include "platform/graphics/FringedFill_internal.h"
#include "platform/graphics/RenderContext.h"

namespace inkleap {

namespace {

// Outline points closer than this (local units) are one point.
constexpr float SAME_POINT = 1e-5f;
// Width of the stroke drawn in place of a fill that failed, in pixels, when no outline is asked for.
constexpr float FALLBACK_OUTLINE_PIXELS = 2.0f;

}  // namespace

void MeshRenderer::SetOutline(std::span<const Vec2> localPoints) {
  // Repeated points go first: an edge of no length would have no normal for the fringe.
  outline_ = RemoveDuplicatePoints(localPoints, SAME_POINT, true);
  localBounds_ = BoundingBox(outline_);
  // Cleared before any early return, so old triangles cannot index into the new, perhaps shorter,
  // outline.
  triangles_.clear();
  if (outline_.size() < 3) return;
  Result<std::vector<TriangleIndices>> triangulated = Triangulate(outline_);
  if (triangulated) {
    triangles_ = std::move(triangulated).Value();
    ImproveTriangulation(outline_, triangles_);
    return;
  }
  if (!failureLogged_) {
    // The flag is not reset, so later outlines that fail on this renderer stay silent as well.
    failureLogged_ = true;
    DebugLog("MeshRenderer on '" + GetGameObject().Name() + "': cannot fill its outline (" +
             triangulated.ErrorMessage() + "); drawing the outline only");
  }
}

Rect MeshRenderer::WorldBounds() const {
  const Vec2 scale = GetTransform().LossyScale();
  const float margin = (drawOutline || triangles_.empty() ? 0.5f * outlineWidth : 0.0f) /
                       std::max(1e-6f, std::min(scale.x, scale.y));
  return TransformBounds(GetTransform().LocalToWorld(), InflateBounds(localBounds_, margin));
}

void MeshRenderer::Draw(RenderContext& context) {
  if (outline_.size() < 2) return;
  const Mat23 toScreen = context.worldToScreen * GetTransform().LocalToWorld();
  screen_.clear();
  for (const Vec2& p : outline_) screen_.push_back(toScreen.TransformPoint(p));
  const Color fill = material.color * color;
  // Without triangles this returns at once, and the stroke below stands in for the fill.
  FillTriangulated(context.list, screen_, triangles_, fill, normals_);
  const Vec2 scale = GetTransform().LossyScale();
  const float unitPixels = context.pixelsPerUnit * 0.5f * (scale.x + scale.y);
  if (drawOutline) {
    context.tessellator.StrokePolyline(screen_, outlineWidth * unitPixels, outlineColor * color,
                                       outlineColor * color, true);
  } else if (triangles_.empty()) {
    context.tessellator.StrokePolyline(screen_, std::max(FALLBACK_OUTLINE_PIXELS, outlineWidth * unitPixels), fill,
                                       fill, true);
  }
}

}  // namespace inkleap
