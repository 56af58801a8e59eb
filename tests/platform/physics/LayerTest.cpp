/*
 * Checks layer names, masks and the rules that let pairs of layers or colliders ignore each other.
 * Names and rules belong to the PhysicsWorld of a scene, so each fresh scene starts from the
 * defaults. The second test applies a rule before or after a box has landed and checks whether the
 * box ends up on the ground or below it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace inkleap {
namespace {

using test::BodyBox;
using test::Frames;
using test::StaticBox;

TEST(PhysicsLayers, NamesAndMasks) {
  Scene scene;
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  EXPECT_EQ(&PhysicsWorld::Of(scene), &world);
  EXPECT_EQ(world.LayerFromName("Default"), 0);
  EXPECT_EQ(world.LayerFromName("OnDraw"), -1);
  world.SetLayerName(8, "OnDraw");
  world.SetLayerName(9, "Block");
  EXPECT_EQ(world.LayerFromName("OnDraw"), 8);
  EXPECT_EQ(world.LayerName(9), "Block");
  // A name without a layer adds no bit, so only layers 8 and 9 are in the mask.
  EXPECT_EQ(world.GetMask({"OnDraw", "Block", "Nothing"}), LayerBit(8) | LayerBit(9));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(8, 8));
  world.IgnoreLayerCollision(8, 8);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(8, 8));
  world.IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));  // symmetric
  world.IgnoreLayerCollision(9, 8, false);
  EXPECT_FALSE(world.GetIgnoreLayerCollision(8, 9));
}

// A box falls onto a ground on another layer; the matrix decides whether it stops.
TEST(PhysicsLayers, IgnoredLayersPassThrough) {
  // Never is the control case, which shows that the ground does stop the box when no rule applies
  // to the pair.
  enum class When { Never, BeforeContact, WhileResting, ObjectMovesToIgnoredLayer, IgnoredPairOnly };
  struct Case {
    When when;
    bool fallsThrough;
  };
  const Case cases[] = {
      {When::Never, false},
      {When::BeforeContact, true},
      {When::WhileResting, true},
      {When::ObjectMovesToIgnoredLayer, true},
      {When::IgnoredPairOnly, true},
  };
  for (const Case& c : cases) {
    Scene scene;
    PhysicsWorld& world = PhysicsWorld::Of(scene);
    BoxCollider2D& ground = StaticBox(scene, {0, -0.5f}, {20, 1});
    ground.GetGameObject().SetLayer(8);
    Rigidbody2D& box = BodyBox(scene, {0, 1}, {1, 1});
    box.GetGameObject().SetLayer(9);
    // This rule is there in every case but has no effect while the box is on layer 9. It matters
    // only once the box moves to layer 10.
    world.IgnoreLayerCollision(8, 10);
    if (c.when == When::BeforeContact) world.IgnoreLayerCollision(8, 9);
    Frames(scene, 120);
    if (c.when != When::BeforeContact) {
      // A sleeping body is not simulated, so the later cases also check that the change wakes the
      // box and ends its contact.
      ASSERT_FALSE(box.IsAwake()) << "resting and asleep before the change";
    }
    if (c.when == When::WhileResting) world.IgnoreLayerCollision(8, 9);
    if (c.when == When::ObjectMovesToIgnoredLayer) box.GetGameObject().SetLayer(10);
    if (c.when == When::IgnoredPairOnly) {
      world.IgnoreCollision(ground, *box.GetGameObject().GetComponent<Collider2D>());
      EXPECT_TRUE(world.GetIgnoreCollision(ground, *box.GetGameObject().GetComponent<Collider2D>()));
    }
    Frames(scene, 60);
    // A resting box has its centre near 0.5, while one that fell through passes the ground's
    // underside at -1, so this height tells the two apart.
    EXPECT_EQ(box.Position().y < -1.0f, c.fallsThrough) << "case " << static_cast<int>(c.when);
  }
}

}  // namespace
}  // namespace inkleap
