#pragma once
// A render backend draws a finished DrawList to its target: a window, an offscreen surface, or nothing.

#include "platform/render/DrawList.h"
#include "platform/render/TextureStore.h"

namespace inkleap {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Size of the target in pixels.
  virtual Vec2 TargetSize() const = 0;
  // The store that owns this backend's textures.
  virtual TextureStore& Textures() = 0;
  // Clears the target to `clear`, draws the list in order and shows the result.
  virtual void Present(const DrawList& list, Color clear) = 0;
};

}  // namespace inkleap
