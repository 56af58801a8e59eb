#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/StarBox.h"
#include "objects/mechanisms/FixHingJoin.h"
#include "objects/mechanisms/Rope.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

using test::ObjectScene;

TEST(Rope, TiesItsSegmentsOnTheRopeLayerBetweenTopHookAndBodyBelow) {
  ObjectScene level;
  PhysicsWorld::Of(level.scene).SetGravity({0, -9.81f});
  GameObject& weight = level.Probe("Block", {0, -2});
  Rope& rope = Rope::Create(*level.content, RopeDef{.nodes = {{0, 2}, {0, -2}}, .bendLimit = 30},
                            weight.GetComponent<Rigidbody2D>());
  level.Frames(1);
  const std::vector<HingeJoint2D*> hinges = rope.SegmentHinges();
  ASSERT_EQ(hinges.size(), 10u);  // 4 units in segments of 0.4
  for (size_t i = 0; i < hinges.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hinges[i]->GetGameObject().Layer(), layers::ROPE);
    if (i == 0) continue;
    // Each segment turns at most the bend limit against the one below it.
    EXPECT_TRUE(hinges[i]->UseLimits());
    EXPECT_FLOAT_EQ(hinges[i]->UpperAngle(), 30.0f);
    EXPECT_EQ(hinges[i]->ConnectedBody(), hinges[i - 1]->GetGameObject().GetComponent<Rigidbody2D>());
  }
  EXPECT_EQ(hinges.front()->ConnectedBody(), weight.GetComponent<Rigidbody2D>());
  const HingeJoint2D& top = *rope.topHook->GetComponents<HingeJoint2D>().back();
  EXPECT_EQ(top.ConnectedBody(), hinges.back()->GetGameObject().GetComponent<Rigidbody2D>());

  // Under gravity the weight hangs on: it stays about a rope's length below the hook.
  level.Wait(2.0);
  EXPECT_GT(weight.GetComponent<Rigidbody2D>()->Position().y, -2.6f);
}

// A star box on a short rope, shoved hard aside for a second as a stroke falling sideways would:
// the rope, far lighter than the box, must hold it within a sixth of the rope's length all along,
// not stretch like a spring and keep swinging out.
TEST(Rope, HoldsAHeavyBoxToItsLengthThroughAHardShove) {
  ObjectScene level;
  PhysicsWorld::Of(level.scene).SetGravity({0, -9.81f});
  StarBox& box = StarBox::Create(*level.content, StarBoxDef{.position = {0, 1.4f}});
  Rope::Create(*level.content, RopeDef{.nodes = {{0, 3}, {0, 1.4f}}}, box.rigidbody);
  level.Frames(1);
  float farthest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    if (frame < 60) box.rigidbody->AddForce({12.0f, 0.0f});
    level.Frames(1);
    farthest = std::max(farthest, Distance(box.GetTransform().Position(), Vec2{0, 3}));
  }
  EXPECT_LT(farthest, 1.6f + 0.25f);
}

TEST(FixHingJoin, LoadResetsOnlyStaleConnectedAnchors) {
  const struct {
    Vec2 anchor;
    bool stale;
  } cases[] = {{{-1.4f, 1}, true},  {{0.748f, -3}, true}, {{1.09f, 2.3f}, true}, {{1.45f, -0.45f}, true},
               {{-1.4f, 1.01f}, false}, {{0.75f, 0}, false},  {{0, 0.2f}, false}};
  LevelContent content;
  for (const auto& c : cases) content.objects.push_back(HookDef{.hinge = {{0.5f, 0.5f}, c.anchor}});
  EXPECT_EQ(FixHingJoin::Load(content), 4);
  for (size_t i = 0; i < content.objects.size(); ++i) {
    const HingeDef& hinge = std::get<HookDef>(content.objects[i]).hinge;
    EXPECT_EQ(hinge.connectedAnchor, cases[i].stale ? Vec2{} : cases[i].anchor) << i;
    EXPECT_EQ(hinge.anchor, (Vec2{0.5f, 0.5f})) << i;
  }
  EXPECT_EQ(FixHingJoin::Load(content), 0);
}

TEST(FixHingJoin, Fix2GivesEveryRopeItsStandardEndPins) {
  LevelContent content;
  const HingeDef odd{{0.3f, 0.3f}, {-0.3f, 0.7f}};
  content.objects.push_back(RopeDef{.below = BodyRefDef{}, .firstSegmentHinge = odd, .belowHinge = odd,
                                    .topHinges = {odd, odd}});
  // A top hook with a single hinge keeps it.
  content.objects.push_back(RopeDef{.firstSegmentHinge = odd, .topHinges = {odd}});
  EXPECT_EQ(FixHingJoin::Fix2(content), 4);
  const RopeDef& full = std::get<RopeDef>(content.objects[0]);
  EXPECT_EQ(full.firstSegmentHinge, (HingeDef{{0, -0.2f}, {0, 0}}));
  EXPECT_EQ(*full.belowHinge, (HingeDef{{0, 0}, {0, 0}}));
  EXPECT_EQ(full.topHinges[0], odd);
  EXPECT_EQ(full.topHinges[1], (HingeDef{odd.anchor, {0, 0.2f}}));
  const RopeDef& single = std::get<RopeDef>(content.objects[1]);
  EXPECT_EQ(single.topHinges[0], odd);
  EXPECT_EQ(FixHingJoin::Fix2(content), 0);
}

}  // namespace
}  // namespace inkleap
