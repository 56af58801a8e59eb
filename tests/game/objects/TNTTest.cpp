#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/TNT.h"
#include "platform/physics/PointEffector2D.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

TNT& MakeCrate(test::ObjectScene& level, Vec2 at, float radius = 2.0f) {
  return TNT::Create(*level.content, TNTDef{.position = at, .size = {0.5f, 0.5f}, .bodyType = BlockBody::Static,
                                            .radius = radius});
}

// With the default strength (5), a hit at 2.2 units/s leaves the crate be and one at 2.3 sets it off.
TEST(TNT, ExplodesOnlyAboveItsImpactThreshold) {
  for (const float speed : {2.2f, 2.3f}) {
    SCOPED_TRACE(speed);
    test::ObjectScene level;
    const TNT& crate = MakeCrate(level, {0, 0});
    Rigidbody2D& ball = *level.Probe("Block", {-1, 0}).GetComponent<Rigidbody2D>();
    ball.SetVelocity({speed, 0});
    level.Wait(0.6);
    EXPECT_EQ(crate.isExploded, speed > std::sqrt(5.0f));
  }
}

// The blast: one frame at full force, then twenty frames falling to 0; then the crate is gone.
TEST(TNT, BlastForceFallsOverTwentyFramesThenTheCrateHides) {
  test::ObjectScene level;
  TNT& crate = MakeCrate(level, {0, 0});
  level.Frames(2);
  crate.Blow();
  EXPECT_FALSE(crate.bc->IsEnabled()) << "the solid box still collides";
  EXPECT_FALSE(crate.tntSPrite->ActiveSelf());
  // The force set now acts in the physics steps of the next frame, and so on.
  std::vector<float> forces{crate.pointEffector->ForceMagnitude()};
  while (crate.GetGameObject().ActiveSelf() && forces.size() < 40) {
    level.Frames(1);
    forces.push_back(crate.pointEffector->ForceMagnitude());
  }
  std::vector<float> expected;
  for (int frame = 0; frame <= TNT::DECAY_FRAMES; ++frame) expected.push_back(20.0f - frame);
  expected.push_back(0.0f);  // the frame after the last wait: effector off, crate hidden
  ASSERT_EQ(forces.size(), expected.size());
  for (size_t i = 0; i < forces.size(); ++i) EXPECT_NEAR(forces[i], expected[i], 1e-4f) << "frame " << i;
  EXPECT_FALSE(crate.pointEffector->IsEnabled());
  EXPECT_TRUE(crate.tntSPrite->ActiveSelf()) << "the picture is ready for the next time";
  crate.Blow();  // an exploded crate stays exploded
  EXPECT_FALSE(crate.GetGameObject().ActiveSelf());
}

// Three crates in a row, each reaching only its neighbours, go off 0.1 s apart.
TEST(TNT, ChainSetsOffTheNextCrateATenthOfASecondLater) {
  test::ObjectScene level;
  std::vector<TNT*> crates;
  for (float x : {-1.5f, 0.0f, 1.5f}) crates.push_back(&MakeCrate(level, {x, 0}));
  level.Frames(2);
  crates[0]->Blow();
  std::vector<double> explodedAt(crates.size(), -1.0);
  explodedAt[0] = 0.0;
  for (int frame = 1; frame <= 40; ++frame) {
    level.Frames(1);
    for (size_t i = 0; i < crates.size(); ++i) {
      if (explodedAt[i] < 0 && crates[i]->isExploded) explodedAt[i] = frame * test::ObjectScene::FRAME;
    }
  }
  EXPECT_NEAR(explodedAt[1], 0.1, 0.02);
  EXPECT_NEAR(explodedAt[2], 0.2, 0.02);
}

// A blast circle touching more than ten colliders passes the chain to ten of them at most.
TEST(TNT, ChainReachesAtMostTenColliders) {
  test::ObjectScene level;
  TNT& centre = MakeCrate(level, {0, 0});
  std::vector<TNT*> ring;
  // Twelve small crates around it, out of each other's reach: only the centre can set them off.
  for (int i = 0; i < 12; ++i) {
    const float angle = 2.0f * PI * static_cast<float>(i) / 12.0f;
    ring.push_back(&MakeCrate(level, Vec2{std::cos(angle), std::sin(angle)} * 1.5f, 0.3f));
  }
  level.Frames(2);
  centre.Blow();
  level.Wait(0.5);
  int exploded = 0;
  for (const TNT* crate : ring) exploded += crate->isExploded ? 1 : 0;
  EXPECT_EQ(exploded, TNT::MAX_CHAIN);
}

// The blast pushes a body beside the crate away from it.
TEST(TNT, BlastPushesBodiesAway) {
  test::ObjectScene level;
  TNT& crate = MakeCrate(level, {0, 0});
  Rigidbody2D& block = *level.Probe("Block", {1, 0}).GetComponent<Rigidbody2D>();
  level.Frames(2);
  crate.Blow();
  level.Wait(0.5);
  EXPECT_GT(block.Velocity().x, 1.0f);
  EXPECT_NEAR(block.Velocity().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace inkleap
