/*
 * Checks how a door button, a hook and a magnet react to bodies that touch them, and which tags
 * they answer to. Each case builds its own ObjectScene, creates the mechanism from its definition,
 * brings in a probe or a stroke and lets the physics run before it reads the result. The
 * simulation finds the contacts, so a wait has to outlast the probe's flight. The outcome is kept
 * in different places: in the button and its doors, in the hook's joint, and for the magnet in the
 * caught body, which turns kinematic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/ObjectScene.h"
#include "objects/StarBox.h"
#include "objects/mechanisms/DoorButton.h"
#include "objects/mechanisms/Hook.h"
#include "objects/mechanisms/LockDoor.h"
#include "objects/mechanisms/Magnet.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "play/format/LevelObjects.h"

namespace inkleap {
namespace {

using test::ObjectScene;

// Sends `probe` at `speed` towards `target`.
void Throw(GameObject& probe, Vec2 target, float speed) {
  // The direction is taken from where the body is now: from (0, 1.5) to the origin at speed 4 the
  // velocity is (0, -4). The probe must carry a Rigidbody2D, since the pointer is used unchecked.
  Rigidbody2D& body = *probe.GetComponent<Rigidbody2D>();
  body.SetVelocity((target - body.Position()).Normalized() * speed);
}

TEST(DoorButton, OnePressTogglesEveryDoorItLists) {
  const struct {
    const char* name;
    const char* tag;
    bool pressed;
  } cases[] = {
      {"a star box presses it", "StarBox", true},
      {"a block or stroke presses it", "Block", true},
      {"an untagged body does not", "Untagged", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    DoorButton& button = DoorButton::Create(*level.content, DoorButtonDef{.position = {0, 0}, .doors = {}}, 1);
    LockDoor& closed = LockDoor::Create(*level.content, LockDoorDef{.position = {2, 0}, .open = false}, "1");
    LockDoor& open = LockDoor::Create(*level.content, LockDoorDef{.position = {-2, 0}, .open = true}, "1");
    // The definition lists no doors, so the targets are set by hand before the first frame. One
    // closed and one open door show that a press flips a door rather than just opening it.
    button.obj = {&closed.GetGameObject(), &open.GetGameObject()};
    GameObject& probe = level.Probe(c.tag, {0, 1.5f});
    level.Frames(1);
    EXPECT_TRUE(closed.GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(open.GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled());
    // The centres are 1.5 units apart, which takes 0.375 s at speed 4, within the half second
    // waited.
    Throw(probe, {0, 0}, 4.0f);
    level.Wait(0.5);
    EXPECT_EQ(button.active, c.pressed);
    EXPECT_EQ(closed.open, c.pressed);
    EXPECT_EQ(open.open, !c.pressed);
    // A door lets bodies through only while open.
    EXPECT_EQ(closed.GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled(), !closed.open);
    EXPECT_EQ(open.GetGameObject().GetComponent<BoxCollider2D>()->IsEnabled(), !open.open);

    // Touching it again does nothing: a button works once.
    probe.GetComponent<Rigidbody2D>()->SetPosition({0, 1.5f});
    // Frames spent away from the button make the second throw a new touch. A button that worked
    // twice would flip both doors back to their starting state.
    level.Frames(2);
    Throw(probe, {0, 0}, 4.0f);
    level.Wait(0.5);
    EXPECT_EQ(closed.open, c.pressed);
    EXPECT_EQ(open.open, !c.pressed);
  }
}

// A drawn stroke's stand-in: a body tagged "Block" whose line renderer holds `points` (local).
GameObject& Stroke(ObjectScene& level, Vec2 at, const std::vector<Vec2>& points) {
  GameObject& stroke = level.Probe("Block", at);
  LineRenderer& line = stroke.AddComponent<LineRenderer>();
  // The points are in the stroke's own frame, the one in which the hinge's connected anchor is
  // given.
  line.useWorldSpace = false;
  line.SetPositions(points);
  return stroke;
}

TEST(Hook, PinsAStrokeAtItsPointNearestTheHook) {
  const struct {
    const char* name;
    std::vector<Vec2> points;
    Vec2 pinned;
  } cases[] = {
      {"the nearest of three", {{-1, 0}, {0.1f, 0.05f}, {1, 0}}, {0.1f, 0.05f}},
      {"of two equally near, the earlier", {{-0.2f, 0}, {0.2f, 0}}, {-0.2f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    Hook& hook = Hook::Create(*level.content, HookDef{.position = {0, 0}});
    GameObject& stroke = Stroke(level, {0, 0}, c.points);
    level.Wait(0.1);
    ASSERT_EQ(hook.hingeJoint2D.size(), 1u);
    const HingeJoint2D& hinge = *hook.hingeJoint2D.front();
    EXPECT_EQ(hinge.ConnectedBody(), stroke.GetComponent<Rigidbody2D>());
    EXPECT_EQ(hinge.ConnectedAnchor(), c.pinned);
    EXPECT_TRUE(hinge.IsConnected());
  }
}

TEST(Hook, CatchesStarBoxesAndGroundButKeepsTheAnchorOfABodyWithoutALine) {
  ObjectScene level;
  // The second pair of the hinge is the connected anchor. A body without a line renderer offers no
  // points to choose from, so the anchor stays as defined here.
  Hook& hook = Hook::Create(*level.content, HookDef{.position = {0, 0}, .hinge = {{0, 0}, {0.3f, 0.1f}}});
  GameObject& box = level.Probe("StarBox", {0, 0});
  level.Wait(0.1);
  HingeJoint2D& hinge = *hook.hingeJoint2D.front();
  EXPECT_EQ(hinge.ConnectedBody(), box.GetComponent<Rigidbody2D>());
  EXPECT_EQ(hinge.ConnectedAnchor(), (Vec2{0.3f, 0.1f}));

  // The hook still holds the box. The new body takes its place in the same joint, which the
  // reference above keeps watching.
  GameObject& block = level.Probe("Block", {0.1f, 0});
  level.Wait(0.1);
  EXPECT_EQ(hinge.ConnectedBody(), block.GetComponent<Rigidbody2D>());
  EXPECT_EQ(hinge.ConnectedAnchor(), (Vec2{0.3f, 0.1f}));
}

TEST(Magnet, CatchesStrokesAndBlocksButNotStarBoxes) {
  const struct {
    const char* name;
    const char* tag;
    bool caught;
  } cases[] = {
      {"a stroke stops dead in it", "Block", true},
      {"a moving ground piece too", "Ground", true},
      {"a star box passes through", "StarBox", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectScene level;
    Magnet::Create(*level.content, MagnetDef{.position = {0, 0}, .size = {1, 1}});
    GameObject& probe = level.Probe(c.tag, {-2, 0});
    Rigidbody2D& body = *probe.GetComponent<Rigidbody2D>();
    // The body gets spin as well as speed, so that the checks can see the magnet stop both.
    body.SetAngularVelocity(90.0f);
    level.Frames(1);
    Throw(probe, {0, 0}, 5.0f);
    level.Wait(1.0);
    EXPECT_EQ(body.Type() == BodyType::Kinematic, c.caught);
    if (c.caught) {
      EXPECT_EQ(body.Velocity(), (Vec2{0, 0}));
      EXPECT_EQ(body.AngularVelocity(), 0.0f);
      // The magnet reaches 0.5 to each side of the origin; 0.7 leaves room for a centre stopped
      // just outside its edge.
      EXPECT_LT(std::abs(body.Position().x), 0.7f);
    } else {
      // Unhindered, the probe goes from x = -2 to about 3 in the second waited, so an x above 1
      // means it has left the magnet behind.
      EXPECT_GT(body.Position().x, 1.0f);
    }
  }
}

}  // namespace
}  // namespace inkleap
