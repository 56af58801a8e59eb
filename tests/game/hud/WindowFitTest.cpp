// Any window shows the whole field, with the HUD around it no bigger than on the phone it was
// laid out for: tall phones, tablets, desktop windows of any shape, fullscreen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/hud/HudTestScene.h"
#include "menu/ScreenFit.h"
#include "platform/core/Camera.h"
#include "platform/ui/RectTransform.h"
#include "play/format/LevelLimits.h"

namespace inkleap::test {
namespace {

// What a window of `pixels` shows: how far down from the top (world units) the HUD's top rows
// reach, how far up the bottom bar reaches, and the field's corners on the screen.
struct Fit {
  float topRowsBottom = 0.0f;
  float bottomBarTop = 0.0f;
  Vec2 fieldTopLeft, fieldBottomRight;
};

Fit FitFor(Vec2 pixels) {
  HudScene s;
  Camera& camera = s.scene->CreateObject("Main Camera").AddComponent<Camera>();
  s.input.SetScreenSize(pixels);
  s.scene->CreateObject("ScreenFit").AddComponent<ScreenFit>();
  s.hud->SetUp({3, GameMode::normal, nullptr});
  s.Frames(2);
  const auto worldY = [&camera](float screenY) { return camera.ScreenToWorld({0, screenY}).y; };
  Fit result;
  const Rect ink = s.hud->inkMedalHolder->GetComponent<RectTransform>()->ScreenRect();
  result.topRowsBottom = worldY(ink.y + ink.height);
  const Rect bar = s.hud->bottomPanel->GetComponent<RectTransform>()->ScreenRect();
  result.bottomBarTop = worldY(bar.y);
  result.fieldTopLeft = camera.WorldToScreen({-FIELD_HALF_WIDTH, FIELD_TOP});
  result.fieldBottomRight = camera.WorldToScreen({FIELD_HALF_WIDTH, FIELD_BOTTOM});
  return result;
}

TEST(WindowFit, EveryWindowShowsTheWholeFieldWithTheHudAroundIt) {
  const Fit phone = FitFor({540, 960});
  const Vec2 windows[] = {{1000, 600}, {1280, 1024}, {1920, 1080}, {768, 1024}, {600, 1400}, {1080, 2340}};
  for (const Vec2 pixels : windows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(pixels.x)) + " x " + std::to_string(static_cast<int>(pixels.y)));
    const Fit f = FitFor(pixels);
    EXPECT_GE(f.fieldTopLeft.x, -0.5f);
    EXPECT_GE(f.fieldTopLeft.y, -0.5f);
    EXPECT_LE(f.fieldBottomRight.x, pixels.x + 0.5f);
    EXPECT_LE(f.fieldBottomRight.y, pixels.y + 0.5f);
    // The HUD covers no more of the field than on the phone.
    EXPECT_GE(f.topRowsBottom, phone.topRowsBottom - 0.05f);
    EXPECT_LE(f.bottomBarTop, phone.bottomBarTop + 0.05f);
  }
}

}  // namespace
}  // namespace inkleap::test
