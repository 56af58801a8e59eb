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
  // Shows the frame of `list`, drawing only what changed since the last one where the backend
  // can; it may take the list's contents, leaving other ones in their place (the caller clears the
  // list before the next frame). False when nothing had to be shown.
  virtual bool PresentChanges(DrawList& list, Color clear) {
    Present(list, clear);
    return true;
  }
};

}  // namespace inkleap
