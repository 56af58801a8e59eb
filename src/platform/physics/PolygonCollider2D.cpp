/*
 * Keeps a list of outlines and turns them into convex shapes for the collider. Each setter changes
 * the list and then calls ShapeChanged; BuildShapes later reads the outlines and hands the pieces
 * to the sink.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cassert>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/geometry/ConvexDecomposition.h"
#include "platform/geometry/Polygon.h"
#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

void PolygonCollider2D::SetPathCount(int count) {
  assert(count >= 0 && "a path count is never negative");
  paths_.resize(static_cast<size_t>(count));
  ShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
  assert(index >= 0 && index < PathCount() && "no such path");
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  assert(index >= 0 && "no such path");
  // Setting index 3 when one path exists leaves paths 1 and 2 empty, and BuildShapes passes over
  // them.
  if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  paths_.clear();
  paths_.push_back(std::move(points));
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink, const Mat23& toBody) const {
  std::vector<Vec2> outline;
  for (size_t p = 0; p < paths_.size(); ++p) {
    const std::vector<Vec2>& path = paths_[p];
    if (path.size() < 3) continue;
    outline.clear();
    // Points go to the body's frame first, so the convexity test and the split see the outline as
    // it will collide.
    for (Vec2 point : path) outline.push_back(toBody.TransformPoint(point));
    if (outline.size() <= static_cast<size_t>(MAX_PIECE_VERTICES) && IsConvex(outline)) {
      sink.AddConvex(outline);
      continue;
    }
    Result<ConvexPieces> pieces = DecomposeConvex(outline);
    if (!pieces) {
      DebugLog("PolygonCollider2D " + GetGameObject().Path() + ": path " + std::to_string(p) +
               " skipped: " + pieces.ErrorMessage());
      // Only this outline is lost; the remaining ones still become shapes.
      continue;
    }
    for (const auto& piece : *pieces) sink.AddConvex(piece);
  }
}

}  // namespace inkleap
