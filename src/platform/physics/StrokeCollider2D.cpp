#include "platform/physics/StrokeCollider2D.h"

#include "platform/geometry/Simplify.h"
#include "platform/geometry/StrokeOutline.h"
#include "platform/physics/ShapeSink_internal.h"

namespace inkleap {

namespace {

// Segments shorter than this (metres) get no rectangle; their joint circles cover them.
constexpr float MIN_SEGMENT_LENGTH = b2_linearSlop;

// The shapes of the points from `first` on: a rectangle per segment ending there and a circle
// per point. `first` > 0 continues a band already built up to point first - 1.
// Emits the band from `points[first]` on, joined to `points[anchor]` (the last point that made a
// shape; NO_ANCHOR for none); returns the new last point that made a shape.
size_t EmitBand(ShapeSink& sink, const Mat23& toBody, const std::vector<Vec2>& points, size_t first, size_t anchor,
                float width, bool round) {
  const float scaledWidth = width * MaxAxisScale(toBody);
  const float radius = 0.5f * scaledWidth;
  bool havePrevious = anchor != StrokeCollider2D::NO_ANCHOR;
  Vec2 previous = havePrevious ? toBody.TransformPoint(points[anchor]) : Vec2{};
  for (size_t i = first; i < points.size(); ++i) {
    const Vec2 p = toBody.TransformPoint(points[i]);
    if (havePrevious && Distance(previous, p) < MIN_SEGMENT_LENGTH) continue;
    if (havePrevious) {
      const auto corners = SegmentRectangle(previous, p, scaledWidth);
      sink.AddConvex(corners);
    }
    if (round || points.size() == 1) sink.AddCircle(p, radius);
    previous = p;
    havePrevious = true;
    anchor = i;
  }
  return anchor;
}

}  // namespace

void StrokeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void StrokeCollider2D::AddPoint(Vec2 point) {
  points_.push_back(point);
  if (points_.size() == 1 || ShapeCount() == 0) {
    ShapeChanged();
    return;
  }
  // Only the new segment and joint: a growing stroke stays linear in its length.
  const size_t first = points_.size() - 1;
  AppendShapes([&](ShapeSink& sink, const Mat23& toBody) {
    lastShapePoint_ = EmitBand(sink, toBody, points_, first, lastShapePoint_, width_, roundJoints_);
  });
}

void StrokeCollider2D::SetWidth(float width) {
  width_ = width;
  ShapeChanged();
}

void StrokeCollider2D::SetRoundJoints(bool round) {
  roundJoints_ = round;
  ShapeChanged();
}

void StrokeCollider2D::SetSimplifyTolerance(float metres) {
  simplifyTolerance_ = metres;
  ShapeChanged();
}

void StrokeCollider2D::BuildShapes(ShapeSink& sink, const Mat23& toBody) const {
  if (simplifyTolerance_ <= 0.0f || points_.size() <= 2) {
    lastShapePoint_ = EmitBand(sink, toBody, points_, 0, NO_ANCHOR, width_, roundJoints_);
    return;
  }
  const std::vector<size_t> kept = SimplifyPolyline(points_, simplifyTolerance_);
  std::vector<Vec2> corners;
  corners.reserve(kept.size());
  for (size_t i : kept) corners.push_back(points_[i]);
  const size_t last = EmitBand(sink, toBody, corners, 0, NO_ANCHOR, width_, roundJoints_);
  lastShapePoint_ = last == NO_ANCHOR ? NO_ANCHOR : kept[last];
}

}  // namespace inkleap
