/*
 * Builds small scenes and checks how objects behave as a tree: placement passed from parent to
 * child, reparenting, lookups, component lists, templates and sibling order. Several tests read a
 * value, change an ancestor or the tree, then read again, because a result kept from the first
 * read must not survive the change. Marker carries a number so that a test can tell which
 * component a lookup returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Scene.h"

namespace inkleap {
namespace {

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
  // The local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by the parent's
  // (10, 0).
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

  // True keeps the world placement by rewriting the local one: b sits one unit to the right of a,
  // which is turned 45 degrees, so its local position becomes about (0.71, -0.71) and its local
  // rotation -45.
  b.SetParent(&a, true);
  ExpectNear(b.GetTransform().Position(), {6, 5});
  EXPECT_NEAR(b.GetTransform().Rotation(), 0, EPS);

  // False keeps the local values instead, so b's world position jumps to them.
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
  // The read above brings c's world placement up to date first, so the stamp has to grow because
  // of the move two levels up.
  const uint64_t before = c.GetTransform().ChangeStamp();
  a.GetTransform().SetLocalPosition({1, 1});
  EXPECT_GT(c.GetTransform().ChangeStamp(), before);
  ExpectNear(c.GetTransform().Position(), {1, 1});
}

struct Marker : Component {
  explicit Marker(int v) : value(v) {}
  int value;
};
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

  EXPECT_EQ(canvas.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(canvas.GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(button.GetComponentInParent<Marker>()->value, 1);
  // The search goes upward, starting with the object itself, so the Marker on Panel's child is not
  // found.
  EXPECT_EQ(panel.GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(button.GetComponent<Other>(), nullptr);
  EXPECT_EQ(scene.FindComponent<Marker>(true)->value, 1);
}

TEST(Hierarchy, FoundComponentsFollowEveryChangeOfTheScene) {
  Scene scene;
  GameObject& root = scene.CreateObject("root");
  GameObject& a = scene.CreateObject("a", &root);
  a.AddComponent<Marker>(1);
  GameObject& b = scene.CreateObject("b", &root);
  b.AddComponent<Marker>(2);
  FoundComponents<Marker> found;
  auto values = [&] {
    std::vector<int> v;
    for (const Marker* m : found.In(scene)) v.push_back(m->value);
    return v;
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<int> expected;
  };
  GameObject* added = nullptr;
  // Steps build on each other and cannot be reordered, since the second one sets the pointer that
  // later ones use. Expected values follow a depth-first walk: with c under a the order is a, c,
  // b, giving 1, 3, 2, and deactivating a hides its child c as well.
  const std::vector<Step> steps = {
      {"as built", [] {}, {1, 2}},
      {"a component added", [&] { added = &scene.CreateObject("c", &a); added->AddComponent<Marker>(3); }, {1, 3, 2}},
      {"an object deactivated", [&] { a.SetActive(false); }, {2}},
      {"and activated again", [&] { a.SetActive(true); }, {1, 3, 2}},
      {"moved under another parent", [&] { added->SetParent(&b); }, {1, 2, 3}},
      {"moved among its siblings", [&] { b.SetSiblingIndex(0); }, {2, 3, 1}},
      {"destroyed", [&] { scene.Destroy(*added); scene.Tick(1.0 / 60.0); }, {2, 1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(values(), step.expected);
    // An unchanged scene must give the same list, whether or not it was gathered anew.
    EXPECT_EQ(values(), step.expected) << "asked again without a change";
  }
}

TEST(Hierarchy, TemplatesBuildFreshCopies) {
  Scene scene;
  ObjectTemplate star = [](Scene& s, GameObject* parent) -> GameObject& {
    GameObject& root = s.CreateObject("Star", parent);
    s.CreateObject("Glow", &root).AddComponent<Marker>(7);
    return root;
  };
  GameObject& holder = scene.CreateObject("Holder");
  GameObject& a = scene.Instantiate(star, &holder);
  GameObject& b = scene.Instantiate(star, &holder);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(holder.ChildCount(), 2u);
  // Find searches below b, so this reaches b's own Glow and not the one under a.
  EXPECT_EQ(b.Find("Glow")->GetComponent<Marker>()->value, 7);
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
  Scene scene;
  GameObject& p = scene.CreateObject("p");
  GameObject& a = scene.CreateObject("a", &p);
  GameObject& b = scene.CreateObject("b", &p);
  b.SetSiblingIndex(0);
  EXPECT_EQ(p.Child(0), &b);
  EXPECT_EQ(a.SiblingIndex(), 1u);
}

}  // namespace
}  // namespace inkleap
