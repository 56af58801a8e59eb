#pragma once
// The world renderers of one scene, so a frame can draw them without walking the whole object tree,
// plus the frame pass's scratch memory (kept between frames: drawing allocates nothing once warm).
// A scene system: the scene owns it. Install it while setting a scene up (RendererRegistry::Of);
// otherwise the first renderer to wake adds it.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace inkleap {

class Renderer;
class Scene;

class RendererRegistry final : public SceneSystem {
 public:
  // The scene's registry, added on first use.
  static RendererRegistry& Of(Scene& scene);
  // The scene's registry, or null when no renderer ever woke in it.
  static RendererRegistry* Find(const Scene& scene);

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // Every registered renderer (running or not), in no particular order.
  const std::vector<Renderer*>& Renderers() const { return renderers_; }

  // One renderer to draw this frame, with its sort key.
  struct DrawItem {
    static constexpr int MAX_DEPTH = 12;
    Renderer* renderer = nullptr;
    int layer = 0;
    int order = 0;
    // Sibling index at each level from the root down, then the component's index on its object.
    std::array<uint16_t, MAX_DEPTH + 1> path{};
    uint8_t depth = 0;
  };
  // Scratch list of the frame pass.
  std::vector<DrawItem>& Items() { return items_; }

 private:
  std::vector<Renderer*> renderers_;
  std::vector<DrawItem> items_;
};

}  // namespace inkleap
