/*
 * Exercises the object tree: how transforms combine down it, how reparenting and sibling order
 * change it, and how objects and components are found in it. Each test builds its own small scene,
 * which owns the objects; the references held here are only borrowed. World values are read back
 * after each change, so stale cached transforms would show up as wrong positions.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace inkleap {
namespace {

// Absolute tolerance, for the rounding that rotations bring in.
constexpr float EPS = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, EPS);
  EXPECT_NEAR(actual.y, expected.y, EPS);
}

TEST(Hierarchy, WorldTransformComposesParentRotationAndScale) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetLocal({10, 0}, 90, {2, 2});
  GameObject& child = scene.CreateObject("child", &parent);
  child.GetTransform().SetLocalPosition({1, 0});
  // The child's (1, 0) is scaled to (2, 0), turned 90 degrees counterclockwise to (0, 2), then
  // moved by the parent's (10, 0).
  ExpectNear(child.GetTransform().Position(), {10, 2});
  EXPECT_NEAR(child.GetTransform().Rotation(), 90, EPS);
  ExpectNear(child.GetTransform().LossyScale(), {2, 2});

  parent.GetTransform().SetLocalPosition({0, 0});  // cached child matrix must follow
  ExpectNear(child.GetTransform().Position(), {0, 2});
  ExpectNear(child.GetTransform().InverseTransformPoint({0, 2}), {0, 0});
}

TEST(Hierarchy, SetParentKeepsWorldPlacementWhenAsked) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  a.GetTransform().SetLocal({5, 5}, 45, {1, 1});
  GameObject& b = scene.CreateObject("b");
  b.GetTransform().SetLocalPosition({6, 5});

  // Keeping the world placement means rewriting the local one: under a parent turned 45 degrees, b
  // needs a local rotation of -45 to stay at 0.
  b.SetParent(&a, true);
  ExpectNear(b.GetTransform().Position(), {6, 5});
  EXPECT_NEAR(b.GetTransform().Rotation(), 0, EPS);

  // Without that flag the local values stay as they are, so b's world position changes to match
  // them.
  b.SetParent(nullptr, false);
  ExpectNear(b.GetTransform().Position(), b.GetTransform().LocalPosition());
  EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST(Hierarchy, ChangeStampGrowsWhenAnAncestorMoves) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b", &a);
  GameObject& c = scene.CreateObject("c", &b);
  (void)c.GetTransform().Position();
  const uint64_t before = c.GetTransform().ChangeStamp();
  // The object moved is two levels above c, so the change has to reach past the direct parent.
  a.GetTransform().SetLocalPosition({1, 1});
  EXPECT_GT(c.GetTransform().ChangeStamp(), before);
  ExpectNear(c.GetTransform().Position(), {1, 1});
}

struct Marker : Component {
  explicit Marker(int v) : value(v) {}
  int value;
};
// Attached to no object, so looking it up must give null.
struct Other : Component {};

TEST(Hierarchy, LookupsByPathTagAndComponent) {
  Scene scene;
  GameObject& canvas = scene.CreateObject("Canvas");
  GameObject& panel = scene.CreateObject("Panel", &canvas);
  GameObject& button = scene.CreateObject("Retry", &panel);
  button.SetTag("Player");
  button.AddComponent<Marker>(1);
  GameObject& hidden = scene.CreateObject("Hidden", &canvas);
  hidden.SetActive(false);
  hidden.AddComponent<Marker>(2);

  EXPECT_EQ(scene.Find("Canvas/Panel/Retry"), &button);
  EXPECT_EQ(canvas.Find("Panel/Retry"), &button);
  EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(button.Path(), "Canvas/Panel/Retry");
  EXPECT_EQ(scene.FindWithTag("Player"), &button);

  // By default inactive objects are skipped, which leaves only the button's marker; passing true
  // adds the hidden one.
  EXPECT_EQ(canvas.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(canvas.GetComponentsInChildren<Marker>(true).size(), 2u);
  // The search starts at the object itself, so the button finds its own marker. It goes up only:
  // the panel does not see its child's.
  EXPECT_EQ(button.GetComponentInParent<Marker>()->value, 1);
  EXPECT_EQ(panel.GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(button.GetComponent<Other>(), nullptr);
  // The button's marker must be returned, not the one on the hidden object.
  EXPECT_EQ(scene.FindComponent<Marker>(true)->value, 1);
}

TEST(Hierarchy, TemplatesBuildFreshCopies) {
  Scene scene;
  // A template is a function that builds a new subtree under the given parent and returns its
  // root, so two calls share no objects.
  ObjectTemplate star = [](Scene& s, GameObject* parent) -> GameObject& {
    GameObject& root = s.CreateObject("Star", parent);
    s.CreateObject("Glow", &root).AddComponent<Marker>(7);
    return root;
  };
  GameObject& holder = scene.CreateObject("Holder");
  GameObject& a = scene.Instantiate(star, &holder);
  GameObject& b = scene.Instantiate(star, &holder);
  EXPECT_NE(&a, &b);
  // Only direct children count; the two Glow objects are one level further down.
  EXPECT_EQ(holder.ChildCount(), 2u);
  EXPECT_EQ(b.Find("Glow")->GetComponent<Marker>()->value, 7);
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
  Scene scene;
  GameObject& p = scene.CreateObject("p");
  GameObject& a = scene.CreateObject("a", &p);
  GameObject& b = scene.CreateObject("b", &p);
  b.SetSiblingIndex(0);
  EXPECT_EQ(p.Child(0), &b);
  // Moving b to the front pushes a from 0 to 1.
  EXPECT_EQ(a.SiblingIndex(), 1u);
}

}  // namespace
}  // namespace inkleap
