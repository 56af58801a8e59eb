#pragma once
// Everything a render component needs to draw one frame: where the triangles go, the tessellator,
// the texture sources (textures, icons, glyphs) and the camera's mapping from world to target pixels.
// Built by the frame's renderer and handed down by reference; it owns nothing.

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/IconLibrary.h"
#include "platform/render/Tessellator.h"
#include "platform/render/TextureStore.h"
#include "platform/text/GlyphAtlas.h"

namespace inkleap {

class Camera;

struct RenderContext {
  DrawList& list;
  Tessellator& tessellator;
  TextureStore& textures;
  IconLibrary& icons;
  GlyphAtlas& glyphs;
  // World units (y up) to target pixels (y down) of the current camera.
  Mat23 worldToScreen{};
  // Target pixels one world unit covers.
  float pixelsPerUnit = 1.0f;

  // Points the context at a camera: its world-to-screen matrix and scale.
  void SetCamera(const Camera& camera);
};

}  // namespace inkleap
