#include "platform/graphics/Renderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SortingLayers.h"

namespace inkleap {

Renderer::~Renderer() {
  if (registry_) registry_->Remove(*this);
}

void Renderer::Awake() {
  if (registry_) return;
  registry_ = &RendererRegistry::Of(GetScene());
  registry_->Add(*this);
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layerVersion_ = 0;
}

int Renderer::SortingLayerIndex() const {
  if (layerVersion_ != SortingLayers::Version()) {
    layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
    layerVersion_ = SortingLayers::Version();
  }
  return layerIndex_;
}

Rect TransformBounds(const Mat23& m, const Rect& local) {
  const Vec2 corners[4] = {m.TransformPoint(local.Min()), m.TransformPoint({local.x + local.width, local.y}),
                           m.TransformPoint(local.Max()), m.TransformPoint({local.x, local.y + local.height})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect InflateBounds(const Rect& b, float margin) {
  return {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace inkleap
