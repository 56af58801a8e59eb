/*
 * Ties a renderer to its scene's registry from first wake to destruction, and caches its sorting
 * layer's position until the table's version moves on.
 */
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
  // A second wake must not add it twice: Remove drops one entry, so the other would dangle.
  if (registry_) return;
  registry_ = &RendererRegistry::Of(GetScene());
  registry_->Add(*this);
}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Table versions start at 1, so 0 forces a fresh lookup.
  layerVersion_ = 0;
}

int Renderer::SortingLayerIndex() const {
  if (layerVersion_ != SortingLayers::Version()) {
    layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
    layerVersion_ = SortingLayers::Version();
  }
  return layerIndex_;
}

Rect TransformBounds(const Mat23& m, const Rect& local) { return TransformedBounds(m, local); }

Rect InflateBounds(const Rect& b, float margin) {
  return {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
  // Touching edges count: spans 0..1 and 1..2 overlap.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace inkleap
