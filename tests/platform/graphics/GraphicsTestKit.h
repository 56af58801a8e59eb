#pragma once
// A scene, a camera and an offscreen frame to draw world renderers into and read back pixels.
// The camera shows 10 x 10 world units on 200 x 200 pixels: 20 pixels per unit, origin in the middle.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/text/FontLibrary.h"

#include "support/TestFonts.h"

namespace inkleap {


inline constexpr Color TEST_BACKGROUND{0.9f, 0.9f, 0.9f, 1.0f};

class RenderRig {
 public:
  static constexpr int SIZE = 200;
  static constexpr float HALF_HEIGHT = 5.0f;

  explicit RenderRig(uint64_t seed = 1);

  // A new object at a world position.
  GameObject& Object(std::string name, Vec2 position = {}, GameObject* parent = nullptr);
  // Clears the list, draws the world and renders it.
  WorldDrawStats Frame();
  // The rendered pixel under a world point.
  Pixel At(Vec2 world) const;

  Scene scene;
  OffscreenBackend backend{SIZE, SIZE};
  DrawList list;
  Tessellator tessellator{list};
  IconLibrary icons{backend.Textures(), AssetPath("icons").string()};
  GlyphAtlas atlas{TestFonts(), backend.Textures()};
  RenderContext context{list, tessellator, backend.Textures(), icons, atlas};
  Camera* camera = nullptr;
};

// Whether a pixel shows the colour (each channel within `tolerance` of 255).
::testing::AssertionResult Shows(Pixel p, Color c, int tolerance = 10);

}  // namespace inkleap
