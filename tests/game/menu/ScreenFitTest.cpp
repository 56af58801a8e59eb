/*
 * Checks how a screen's shape decides the menu's width and the camera's size. The first test feeds
 * screen sizes to FitScreen, which looks for a matching row by aspect ratio. The second runs the
 * ScreenFit component in a small scene, where resizes arrive as input events and take effect in
 * the same frame's tick.
 */
#include <gtest/gtest.h>

#include <optional>

#include "menu/ScreenFit.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {
namespace {

// The expected pair is the menu's width, then the camera's orthographic size.
struct FitCase {
  const char* what;
  Vec2 screen;
  ScreenFitValues expected;
};

TEST(ScreenFit, TableGivesTheFirstRowWithinTolerance) {
  // A row matches when width divided by height is close to its own ratio. 580 x 1000 is 0.0175
  // from 9:16 and matches, while 594 x 1000 is about 0.031 from both neighbours and does not.
  const FitCase cases[] = {
      {"9:16 phone", {1080, 1920}, {345, 5}},
      {"10:16 phone", {1200, 1920}, {380, 5}},
      {"1:2 phone", {1080, 2160}, {315, 6.1f}},
      {"9:21 phone", {1080, 2520}, {257, 7}},
      {"6:13 phone", {1080, 2340}, {277.1f, 6.5f}},
      {"3:4 tablet", {1536, 2048}, {450, 5}},
      {"0.7 matches no row: the whole field", {700, 1000}, {257, 5}},
      {"landscape matches no row", {1920, 1080}, {257, 5}},
      {"taller than any row", {800, 2000}, {257, 2.9f / 0.4f}},
      {"just inside 9:16", {580, 1000}, {345, 5}},
      {"just outside 9:16 and 10:16", {594, 1000}, {257, 5}},
      // 0.445 is within reach of both 9:21 and 6:13; the earlier row wins.
      {"between 9:21 and 6:13", {445, 1000}, {257, 7}},
      {"no height", {1080, 0}, {257, 8}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitScreen(c.screen), c.expected) << c.what;
  }
  // The 800 x 2000 case expects 2.9 divided by its ratio of 0.4; a ratio of zero cannot be treated
  // that way and gets the fixed fallback.
  EXPECT_EQ(FitScreen(0.0f), SCREEN_FIT_FALLBACK);
  ASSERT_EQ(ScreenFitRows().size(), 6u);
}

// A scene with a main camera, the InputState service and a menu rectangle under a canvas.
struct FitScene {
  // The input service is provided before ScreenFit is added, and the menu is handed over before
  // the first frame.
  FitScene() {
    scene.Services().Provide<InputState>(&input);
    camera = &scene.CreateObject("Main Camera").AddComponent<Camera>();
    canvas = &CreateCanvas(scene, "Canvas");
    menu = &EnsureRectTransform(CreateUiObject(canvas->GetGameObject(), "Menu"));
    menu->SetSizeDelta({540, 910});
    fit = &scene.CreateObject("ScreenFit").AddComponent<ScreenFit>();
    fit->SetMenuRect(menu);
  }
  // One frame whose input resized the screen (or not).
  void Frame(std::optional<Vec2> resize = std::nullopt) {
    // The resize goes in after the new input frame begins and before the scene ticks, so
    // components see it in that tick.
    input.BeginFrame();
    if (resize) input.Apply(InputEvent::Resize(*resize));
    scene.Tick(Time::HEADLESS_FRAME_SECONDS);
  }

  // Declared before the scene, so it is destroyed after it; the scene's services hold a pointer to
  // it.
  InputState input{{1080, 1920}};
  Scene scene;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* menu = nullptr;
  ScreenFit* fit = nullptr;
};

TEST(ScreenFit, FitsTheCameraAndMenuAtStartAndOnResize) {
  FitScene s;
  // No resize is needed for the first fit: the starting screen of 1080 x 1920 is enough.
  s.Frame();
  EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(s.fit->MenuWidth(), 345.0f);
  EXPECT_FLOAT_EQ(s.menu->Size().x, 345.0f);
  EXPECT_FLOAT_EQ(s.menu->Size().y, 910.0f) << "the height is kept";
  EXPECT_FLOAT_EQ(s.fit->TopHeight(), 910.0f);

  s.Frame(Vec2{1080, 2340});
  EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 6.5f);
  EXPECT_FLOAT_EQ(s.menu->Size().x, 277.1f);
  EXPECT_FLOAT_EQ(s.menu->Size().y, 910.0f);
  EXPECT_EQ(s.camera->ScreenSize(), (Vec2{1080, 2340})) << "pointer conversions see the new screen at once";

  s.Frame(Vec2{700, 1000});
  EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(s.fit->MenuWidth(), 257.0f);
  EXPECT_FLOAT_EQ(s.canvas->MatchWidthOrHeight(), 1.0f) << "wider than the reference: the HUD follows the height";
  s.Frame(Vec2{1080, 2340});
  EXPECT_FLOAT_EQ(s.canvas->MatchWidthOrHeight(), 0.0f) << "a tall phone: the width";
  // Puts the camera back at 5, so that an unwanted refit in the plain frame below would show up as
  // 5 instead of 3.
  s.Frame(Vec2{700, 1000});

  // Frames without a resize leave a size the game changed alone.
  s.camera->SetOrthographicSize(3.0f);
  s.Frame();
  EXPECT_FLOAT_EQ(s.camera->OrthographicSize(), 3.0f);
}

}  // namespace
}  // namespace inkleap
