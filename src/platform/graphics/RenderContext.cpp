/*
 * Copies a camera's mapping into the context, ready for drawing.
 */
#include "platform/graphics/RenderContext.h"

#include "platform/core/Camera.h"

namespace inkleap {

void RenderContext::SetCamera(const Camera& camera) {
  worldToScreen = camera.WorldToScreenMatrix();
  // The view is twice the orthographic size tall: 1080 pixels at size 5 give 108.
  pixelsPerUnit = camera.ScreenSize().y / (2.0f * camera.OrthographicSize());
}

}  // namespace inkleap
