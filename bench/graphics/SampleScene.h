#pragma once
// A level-like world on a 540 x 960 offscreen frame: ground meshes, a star box, ink strokes, icon
// and shape sprites, particle bursts and world texts, all built from real components in a scene.

#include <memory>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/graphics/RenderContext.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/text/FontLibrary.h"

namespace inkleap {

struct SampleScene {
  static constexpr int WIDTH = 540;
  static constexpr int HEIGHT = 960;

  SampleScene();

  // Draws the world and renders the frame.
  void Frame();

  std::unique_ptr<FontLibrary> fonts;
  OffscreenBackend backend{WIDTH, HEIGHT};
  DrawList list;
  Tessellator tessellator{list};
  IconLibrary icons{backend.Textures(), AssetPath("icons").string()};
  std::unique_ptr<GlyphAtlas> atlas;
  std::unique_ptr<RenderContext> context;
  Scene scene{7};
  Camera* camera = nullptr;
  Color background = Color::FromRgb(0xf4efe6);
};

}  // namespace inkleap
