/*
 * Checks the world's spatial queries and the contact queries of a collider against layouts whose
 * answers can be worked out by hand. Most tests share a row of boxes along the x axis and vary the
 * layer mask, the trigger flag and the size of the result buffer. The queries on that row run
 * without a single step, so colliders must be findable as soon as they are added. The contact test
 * does simulate, since touching pairs come from stepping.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsTestKit.h"

namespace inkleap {
namespace {

using test::StaticBox;

// Unit boxes at x = 2, 4, 6 on layers 8, 9, 10, and a trigger box at x = 1 on layer 8.
struct Row {
  Scene scene;
  // Must stay below the scene: members are initialised in the order they are declared, and this
  // reference is taken from the scene.
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  BoxCollider2D* boxes[3];
  BoxCollider2D* trigger;
  Row() {
    for (int i = 0; i < 3; ++i) {
      boxes[i] = &StaticBox(scene, {2.0f + 2.0f * static_cast<float>(i), 0}, {1, 1}, "box" + std::to_string(i));
      boxes[i]->GetGameObject().SetLayer(8 + i);
    }
    trigger = &StaticBox(scene, {1, 0}, {0.5f, 0.5f}, "trigger");
    trigger->SetIsTrigger(true);
    trigger->GetGameObject().SetLayer(8);
  }
};

TEST(PhysicsQueries, RaycastFindsTheNearestOnTheMask) {
  Row row;
  struct Case {
    LayerMask mask;
    bool triggers;
    const Collider2D* ignore;
    int expected;  // index into boxes, 3 = the trigger, -1 = nothing
  };
  // The trigger's near face at 0.75 comes before box 0 at 1.5, so the first two rows differ only
  // by the trigger flag. The last mask names a layer no box is on.
  const Case cases[] = {
      {ALL_LAYERS, false, nullptr, 0},
      {ALL_LAYERS, true, nullptr, 3},
      {LayerBit(9) | LayerBit(10), false, nullptr, 1},
      {LayerBit(10), false, nullptr, 2},
      {ALL_LAYERS, false, row.boxes[0], 1},
      {LayerBit(3), false, nullptr, -1},
  };
  for (const Case& c : cases) {
    // The direction has length 5 on purpose. Distance is still measured in world units, so box 0
    // is hit at 1.5 and not at a fifth of that.
    const auto hit = row.world.Raycast({0, 0}, {5, 0}, 10.0f, c.mask, c.triggers, c.ignore);
    if (c.expected < 0) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << "expected " << c.expected;
    const Collider2D* want = c.expected == 3 ? static_cast<Collider2D*>(row.trigger) : row.boxes[c.expected];
    EXPECT_EQ(hit->collider, want);
    // Near face is centre minus half the width: 1 - 0.25 = 0.75 for the trigger, 4 - 0.5 = 3.5 for
    // box 1. The fraction is then that distance over the ray's length of 10.
    const float face = c.expected == 3 ? 0.75f : 1.5f + 2.0f * static_cast<float>(c.expected);
    EXPECT_NEAR(hit->point.x, face, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit->distance, face, 1e-4f);
    EXPECT_NEAR(hit->fraction, face / 10.0f, 1e-5f);
  }
  // The ray ends at x = 1, inside the trigger but short of box 0, so this also shows that raycasts
  // leave triggers out by default.
  EXPECT_FALSE(row.world.Raycast({0, 0}, {1, 0}, 1.0f));  // too short
  EXPECT_FALSE(row.world.Raycast({0, 0}, {0, 1}, 10.0f));
  // Starting inside a box, the ray leaves it unseen and meets the next.
  const auto fromInside = row.world.Raycast({2, 0}, {1, 0}, 10.0f);
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->collider, row.boxes[1]);
}

TEST(PhysicsQueries, RaycastAllIsSortedAndBounded) {
  Row row;
  std::array<RaycastHit2D, 8> hits{};
  // Distances from x = 10 are 3.5, 5.5 and 7.5. The trigger lies on the ray too but is not counted
  // without the flag.
  EXPECT_EQ(row.world.RaycastAll({10, 0}, {-1, 0}, 20.0f, ALL_LAYERS, hits), 3);
  EXPECT_EQ(hits[0].collider, row.boxes[2]);
  EXPECT_EQ(hits[1].collider, row.boxes[1]);
  EXPECT_EQ(hits[2].collider, row.boxes[0]);
  EXPECT_LT(hits[0].distance, hits[1].distance);
  std::array<RaycastHit2D, 2> two{};
  // Four colliders are on this ray and the buffer holds two: the nearest two must be kept, and the
  // result is the number written, not the number met.
  EXPECT_EQ(row.world.RaycastAll({0, 0}, {1, 0}, 20.0f, ALL_LAYERS, two, true), 2);
  EXPECT_EQ(two[0].collider, row.trigger);
  EXPECT_EQ(two[1].collider, row.boxes[0]);
}

TEST(PhysicsQueries, Linecast) {
  Row row;
  EXPECT_FALSE(row.world.Linecast({0, 0}, {1.4f, 0}));
  // The line leans slightly, reaching the top face at y = 0.5 near x = 2.08, which is within box
  // 0, so the normal points up.
  const auto hit = row.world.Linecast({2, 3}, {2.2f, -3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, row.boxes[0]);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
}

TEST(PhysicsQueries, OverlapPointAndCircleAreBounded) {
  Row row;
  EXPECT_EQ(row.world.OverlapPoint({4.2f, 0.3f}), row.boxes[1]);
  EXPECT_EQ(row.world.OverlapPoint({3, 0}), nullptr);
  // Unlike the raycasts, overlap queries include triggers unless told otherwise; the next line
  // turns them off.
  EXPECT_EQ(row.world.OverlapPoint({1, 0}), row.trigger);
  EXPECT_EQ(row.world.OverlapPoint({1, 0}, ALL_LAYERS, false), nullptr);
  EXPECT_EQ(row.world.OverlapPoint({4, 0}, LayerBit(8)), nullptr);
  std::array<Collider2D*, 8> found{};
  // The circle spans x from 1.2 to 4.8. It just reaches the trigger, which ends at 1.25, and stays
  // clear of box 2, which starts at 5.5.
  EXPECT_EQ(row.world.OverlapCircle({3, 0}, 1.8f, ALL_LAYERS, found), 3);  // trigger, box0, box1
  EXPECT_EQ(row.world.OverlapCircle({3, 0}, 1.8f, ALL_LAYERS, std::span<Collider2D*>(found.data(), 2)), 2);
  EXPECT_EQ(row.world.OverlapCircle({3, 0}, 1.8f, LayerBit(9), found), 1);
  EXPECT_EQ(found[0], row.boxes[1]);
  // Spans 2.6 to 3.4, inside the gap between box 0 (up to 2.5) and box 1 (from 3.5).
  EXPECT_EQ(row.world.OverlapCircle({3, 0}, 0.4f, ALL_LAYERS, found), 0);
  EXPECT_EQ(row.world.OverlapCircleFirst({6, 0.7f}, 0.3f), row.boxes[2]);
}

TEST(PhysicsQueries, ContactsOfACollider) {
  Scene scene;
  BoxCollider2D& ground = StaticBox(scene, {0, -0.5f}, {20, 1});
  ground.GetGameObject().SetLayer(8);
  Rigidbody2D& a = test::BodyBox(scene, {-2, 0.5f}, {1, 1});
  Rigidbody2D& b = test::BodyBox(scene, {2, 0.5f}, {1, 1});
  Rigidbody2D& away = test::BodyBox(scene, {0, 30}, {1, 1});
  // Without gravity it stays at its height and never becomes a contact of the ground.
  away.SetGravityScale(0);
  test::Frames(scene, 30);
  std::array<Collider2D*, 4> contacts{};
  EXPECT_EQ(ground.GetContacts(contacts), 2);
  EXPECT_EQ(ground.GetContacts(std::span<Collider2D*>(contacts.data(), 1)), 1);
  Collider2D& aCollider = *a.GetGameObject().GetComponent<Collider2D>();
  EXPECT_TRUE(ground.IsTouching(aCollider));
  EXPECT_TRUE(aCollider.IsTouching(ground));
  EXPECT_FALSE(ground.IsTouching(*away.GetGameObject().GetComponent<Collider2D>()));
  EXPECT_TRUE(aCollider.IsTouchingLayers(LayerBit(8)));
  EXPECT_FALSE(aCollider.IsTouchingLayers(LayerBit(0)));
  // No step follows: deactivating an object must drop its contacts at once.
  b.GetGameObject().SetActive(false);
  EXPECT_EQ(ground.GetContacts(contacts), 1);
  EXPECT_EQ(contacts[0], &aCollider);
}

}  // namespace
}  // namespace inkleap
