/*
 * Ticks bare scenes sixty times a second and reads public state between the ticks to check three
 * timed effects: a white flash, a scrolling texture and decorations shown in turn. The flash runs
 * on unscaled time and so plays with the time scale at zero; the other two are tested at the
 * scene's normal speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/Flash.h"
#include "effects/GhostDecorate.h"
#include "effects/ScrollSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// With physics frozen the flash still fades in over 0.2 s, collects while fully white, fades out
// and hides after about half a second.
TEST(Flash, FadesOnUnscaledTimeWhilePhysicsIsFrozen) {
  Scene scene(1);
  Flash& flash = Flash::Create(CreateCanvas(scene, "Canvas"));
  ASSERT_EQ(Flash::Instance, &flash);
  // Set before the first tick, so the scaled clock can be expected to read exactly zero at the
  // end.
  scene.GetTime().SetTimeScale(0.0f);
  scene.Tick(FRAME);

  flash.Active();
  Image& image = *flash.flashImage;
  EXPECT_TRUE(image.GetGameObject().ActiveSelf());
  std::vector<float> alphas;
  double hiddenAt = -1.0;
  // Stops at the first tick that finds the image hidden. If that does not happen within a second,
  // hiddenAt stays at -1 and the check on it fails.
  for (int frame = 1; frame <= 60 && hiddenAt < 0.0; ++frame) {
    scene.Tick(FRAME);
    if (!image.GetGameObject().ActiveSelf()) {
      hiddenAt = frame * FRAME;
    } else {
      alphas.push_back(image.Alpha());
    }
  }
  ASSERT_GE(alphas.size(), size_t{20});
  // The first sample is still zero, so sample n lies n frames into the fade: sample 6 is at 0.1 s,
  // about halfway, and sample 15 at 0.25 s, past the fade in.
  EXPECT_EQ(alphas[0], 0.0f);
  EXPECT_GT(alphas[6], 0.4f) << "fading in";
  EXPECT_LT(alphas[6], 0.8f) << "fading in";
  EXPECT_EQ(alphas[15], 1.0f) << "fully white after 0.2 s";
  EXPECT_EQ(flash.collections, 1);
  EXPECT_EQ(flash.collectionAlpha, 1.0f);
  EXPECT_NEAR(hiddenAt, 0.5, 0.05);
  EXPECT_LT(alphas.back(), 0.1f);
  EXPECT_EQ(scene.GetTime().TimeSinceStart(), 0.0) << "scaled time moved";
}

// A looping texture swings its offset between 0.9 and 1.1 at 0.01 a frame; a plain one slides
// steadily; both drive the material and take the colour of their parent's draw area.
TEST(ScrollSprite, LoopingSwingsAndPlainKeepsSliding) {
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "plain");
    Scene scene(1);
    GameObject& object = scene.CreateObject("Scroll");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    ScrollSprite& scroll = object.AddComponent<ScrollSprite>();
    scroll.isLoop = loop;
    // The limits start outside the swing, so the first sample replaces both; previous starts at
    // the component's own initial value so that the first step can be measured too.
    float low = 2.0f, high = 0.0f, previous = scroll.speed;
    int turns = 0, lastStep = 0;
    for (int frame = 0; frame < 90; ++frame) {
      scene.Tick(FRAME);
      const float step = scroll.speed - previous;
      EXPECT_NEAR(std::abs(step), ScrollSprite::STEP, 1e-4f);
      const int sign = step > 0 ? 1 : -1;
      // A lastStep of zero means there is no earlier step, so the first one is not taken for a
      // turn.
      if (lastStep != 0 && sign != lastStep) ++turns;
      lastStep = sign;
      previous = scroll.speed;
      low = std::min(low, scroll.speed);
      high = std::max(high, scroll.speed);
      EXPECT_EQ(sprite.material.textureOffset, (Vec2{scroll.speed, 1.0f}));
    }
    if (loop) {
      // The tolerance is just over one step of 0.01, as a turn may come up to a step before or
      // after the limit.
      EXPECT_NEAR(low, ScrollSprite::LOOP_LOW, 0.011f);
      EXPECT_NEAR(high, ScrollSprite::LOOP_HIGH, 0.011f);
      // From 1.0 the first limit is about 10 frames away and each full swing takes about 20, so 90
      // frames hold at least three turns.
      EXPECT_GE(turns, 3);
    } else {
      EXPECT_EQ(turns, 0);
      EXPECT_NEAR(scroll.speed, 1.0f - 90 * ScrollSprite::STEP, 1e-3f);
    }
  }
}

// The decorations come one by one: the first 20 s after start, then minutes apart, round again.
TEST(GhostDecorate2, ShowsItsDecorationsInTurnMinutesApart) {
  Scene scene(5);
  GameObject& holder = scene.CreateObject("Decorations");
  GhostDecorate2& decorate = holder.AddComponent<GhostDecorate2>();
  for (const char* name : {"Bat", "Ghost"}) {
    GameObject& decoration = scene.CreateObject(name, &holder);
    decoration.SetActive(false);
    decorate.objs.push_back(&decoration);
  }
  const auto runSeconds = [&](double seconds) {
    // Rounds to whole ticks: 19.9 s becomes 1194, and the 0.2 s after it 12 more, which crosses
    // the 20 s mark.
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) scene.Tick(FRAME);
  };
  runSeconds(19.9);
  EXPECT_FALSE(decorate.objs[0]->ActiveSelf());
  runSeconds(0.2);
  EXPECT_TRUE(decorate.objs[0]->ActiveSelf());
  EXPECT_EQ(decorate.index, 1);
  EXPECT_GE(decorate.timer, 300.0f);
  EXPECT_LT(decorate.timer, 600.0f);
  // The wait is passed by value, so the timer changing during the run does not alter how long it
  // lasts.
  runSeconds(decorate.timer + 0.1);
  EXPECT_TRUE(decorate.objs[1]->ActiveSelf());
  // With two decorations the index goes from 1 back to 0.
  EXPECT_EQ(decorate.index, 0);
}

}  // namespace
}  // namespace inkleap
