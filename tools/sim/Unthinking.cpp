#include "Unthinking.h"

#include <algorithm>

namespace inkleap::sim {

namespace {

// A scribble zigzags through this many random corners.
constexpr int SCRIBBLE_MIN_CORNERS = 4;
constexpr int SCRIBBLE_MAX_CORNERS = 10;

Vec2 AnyPoint(const AreaBox& area, SearchRandom& random) {
  return {static_cast<float>(random.Between(area.left, area.right)),
          static_cast<float>(random.Between(area.bottom, area.top))};
}

}  // namespace

Stroke UnthinkingStroke(Unthinking kind, const std::vector<AreaBox>& areas, SearchRandom& random) {
  const int area = static_cast<int>(random.Index(areas.size()));
  const AreaBox& box = areas[static_cast<size_t>(area)];
  Stroke corners{AnyPoint(box, random)};
  if (kind == Unthinking::Line) corners.push_back(AnyPoint(box, random));
  if (kind == Unthinking::Scribble) {
    const int count = SCRIBBLE_MIN_CORNERS + static_cast<int>(random.Index(SCRIBBLE_MAX_CORNERS - SCRIBBLE_MIN_CORNERS + 1));
    for (int i = 1; i < count; ++i) corners.push_back(AnyPoint(box, random));
  }
  // Drawn as a free path over its area, so it is sampled and kept inside as every search stroke.
  StrokeGene gene{Shape::Path, area, {}};
  const float width = std::max(box.right - box.left, 1e-3f), height = std::max(box.top - box.bottom, 1e-3f);
  for (Vec2 p : corners) {
    gene.params.push_back((p.x - box.left) / width);
    gene.params.push_back((p.y - box.bottom) / height);
  }
  return DrawGene(gene, areas);
}

}  // namespace inkleap::sim
