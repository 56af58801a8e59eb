/*
 * Each pass gathers the active renderers whose bounds overlap the camera's view, gives each a sort
 * key, sorts the keys and draws in that order. The key holds layer, order and a path of sibling
 * indices, so sorting compares stored numbers and never walks the hierarchy. The item list lives
 * in the scene's registry and is refilled on every call.
 */
#include "platform/graphics/WorldRenderer.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RendererRegistry.h"

namespace inkleap {

namespace {

using DrawItem = RendererRegistry::DrawItem;

// Fills the item's hierarchy path: sibling indices from the root down, then the component's index.
void FillPath(DrawItem& item) {
  const GameObject& object = item.renderer->GetGameObject();
  int depth = 0;
  for (const GameObject* o = &object; o; o = o->Parent()) ++depth;
  // Deeper than the key holds: only the top levels count (ties below fall back to any order).
  const int kept = std::min(depth, DrawItem::MAX_DEPTH);
  // Walks upward but writes root first: at depth 3 the object fills path[2], its parent path[1]
  // and the root path[0].
  int level = depth - 1;
  for (const GameObject* o = &object; o; o = o->Parent(), --level) {
    if (level < kept) item.path[static_cast<size_t>(level)] = static_cast<uint16_t>(std::min<size_t>(o->SiblingIndex(), 0xffff));
  }
  const auto& components = object.Components();
  size_t componentIndex = 0;
  while (componentIndex < components.size() && components[componentIndex].get() != item.renderer) ++componentIndex;
  // The component index follows the kept sibling indices, so path needs room for MAX_DEPTH + 1
  // entries.
  item.path[static_cast<size_t>(kept)] = static_cast<uint16_t>(std::min<size_t>(componentIndex, 0xffff));
  item.depth = static_cast<uint8_t>(kept + 1);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  // Hierarchy order: compare the object paths; at a shared prefix the parent (shorter) comes first.
  const int objectsA = a.depth - 1, objectsB = b.depth - 1;
  const int common = std::min(objectsA, objectsB);
  for (int i = 0; i < common; ++i) {
    if (a.path[static_cast<size_t>(i)] != b.path[static_cast<size_t>(i)]) {
      return a.path[static_cast<size_t>(i)] < b.path[static_cast<size_t>(i)];
    }
  }
  // Lengths are compared before component indices, since the last entries mean different things. A
  // parent's second component {2, 1} must precede its child's {2, 0, 0}, which a plain
  // element-by-element comparison would reverse.
  if (objectsA != objectsB) return objectsA < objectsB;
  return a.path[static_cast<size_t>(objectsA)] < b.path[static_cast<size_t>(objectsB)];
}

}  // namespace

WorldDrawStats DrawWorld(const Scene& scene, const Camera& camera, RenderContext& context) {
  WorldDrawStats stats;
  RendererRegistry* registry = RendererRegistry::Find(scene);
  if (!registry) return stats;
  context.SetCamera(camera);
  const Rect view = camera.WorldBounds();

  std::vector<DrawItem>& items = registry->Items();
  // Clearing keeps the capacity, so later passes reuse the memory.
  items.clear();
  stats.registered = static_cast<int>(registry->Renderers().size());
  for (Renderer* renderer : registry->Renderers()) {
    // Renderers skipped here count only as registered, so drawn plus culled can be less than
    // registered.
    if (!renderer->IsActiveAndEnabled() || !renderer->HasContent()) continue;
    if (!BoundsOverlap(renderer->WorldBounds(), view)) {
      ++stats.culled;
      continue;
    }
    DrawItem& item = items.emplace_back();
    item.renderer = renderer;
    item.layer = renderer->SortingLayerIndex();
    item.order = renderer->sortingOrder;
    FillPath(item);
  }
  std::sort(items.begin(), items.end(), DrawsBefore);
  for (const DrawItem& item : items) {
    context.list.BeginItem();
    item.renderer->Draw(context);
  }
  stats.drawn = static_cast<int>(items.size());
  return stats;
}

}  // namespace inkleap
