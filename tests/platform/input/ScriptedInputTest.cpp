/*
 * Checks that ScriptedInput hands out its queued events one frame at a time, and that InputState
 * reads the result as a real press, drag and release. Calls such as Tap, Down and Back queue
 * events, and each TakeFrame removes the next frame's share. A frame carries at most one pointer
 * state or back press, so none is lost by sharing a frame with another.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputState.h"

namespace inkleap {
namespace {

// Starts from an empty list, so the result holds just what this one frame took from the script.
std::vector<InputEvent> Frame(ScriptedInput& script) {
  std::vector<InputEvent> events;
  script.TakeFrame(events);
  return events;
}

TEST(ScriptedInput, OnePointerStateOrBackPressPerFrame) {
  ScriptedInput script;
  script.Tap({10, 20});
  script.Push(InputEvent::Resize({1080, 1920}));
  script.Down({1, 1});
  script.Move({2, 2});
  script.Back();
  script.Back();
  script.Up({3, 3});
  // Tap queues two events, a down and an up, and the other six calls queue one each.
  EXPECT_EQ(script.Pending(), 8u);

  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::PointerDown({10, 20})});
  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::PointerUp({10, 20})});
  // Window events ride along with the next pointer state.
  EXPECT_EQ(Frame(script), (std::vector<InputEvent>{InputEvent::Resize({1080, 1920}), InputEvent::PointerDown({1, 1})}));
  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::PointerMove({2, 2})});
  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::Back()});
  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::Back()});
  EXPECT_EQ(Frame(script), std::vector<InputEvent>{InputEvent::PointerUp({3, 3})});
  EXPECT_TRUE(script.Empty());
  // Taking a frame from a finished script is allowed and yields no events.
  EXPECT_TRUE(Frame(script).empty());
}

// Driving InputState frame by frame, as the headless driver does.
TEST(ScriptedInput, DrivesInputStateLikeAFinger) {
  ScriptedInput script;
  InputState input;
  script.Down({100, 100});
  // Moves to x 110, 120 and 130, so the release at 130 happens where the drag ended.
  for (int i = 1; i <= 3; ++i) script.Move({100.0f + 10 * i, 100});
  script.Up({130, 100});
  int presses = 0, releases = 0, heldFrames = 0;
  std::vector<InputEvent> events;
  while (!script.Empty()) {
    events.clear();
    script.TakeFrame(events);
    input.BeginFrame();
    input.Apply(events);
    presses += input.PointerDown();
    releases += input.PointerUp();
    heldFrames += input.PointerHeld();
  }
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  // Held in the frame of the press and in the three move frames, but no longer in the frame of the
  // release.
  EXPECT_EQ(heldFrames, 4);
  EXPECT_EQ(input.PointerPosition(), (Vec2{130, 100}));
}

}  // namespace
}  // namespace inkleap
