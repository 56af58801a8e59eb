/*
 * Builds the scene and camera that graphics tests draw with, and turns a drawn frame into pixels
 * they can compare. Objects are added first, Frame records and presents them, and At then reads
 * the presented image, so a change to the scene shows in At only after another Frame.
 */
#include "GraphicsTestKit.h"

#include <cmath>
#include <memory>


namespace inkleap {


RenderRig::RenderRig(uint64_t seed) : scene(seed) {
  camera = &scene.CreateObject("Main Camera").AddComponent<Camera>();
  camera->SetScreenSize({static_cast<float>(SIZE), static_cast<float>(SIZE)});
  camera->SetOrthographicSize(HALF_HEIGHT);
}

GameObject& RenderRig::Object(std::string name, Vec2 position, GameObject* parent) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.GetTransform().SetPosition(position);
  return object;
}

// Draws without ticking the scene, so simulated time stands still between frames.
WorldDrawStats RenderRig::Frame() {
  list.Clear();
  const WorldDrawStats stats = DrawWorld(scene, *camera, context);
  backend.Present(list, TEST_BACKGROUND);
  return stats;
}

Pixel RenderRig::At(Vec2 world) const {
  const Vec2 p = camera->WorldToScreen(world);
  // Floor rather than a bare cast, which would pull -0.5 into pixel 0.
  return backend.ReadPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

::testing::AssertionResult Shows(Pixel p, Color c, int tolerance) {
  // Clamps first, then scales: 0.4 becomes 102. Alpha is not compared.
  auto channel = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  const int dr = std::abs(p.r - channel(c.r)), dg = std::abs(p.g - channel(c.g)), db = std::abs(p.b - channel(c.b));
  if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ") instead of ("
                                       << channel(c.r) << ", " << channel(c.g) << ", " << channel(c.b) << ")";
}

}  // namespace inkleap
