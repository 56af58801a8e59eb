/*
 * Drives a scene with hand-picked frame lengths and checks what each Tick runs: the order of
 * phases, the number of fixed steps, the clocks and the delayed calls. No real time passes, so the
 * results do not depend on the machine's speed. Components and a scene system report through
 * counters or a log owned by the test.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Scene.h"

namespace inkleap {
namespace {

using Log = std::vector<std::string>;

// Logs the system's hooks in the same list as the component's, so their relative order can be
// checked.
class RecordingSystem : public SceneSystem {
 public:
  explicit RecordingSystem(Log& log) : log_(log) {}
  void FixedStep(float seconds) override {
    log_.push_back("physics");
    EXPECT_FLOAT_EQ(seconds, Time::FIXED_DELTA_TIME);
  }
  void AfterFixedStep() override { log_.push_back("events"); }
  void EndFrame() override { log_.push_back("end"); }

 private:
  Log& log_;
};

struct StepCounter : Component {
  int fixedSteps = 0;
  int updates = 0;
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { ++updates; }
};

TEST(FrameLoop, PhasesRunInOrder) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  scene.AddSystem(std::make_unique<RecordingSystem>(log));
  scene.CreateObject("a").AddComponent<test::Recorder>(log, "a");
  // Drops the entries made while the component was being added, leaving only those of the tick.
  log.clear();
  // 0.02 s is exactly one fixed step, so each phase appears once.
  scene.Tick(0.02);
  EXPECT_EQ(log, (Log{"a.Start", "a.FixedUpdate", "physics", "events", "a.Update", "a.LateUpdate", "end"}));
}

TEST(FrameLoop, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    double frameSeconds;
    int expectedSteps;
  };
  // One second holds 50 steps of 0.02 s, and time left over from a frame carries to the next, so
  // the frame rate does not change the total. The 5 s stall is cut to a third of a second: 0.333 /
  // 0.02 = 16.7, so 16 steps.
  const Case cases[] = {
      {1.0f, 60, 1.0 / 60.0, 50},   // one second of headless frames
      {1.0f, 30, 1.0 / 30.0, 50},   // the same second at 30 fps
      {1.0f, 120, 1.0 / 120.0, 50}, // and at 120 fps
      {0.0f, 60, 1.0 / 60.0, 0},    // frozen
      {2.0f, 60, 1.0 / 60.0, 100},
      {1.0f, 1, 5.0, 16},           // a stall catches up at most a third of a second
  };
  for (const Case& c : cases) {
    Scene scene;
    auto& counter = scene.CreateObject("c").AddComponent<StepCounter>();
    scene.GetTime().SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i) scene.Tick(c.frameSeconds);
    EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << "scale " << c.timeScale << " frames " << c.frames;
    // Update runs once per tick, even when time is frozen or a stall brings many fixed steps.
    EXPECT_EQ(counter.updates, c.frames);
  }
}

TEST(FrameLoop, TimeScaleFreezesScaledButNotRealTime) {
  Scene scene;
  scene.GetTime().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60.0);
  const Time& t = scene.GetTime();
  // Exact equality is fine here: at scale 0 nothing is ever added.
  EXPECT_EQ(t.TimeSinceStart(), 0.0);
  EXPECT_NEAR(t.UnscaledTimeSinceStart(), 0.5, 1e-6);
  EXPECT_NEAR(t.RealtimeSinceStartup(), 0.5, 1e-6);
  EXPECT_EQ(t.FrameCount(), 30);
}

struct Invoker : Component {
  Log* log = nullptr;
};

TEST(FrameLoop, DelayedCallsRunWhenDueAndCanBeCancelled) {
  Log log;  // outlives the scene, whose teardown still records
  Scene scene;
  auto& c = scene.CreateObject("c").AddComponent<Invoker>();
  c.Invoke("Hide", 0.1f, [&] { log.push_back("Hide"); });
  c.Invoke("Never", 0.1f, [&] { log.push_back("Never"); });
  c.InvokeRepeating("Tick", 0.0f, 0.05f, [&] { log.push_back("Tick"); });
  // Cancelling goes by name, so the other two calls stay scheduled.
  c.CancelInvoke("Never");
  EXPECT_TRUE(c.IsInvoking("Hide"));
  for (int i = 0; i < 6; ++i) scene.Tick(1.0 / 60.0);  // 0.1 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "Hide"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Never"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Tick"), 3);  // at 0, 0.05, 0.1
  EXPECT_FALSE(c.IsInvoking("Hide"));

  scene.Destroy(c.GetGameObject());
  scene.Tick(1.0 / 60.0);
  // Destruction waits for the end of the frame, so the baseline is taken after the tick that
  // carries it out.
  const size_t before = log.size();
  for (int i = 0; i < 10; ++i) scene.Tick(1.0 / 60.0);
  EXPECT_EQ(log.size(), before) << "a destroyed owner's delayed calls stop";
}

}  // namespace
}  // namespace inkleap
