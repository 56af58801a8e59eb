/*
 * Picks and orders the canvases to draw and does the pixel geometry of clipping and hit-testing.
 * An empty optional clip means unclipped, whereas a zero-sized rectangle means nothing is left to
 * show.
 */
#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/UiWalk_internal.h"

namespace inkleap {

std::vector<Canvas*> RootCanvases(const Scene& scene) {
  FoundComponents<Canvas> all;
  std::vector<Canvas*> canvases;
  RootCanvases(scene, all, canvases);
  return canvases;
}

void RootCanvases(const Scene& scene, FoundComponents<Canvas>& all, std::vector<Canvas*>& canvases) {
  const std::vector<Canvas*>& found = all.In(scene);
  canvases.assign(found.begin(), found.end());
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsActiveAndEnabled() || !canvas->IsRoot(); });
  // A stable insertion sort: a handful of canvases, and no scratch buffer as std::stable_sort takes.
  for (size_t i = 1; i < canvases.size(); ++i) {
    Canvas* canvas = canvases[i];
    size_t j = i;
    // The strict comparison keeps equal orders in scene order: 2, 1, 1 becomes 1, 1, 2 with the
    // two 1s unswapped.
    for (; j > 0 && canvases[j - 1]->SortingOrder() > canvas->SortingOrder(); --j) canvases[j] = canvases[j - 1];
    canvases[j] = canvas;
  }
}

std::optional<Rect> IntersectClip(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the width is held at 0 instead of -10.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const Rect& rect, const Mat23& toScreen) { return TransformedBounds(toScreen, rect); }

bool NodeContains(const UiNode& node, Vec2 pixels) {
  if (node.clip && !node.clip->Contains(pixels)) return false;
  // A collapsed element (scale 0: a closed panel) covers nothing.
  if (std::fabs(node.toScreen.Determinant()) < 1e-6f) return false;
  // Uses the layout matrix, not drawToScreen, so a pressed button's shrinking leaves its hit area
  // unchanged.
  return node.placement.rect.Contains(node.toScreen.Inverse().TransformPoint(pixels));
}

}  // namespace inkleap
