/*
 * Checks that world and screen positions convert both ways for a camera that takes its position
 * from its parent.
 */
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"

namespace inkleap {
namespace {

TEST(Camera, MapsWorldToScreenPixelsAndBack) {
  Scene scene;
  GameObject& rig = scene.CreateObject("CameraRig");
  rig.GetTransform().SetLocalPosition({1, 2});
  Camera& camera = scene.CreateObject("Main Camera", &rig).AddComponent<Camera>();
  camera.SetScreenSize({540, 960});
  camera.SetOrthographicSize(5);

  struct Case {
    Vec2 world, screen;
  };
  // The orthographic size is half the view height, so 10 units span 960 pixels, 96 per unit.
  // Screen y grows downward: 5 units above the centre is pixel 0. Half the width is 5 * 540 / 960
  // = 2.8125.
  const Case cases[] = {
      {{1, 2}, {270, 480}},                 // the centre
      {{1, 7}, {270, 0}},                   // top edge
      {{1 - 2.8125f, -3}, {0, 960}},        // bottom-left corner
  };
  for (const Case& c : cases) {
    const Vec2 s = camera.WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    const Vec2 w = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
  }
  EXPECT_NEAR(camera.HalfWidth(), 2.8125f, 1e-5f);
  EXPECT_EQ(Camera::Main(scene), &camera);
}

}  // namespace
}  // namespace inkleap
