/*
 * Keeps a scene's renderers as plain pointers it doesn't own, so each must be removed before it
 * dies.
 */
#include "platform/graphics/RendererRegistry.h"

#include <algorithm>
#include <memory>

#include "platform/core/Scene.h"
#include "platform/graphics/Renderer.h"

namespace inkleap {

RendererRegistry& RendererRegistry::Of(Scene& scene) {
  if (RendererRegistry* found = scene.GetSystem<RendererRegistry>()) return *found;
  return scene.AddSystem(std::make_unique<RendererRegistry>());
}

RendererRegistry* RendererRegistry::Find(const Scene& scene) { return scene.GetSystem<RendererRegistry>(); }

void RendererRegistry::Add(Renderer& renderer) { renderers_.push_back(&renderer); }

// Fills the gap with the last entry instead of shifting the rest, so order changes; an
// unregistered renderer is ignored.
void RendererRegistry::Remove(Renderer& renderer) {
  auto it = std::find(renderers_.begin(), renderers_.end(), &renderer);
  if (it == renderers_.end()) return;
  *it = renderers_.back();
  renderers_.pop_back();
}

}  // namespace inkleap
