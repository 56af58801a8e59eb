/*
 * Drives coroutines through a Scene tick by tick and checks when they resume, stop and disappear.
 * A test starts a routine on a component, which runs the body at once up to its first wait;
 * Scene::Tick then advances time and resumes what is due. Results come back through logs, counters
 * and frame numbers that the routines write, so an expected count is the run at start plus one per
 * resume. The fixture supplies the scene for the first tests, while the later ones build their
 * own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace inkleap {
namespace {

using Log = std::vector<std::string>;
constexpr double FRAME = 1.0 / 60.0;

struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  Scene scene;
  // Members initialise in declaration order, so the scene must stay above the object and the
  // object above the host, which is created from it.
  GameObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
  Log log;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(FRAME);
  }
  int64_t Frame() const { return scene.GetTime().FrameCount(); }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
  // A coroutine reaches its captures through the closure object, so the lambda is held in a named
  // variable that outlives the last resume.
  auto routine = [&]() -> Routine {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await NextFrame();
    log.push_back("c");
  };
  host.StartRoutine(routine());
  EXPECT_EQ(log, (Log{"a"}));
  Frames(1);
  EXPECT_EQ(log, (Log{"a", "b"}));
  Frames(1);
  EXPECT_EQ(log, (Log{"a", "b", "c"}));
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  int64_t scaledAt = -1, realAt = -1;
  auto scaled = [&]() -> Routine {
    co_await Seconds(0.5f);
    scaledAt = Frame();
  };
  auto real = [&]() -> Routine {
    co_await RealSeconds(0.5f);
    realAt = Frame();
  };
  // At scale 0 the first 60 frames add nothing to scaled time, so the scaled wait gets its full
  // 0.5 s only from the next 30: 60 + 30 = frame 90.
  scene.GetTime().SetTimeScale(0);
  host.StartRoutine(scaled());
  host.StartRoutine(real());
  Frames(60);
  EXPECT_EQ(scaledAt, -1) << "frozen by the time scale";
  EXPECT_EQ(realAt, 30) << "0.5 s of real time is 30 frames";
  scene.GetTime().SetTimeScale(1);
  Frames(30);
  EXPECT_EQ(scaledAt, 90);
}

TEST_F(RoutineTest, UntilWaitsForThePredicateAndNestedRoutinesReturnToTheirParent) {
  bool open = false;
  auto inner = [&]() -> Routine {
    log.push_back("inner start");
    co_await Until([&] { return open; });
    log.push_back("inner end");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    log.push_back("outer resumed");
  };
  host.StartRoutine(outer());
  Frames(5);
  EXPECT_EQ(log, (Log{"inner start"}));
  open = true;
  // One tick must log both lines: when the inner routine finishes, the outer one resumes in the
  // same pass and not a frame later.
  Frames(1);
  EXPECT_EQ(log, (Log{"inner start", "inner end", "outer resumed"}));
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
  int ticks[3] = {0, 0, 0};
  auto forever = [&](int i) -> Routine {
    for (;;) {
      ++ticks[i];
      co_await NextFrame();
    }
  };
  const RoutineId first = host.StartRoutine(forever(0));
  host.StartRoutine(forever(1));
  RoutineId self = 0;
  auto stopsItself = [&]() -> Routine {
    // StartRoutine hands back the id only after the body has reached its first wait, so without
    // this wait self would still be 0 when it is used.
    co_await NextFrame();
    host.StopRoutine(self);
    log.push_back("after stop");  // runs to the next suspension point, never past it
    co_await NextFrame();
    log.push_back("never");
  };
  self = host.StartRoutine(stopsItself());
  Frames(2);
  host.StopRoutine(first);
  Frames(2);
  // One run at start plus two frames gives 3 before the stop; the second routine gets two more
  // frames and reaches 5.
  EXPECT_EQ(ticks[0], 3);
  EXPECT_EQ(ticks[1], 5);
  EXPECT_EQ(log, (Log{"after stop"}));
  host.StopAllRoutines();
  Frames(2);
  EXPECT_EQ(ticks[1], 5);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  int ticks = 0;
  auto forever = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  host.StartRoutine(forever());
  object.SetActive(false);
  Frames(3);
  EXPECT_EQ(ticks, 1);
  // The refused body must not run even to its first wait, or the total of 3 below would be 4.
  EXPECT_EQ(host.StartRoutine(forever()), 0u) << "an inactive object starts nothing";

  object.SetActive(true);
  host.StartRoutine(forever());
  scene.Destroy(object);
  Frames(3);
  EXPECT_EQ(ticks, 3);  // ran once more at start and once in the frame it was destroyed
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionStopsOnlyThatRoutineWithALogLine) {
  Log lines;
  LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  int ticks = 0;
  auto faulty = [&]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  };
  auto healthy = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  host.StartRoutine(faulty());
  host.StartRoutine(healthy());
  Frames(3);
  // The sink writes into a local, so the earlier one is put back before ASSERT_EQ, which can leave
  // the test early.
  SetLogSink(std::move(previous));
  EXPECT_EQ(ticks, 4);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken step"), std::string::npos);
}

TEST_F(RoutineTest, ARoutineStartedDuringThePassWaitsForTheNextFrame) {
  int childRuns = 0;
  auto child = [&]() -> Routine {
    for (;;) {
      ++childRuns;
      co_await NextFrame();
    }
  };
  auto parent = [&]() -> Routine {
    co_await NextFrame();
    host.StartRoutine(child());
  };
  host.StartRoutine(parent());
  Frames(1);
  // The child's first run happens inside StartRoutine, in the middle of the pass; a 2 here would
  // mean the same pass had also resumed it.
  EXPECT_EQ(childRuns, 1);
  Frames(1);
  EXPECT_EQ(childRuns, 2);
}

}  // namespace
}  // namespace inkleap

namespace inkleap {
namespace {

// Schedules more work from its last hook: none of it may outlive the component.
struct SchedulesOnDestroy : Component {
  int* runs = nullptr;
  void OnDestroy() override {
    Invoke("late", 0.0f, [this] { ++*runs; });
    // The closure is a temporary that is gone before the resume, so the pointer comes in as a
    // parameter, which is copied into the coroutine frame; a capture would dangle.
    StartRoutine([](int* r) -> Routine {
      co_await NextFrame();
      ++*r;
    }(runs));
  }
};

TEST(RoutineLifetime, WorkScheduledByOnDestroyNeverRuns) {
  Scene scene;
  int runs = 0;
  GameObject& object = scene.CreateObject("doomed");
  object.AddComponent<SchedulesOnDestroy>().runs = &runs;
  scene.Destroy(object);
  for (int i = 0; i < 5; ++i) scene.Tick(1.0 / 60.0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(RoutineLifetime, DeactivatingStopsRoutinesOfADisabledComponent) {
  Scene scene;
  GameObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
  int ticks = 0;
  host.StartRoutine([](int* t) -> Routine {
    for (;;) {
      ++*t;
      co_await NextFrame();
    }
  }(&ticks));
  host.SetEnabled(false);  // routines of a disabled component keep running ...
  scene.Tick(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
  object.SetActive(false);  // ... until its object is deactivated
  for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60.0);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(RoutineLifetime, AFailingWaitOrDelayedCallStopsOnlyItself) {
  std::vector<std::string> lines;
  LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  int healthy = 0, invoked = 0;
  host.StartRoutine([]() -> Routine { co_await Until([]() -> bool { throw std::runtime_error("bad wait"); }); }());
  host.Invoke("fails", 0.0f, [] { throw std::runtime_error("bad call"); });
  host.Invoke("fine", 0.05f, [&] { ++invoked; });
  host.StartRoutine([](int* h) -> Routine {
    for (;;) {
      ++*h;
      co_await NextFrame();
    }
  }(&healthy));
  for (int i = 0; i < 6; ++i) scene.Tick(1.0 / 60.0);
  SetLogSink(std::move(previous));
  EXPECT_EQ(healthy, 7);
  EXPECT_EQ(invoked, 1);
  // Only the endless routine is left, since the one whose wait threw has been removed. The two log
  // lines are one for that wait and one for the failed call.
  EXPECT_EQ(scene.Routines().Count(), 1u);
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace inkleap
