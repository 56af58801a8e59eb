/*
 * Pins down when components receive their hooks as objects are created, activated, disabled and
 * destroyed. A Recorder writes each hook to a log that the tests compare in full, so an extra or
 * missing call fails as surely as a wrong order. Destruction is mostly observed through handles,
 * because plain references dangle once the scene has removed the object.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Scene.h"

namespace inkleap {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

// Shorter than the 0.02 s fixed step, so a first tick runs no FixedUpdate, but a second one does.
constexpr double FRAME = 1.0 / 60.0;

TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  scene.CreateObject("a").AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  log.clear();
  scene.Tick(FRAME);  // 1/60 s: no fixed step yet
  EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectRunsNothingUntilActivated) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(log, "c");
  scene.Tick(0.05);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own flag stays on; only its parent keeps it inactive.
  EXPECT_TRUE(child.ActiveSelf());

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  // Switching off and on before any tick must neither repeat Awake nor lose the pending Start.
  parent.SetActive(false);
  parent.SetActive(true);
  log.clear();
  scene.Tick(FRAME);
  // The earlier 0.05 s tick used two fixed steps and left 0.01 s. Adding 1/60 s gives about 0.027,
  // enough for the single FixedUpdate.
  EXPECT_EQ(log, (Log{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"})) << "Awake and Start run once";
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButKeepsItsObject) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  auto& r = scene.CreateObject("a").AddComponent<Recorder>(log, "a");
  scene.Tick(FRAME);
  r.SetEnabled(false);
  log.clear();
  scene.Tick(FRAME);
  // By now 2/60 s has built up and a fixed step is due, so the empty log shows that FixedUpdate is
  // skipped as well.
  EXPECT_TRUE(log.empty());
  r.SetEnabled(true);
  EXPECT_EQ(log, (Log{"a.OnEnable"}));
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(log, "c");
  // Handles are taken before the destruction; parent and child must not be used after the tick.
  Handle<GameObject> parentHandle(&parent), childHandle(&child);
  Handle<Recorder> recorder(child.GetComponent<Recorder>());

  scene.Destroy(parent);
  EXPECT_TRUE(parentHandle) << "alive until the end of the frame";
  scene.Tick(FRAME);
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(recorder);
  // An object marked for destruction still lives through its whole frame, Start included, and
  // OnDisable comes before OnDestroy.
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(scene.Roots().size(), 0u);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  auto& r = a.AddComponent<Recorder>(log, "a");
  scene.Destroy(r);
  scene.Tick(FRAME);
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "a.OnDestroy");
}

TEST(Lifecycle, HandleToAReusedSlotStaysNull) {
  Scene scene;
  Handle<GameObject> old(&scene.CreateObject("old"));
  // Takes effect at once, with no tick needed, which frees the slot for the next object.
  scene.DestroyImmediate(*old.Get());
  GameObject& fresh = scene.CreateObject("fresh");  // likely takes the freed slot
  // Even if the new object sits at the same address, the old handle must not resolve to it.
  EXPECT_FALSE(old);
  EXPECT_EQ(Handle<GameObject>(&fresh).Get(), &fresh);
}

// A component that destroys another object from its OnDestroy: the chain must finish in the same frame.
class DestroysOnDestroy : public Component {
 public:
  explicit DestroysOnDestroy(GameObject& target) : target_(&target) {}

 protected:
  void OnDestroy() override {
    // The target may already be gone, in which case the handle is null and there is nothing to
    // destroy.
    if (target_) GetScene().Destroy(*target_.Get());
  }

 private:
  Handle<GameObject> target_;
};

TEST(Lifecycle, DestructionQueuedByOnDestroyHappensInTheSameFrame) {
  Scene scene;
  GameObject& second = scene.CreateObject("second");
  GameObject& first = scene.CreateObject("first");
  first.AddComponent<DestroysOnDestroy>(second);
  Handle<GameObject> secondHandle(&second);
  // Only the first object is destroyed here. The second is queued while the end-of-frame
  // destruction is already running, so that pass has to go on until the queue is empty.
  scene.Destroy(first);
  scene.Tick(FRAME);
  EXPECT_FALSE(secondHandle);
}

}  // namespace
}  // namespace inkleap
