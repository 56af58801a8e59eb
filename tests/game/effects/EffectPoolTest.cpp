/*
 * Runs the effect pools inside a real scene, frame by frame, and checks when an effect is busy,
 * when it can be served again and what it shows. A test asks the manager for an effect of a kind,
 * starts it with Active and advances the scene until the effect is done or should still be
 * playing. The manager is also reached through a static Instance, which the tests share, so each
 * scene has to give it up at its end. The remaining tests cover the fireworks, which the manager
 * plays directly, and stopping everything at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/EffectManager.h"
#include "effects/ParticleEffects.h"
#include "effects/StarPopUpEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {
namespace {

// A fixed step makes frame counts into times: 60 frames are one second of play.
constexpr double FRAME = 1.0 / 60.0;
constexpr Color PINK = Color::FromRgb(0xFF5C8A);

struct PoolScene {
  PoolScene() : manager(EffectManager::Create(scene)) {}
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(FRAME);
  }
  // Has to stay declared before manager: members are built in the order of declaration, and the
  // manager is created in this scene.
  Scene scene{7};
  EffectManager& manager;
};

// Every particle of the effect's own system has `color`, and there is at least one.
void ExpectParticlesOf(EffectAbstract& effect, Color color) {
  const ParticleSystem* ps = effect.GetGameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  ASSERT_GT(ps->ParticleCount(), 0);
  for (const Particle& p : ps->Particles()) EXPECT_EQ(p.startColor, color);
}

// Takes and starts a whole pool of one kind, so the next request must give null instead of making
// a new object. After the effects have played out, a request must return one of the same objects.
TEST(EffectPool, ServesTwentyOfAKindThenNothingUntilOneIsDone) {
  PoolScene s;
  EXPECT_EQ(EffectManager::Instance, &s.manager);
  for (int kind = 0; kind < EFFECT_TYPE_COUNT; ++kind) {
    EXPECT_EQ(s.manager.effectList[static_cast<EffectType>(kind)].size(), size_t{EffectManager::POOL_SIZE});
  }
  // Counted after the manager has filled its pools, so any later difference comes from playing
  // effects.
  const size_t objectsBefore = s.scene.ObjectCount();
  std::set<EffectAbstract*> served;
  for (int i = 0; i < EffectManager::POOL_SIZE; ++i) {
    EffectAbstract* effect = s.manager.GetEffect(EffectType::Explode);
    ASSERT_NE(effect, nullptr) << "request " << i;
    effect->Active({0.1f * i, 0}, PINK);
    // A set keeps each pointer once, so its size shows that no effect was handed out twice while
    // busy.
    served.insert(effect);
  }
  EXPECT_EQ(served.size(), size_t{EffectManager::POOL_SIZE});
  EXPECT_EQ(s.manager.GetEffect(EffectType::Explode), nullptr);
  // Other kinds have pools of their own.
  EXPECT_NE(s.manager.GetEffect(EffectType::TNT), nullptr);

  // Two seconds of play, enough for at least one burst to finish and become free.
  s.Frames(120);
  EffectAbstract* again = s.manager.GetEffect(EffectType::Explode);
  EXPECT_TRUE(served.contains(again));
  EXPECT_EQ(s.scene.ObjectCount(), objectsBefore) << "play made or lost objects";
}

TEST(EffectPool, StarPopUpIsBusyUntilItPopsIntoAFireworkOfItsColour) {
  PoolScene s;
  EffectAbstract* pop = s.manager.GetEffect(EffectType::StarPopUp);
  ASSERT_NE(pop, nullptr);
  pop->Active({1, 2}, PINK);
  auto* star = dynamic_cast<StarPopUpEffect*>(pop);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->sr->color, PINK);
  EXPECT_NE(s.manager.GetEffect(EffectType::StarPopUp), pop);

  // The cast rounds the frame count down, so two more frames are added to be past the moment of
  // the pop.
  s.Frames(static_cast<int>(StarPopUpEffect::POP_SECONDS / FRAME) + 2);
  EXPECT_FALSE(pop->IsActive());
  EXPECT_EQ(s.manager.GetEffect(EffectType::StarPopUp), pop);
  // The burst it left is the first of its pool, started where the star ended, in the star's colour.
  EffectAbstract* burst = s.manager.effectList[EffectType::ExplodeFirework][0];
  EXPECT_TRUE(burst->IsActive());
  // The star started at y = 2, so a burst above 2.5 must have been placed where the star had risen
  // to, not where it was started.
  EXPECT_GT(burst->GetTransform().Position().y, 2.5f);
  ExpectParticlesOf(*burst, PINK);
}

// Each case gets a scene of its own, so no effect from an earlier case is busy. Explode without a
// colour is black, and with one it takes that colour. TNT shows nothing, so its colour is left
// unchecked.
TEST(EffectPool, ColourRulesOfEachKind) {
  struct Case {
    EffectType type;
    bool colored;
    bool shows;
    Color particles;
  };
  const Case cases[] = {
      {EffectType::Explode, false, true, Color::Black()},
      {EffectType::Explode, true, true, PINK},
      {EffectType::ExplodeFirework, true, true, PINK},
      {EffectType::TNT, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    PoolScene s;
    EffectAbstract* effect = s.manager.GetEffect(c.type);
    ASSERT_NE(effect, nullptr);
    if (c.colored) {
      effect->Active({0, 0}, PINK);
    } else {
      effect->Active({0, 0});
    }
    s.Frames(2);
    EXPECT_EQ(effect->IsActive(), c.shows);
    if (c.shows) ExpectParticlesOf(*effect, c.particles);
  }
}

// A laser keeps its sparkle for the whole level: it never falls back into the pool.
TEST(EffectPool, SparkleStaysBusyWhileItsLaserHoldsIt) {
  PoolScene s;
  EffectAbstract* sparkle = s.manager.GetEffect(EffectType::Smoke);
  ASSERT_NE(dynamic_cast<ParticleFireWorkEffect*>(sparkle), nullptr);
  sparkle->Active({100, 0});
  // Five seconds of play without anything stopping the sparkle.
  s.Frames(300);
  EXPECT_TRUE(sparkle->IsActive());
  EXPECT_NE(s.manager.GetEffect(EffectType::Smoke), sparkle);
}

TEST(EffectPool, FireWorkPlaysEveryShell) {
  PoolScene s;
  // An empty list would let the loop below pass without checking a single shell.
  ASSERT_FALSE(s.manager.fireworks.empty());
  s.manager.FireWork();
  s.Frames(60);
  for (ParticleSystem* shell : s.manager.fireworks) EXPECT_GT(shell->ParticleCount(), 0);
}

TEST(EffectPool, StopAllLeavesNothingOnShow) {
  PoolScene s;
  s.manager.FireWork();
  EffectAbstract* burst = s.manager.GetEffect(EffectType::Explode);
  ASSERT_NE(burst, nullptr);
  burst->Active({0, 0}, PINK);
  // A third of a second lets the effects get under way before they are stopped.
  s.Frames(20);
  s.manager.StopAll();
  for (ParticleSystem* shell : s.manager.fireworks) EXPECT_EQ(shell->ParticleCount(), 0);
  EXPECT_FALSE(burst->IsActive());
  // The counts are zero right after StopAll without a frame in between. This further second
  // catches a shell that would start emitting again later.
  s.Frames(60);
  for (ParticleSystem* shell : s.manager.fireworks) EXPECT_EQ(shell->ParticleCount(), 0) << "a stopped shell went on";
  EXPECT_EQ(s.manager.GetEffect(EffectType::Explode), burst) << "a stopped effect is idle for the next request";
}

// A second manager must not replace the first one in Instance. When the first is destroyed,
// Instance becomes null and does not pass to the second, which is still alive.
TEST(EffectPool, FirstManagerWinsAndLeavesTheSeatWhenDestroyed) {
  PoolScene s;
  EffectManager& second = EffectManager::Create(s.scene);
  EXPECT_EQ(EffectManager::Instance, &s.manager);
  s.scene.Destroy(s.manager.GetGameObject());
  // Destroy is followed by a frame so that the removal has taken effect before Instance is read.
  s.Frames(1);
  EXPECT_EQ(EffectManager::Instance, nullptr);
  s.scene.Destroy(second.GetGameObject());
  s.Frames(1);
}

}  // namespace
}  // namespace inkleap

