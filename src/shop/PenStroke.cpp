/*
 * Draws a pen's layers as child lines that copy the stroke's points, each shifted sideways and
 * recoloured. SetUp creates one line per layer and lays them at once; after that LateUpdate calls
 * Follow, which compares the stroke's point count, colour and two end points with those it last
 * saw and rebuilds the lines when one differs. lines_ and look_ run in parallel, so index i in
 * both means the same layer.
 */
#include "shop/PenStroke.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"

namespace inkleap {

namespace {

// The stroke's colour mixed toward white (shade > 0) or black (shade < 0).
Color Shaded(Color c, float shade, float alpha) {
  const Color toward = shade >= 0.0f ? Color::White() : Color::Black();
  Color mixed = Lerp(c, toward, std::abs(shade));
  // Opacity comes from the stroke and the layer alone, whatever the mix with white or black did to
  // it: a stroke at 0.5 under a layer at 0.5 gives 0.25.
  mixed.a = c.a * alpha;
  return mixed;
}

}  // namespace

void PenStroke::SetUp(LineRenderer& line, std::vector<StrokeLayer> layers) {
  stroke_ = &line;
  look_ = std::move(layers);
  for (size_t i = 0; i < look_.size(); ++i) {
    GameObject& child = GetScene().CreateObject("PenLayer " + std::to_string(i), &GetGameObject());
    LineRenderer& layer = child.AddComponent<LineRenderer>();
    // Points are read in the stroke object's own space, so a child line moves and turns with a
    // falling stroke without being rebuilt.
    layer.useWorldSpace = false;
    layer.SetSortingLayerName(line.SortingLayerName());
    layer.sortingOrder = line.sortingOrder + LAYER_ORDER_OFFSET;
    const float width = std::max(line.startWidth, line.endWidth);
    layer.SetWidth(width * look_[i].width);
    layer.material.dashLength = look_[i].dash;
    layer.material.gapLength = look_[i].gap;
    lines_.emplace_back(&layer);
  }
  // Lays the points now, so the layers do not wait for the first LateUpdate.
  Follow();
}

std::vector<LineRenderer*> PenStroke::Layers() const {
  std::vector<LineRenderer*> layers;
  for (const Handle<LineRenderer>& line : lines_) layers.push_back(line.Get());
  return layers;
}

std::vector<Vec2> PenStroke::Offset(const std::vector<Vec2>& points, float offset) {
  // A single point has no direction to be shifted across, so it stays where it is.
  if (offset == 0.0f || points.size() < 2) return points;
  std::vector<Vec2> out(points.size());
  // Turns the segment's direction a quarter turn left: (1, 0) gives (0, 1). Coinciding points give
  // a zero vector, which adds nothing to the sum and avoids a division by zero.
  auto normal = [&](size_t a, size_t b) {
    const Vec2 d = points[b] - points[a];
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length > 1e-6f ? Vec2{-d.y / length, d.x / length} : Vec2{};
  };
  for (size_t i = 0; i < points.size(); ++i) {
    // End points use their one segment, inner points the sum of two. For (0,0), (1,0), (1,1) and
    // offset 0.1 the corner's normals (0,1) and (-1,0) sum to (-1,1), so it moves to about (0.93,
    // 0.07).
    Vec2 n{};
    if (i > 0) n = n + normal(i - 1, i);
    if (i + 1 < points.size()) n = n + normal(i, i + 1);
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    // A fold back on itself keeps the point on the line.
    out[i] = length > 1e-3f ? points[i] + n * (offset / length) : points[i];
  }
  return out;
}

void PenStroke::Follow() {
  const LineRenderer* line = stroke_.Get();
  if (!line) return;
  const int count = line->PositionCount();
  const Color color = line->startColor;
  const Vec2 first = count > 0 ? line->GetPosition(0) : Vec2{};
  const Vec2 last = count > 0 ? line->GetPosition(count - 1) : Vec2{};
  // A finished stroke rewrites its points: the ends tell.
  if (count == followed_ && color == followedColor_ && first == followedFirst_ && last == followedLast_) return;
  // followed_ starts at -1, a count no stroke can have, so the first call gets past the check
  // above even for an empty stroke.
  followed_ = count;
  followedColor_ = color;
  followedFirst_ = first;
  followedLast_ = last;
  const std::vector<Vec2> points(line->Positions().begin(), line->Positions().end());
  const float width = std::max(line->startWidth, line->endWidth);
  for (size_t i = 0; i < lines_.size() && i < look_.size(); ++i) {
    LineRenderer* layer = lines_[i].Get();
    if (!layer) continue;
    // The catalogue gives offsets as shares of the width; Offset wants world units.
    const std::vector<Vec2> shifted = Offset(points, look_[i].offset * width);
    layer->SetPositions(shifted);
    layer->SetColor(Shaded(color, look_[i].shade, look_[i].alpha));
  }
}

void PenStroke::LateUpdate() { Follow(); }

}  // namespace inkleap
