/*
 * Drives InputState by hand through whole frames and checks what a reader of the pointer, keys,
 * text, focus and window size gets back. A frame opens with BeginFrame, which drops what lasts one
 * frame; Apply then feeds in events, singly or as a list, and the queries are read last. State
 * that outlives a frame, such as a held pointer, modifiers or lost focus, is checked by opening
 * further frames on the same object. The pointer sequences are a table run by one parameterised
 * test, and the other tests each walk through one scenario.
 */
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inkleap {
namespace {

// What the pointer reads as after one frame.
struct PointerFrame {
  std::vector<InputEvent> events;
  // `down` and `up` tell whether a press or release happened during the frame, while `held` is the
  // state after its last event. A click within one frame therefore has `down` and `up` true but
  // `held` false.
  bool down, held, up;
};

struct SequenceCase {
  std::string name;
  std::vector<PointerFrame> frames;
};

class PointerSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PointerSequences, DownHeldUpOverFrames) {
  // One InputState serves all the frames of a case, so each row's expectations also depend on the
  // rows before it.
  InputState input;
  int frame = 0;
  for (const PointerFrame& f : GetParam().frames) {
    input.BeginFrame();
    input.Apply(f.events);
    EXPECT_EQ(input.PointerDown(), f.down) << "frame " << frame;
    EXPECT_EQ(input.PointerHeld(), f.held) << "frame " << frame;
    EXPECT_EQ(input.PointerUp(), f.up) << "frame " << frame;
    ++frame;
  }
}

const Vec2 P{100, 200};

// Each row is one frame: its events, then the expected down, held and up. In PressDragRelease the
// empty third frame still expects held, because a press lasts until something ends it. The case
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerSequences,
    ::testing::Values(
        SequenceCase{"PressDragRelease",
                     {{{InputEvent::PointerDown(P)}, true, true, false},
                      {{InputEvent::PointerMove(P)}, false, true, false},
                      {{}, false, true, false},
                      {{InputEvent::PointerUp(P)}, false, false, true},
                      {{}, false, false, false}}},
        // A click inside one frame still reads as a press and a release.
        SequenceCase{"ClickWithinOneFrame", {{{InputEvent::PointerDown(P), InputEvent::PointerUp(P)}, true, false, true},
                                             {{}, false, false, false}}},
        // A second down while held (two devices) is not a new press; a stray up is not a release.
        SequenceCase{"RepeatsIgnored",
                     {{{InputEvent::PointerUp(P)}, false, false, false},
                      {{InputEvent::PointerDown(P)}, true, true, false},
                      {{InputEvent::PointerDown(P)}, false, true, false}}},
        // Losing focus ends a press whose release may never come.
        SequenceCase{"FocusLossReleases",
                     {{{InputEvent::PointerDown(P)}, true, true, false},
                      {{InputEvent::FocusLost()}, false, false, true},
                      {{InputEvent::FocusGained()}, false, false, false}}}),
    [](const auto& info) { return info.param.name; });

// Every press, move and release of a frame is kept in order, so what draws sees each place the
// pointer was at; repeats that change nothing are not presses or releases.
TEST(InputState, StepsOfAFrameInOrder) {
  InputState input;
  input.BeginFrame();
  const Vec2 a{10, 20}, b{30, 40}, c{50, 60};
  input.Apply(std::vector<InputEvent>{InputEvent::PointerMove(a), InputEvent::PointerDown(a), InputEvent::PointerMove(b),
                                      InputEvent::PointerDown(b), InputEvent::PointerUp(c), InputEvent::PointerUp(c)});
  // Six events give five steps. The repeated down at b is kept as a step that is held but not
  // pressed, whereas the second up at c adds no step.
  const struct {
    Vec2 position;
    bool held, pressed, released;
  } expected[] = {{a, false, false, false}, {a, true, true, false}, {b, true, false, false},
                  {b, true, false, false},  {c, false, false, true}};
  const std::span<const PointerStep> steps = input.PointerSteps();
  // The loop indexes `expected` by the number of steps, so a different size has to stop the test
  // here.
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].position, expected[i].position);
    EXPECT_EQ(steps[i].held, expected[i].held);
    EXPECT_EQ(steps[i].pressed, expected[i].pressed);
    EXPECT_EQ(steps[i].released, expected[i].released);
  }
  input.BeginFrame();
  EXPECT_TRUE(input.PointerSteps().empty());
  input.Apply(InputEvent::PointerDown(a));
  // Focus loss adds a step of its own after the press, so code that walks the steps sees the
  // release without a PointerUp.
  input.Apply(InputEvent::FocusLost());
  ASSERT_EQ(input.PointerSteps().size(), 2u);
  EXPECT_TRUE(input.PointerSteps()[1].released) << "a press that focus loss ends is released";
}

TEST(InputState, PositionsInPixelsAndVirtualScreen) {
  InputState input({1080, 1920});
  input.BeginFrame();
  // On a 1080 by 1920 screen virtual coordinates are half the pixels: (540, 480) becomes (270,
  // 240), and VirtualToScreen doubles them back.
  input.Apply(InputEvent::PointerDown({540, 480}));
  EXPECT_EQ(input.PointerPosition(), (Vec2{540, 480}));
  EXPECT_EQ(input.PointerVirtualPosition(), (Vec2{270, 240}));
  EXPECT_EQ(input.VirtualToScreen({270, 240}), (Vec2{540, 480}));
  input.Apply(InputEvent::PointerMove({1080, 1920}));
  EXPECT_EQ(input.PointerVirtualPosition(), (Vec2{540, 960}));
  // A resize keeps the pointer's pixel position and changes only the scale. At 540 by 960 the
  // scale is 1, so pixel (1080, 1920) now reads the same in virtual units, and the aspect is 540 /
  // 960 = 0.5625.
  input.Apply(InputEvent::Resize({540, 960}));
  EXPECT_TRUE(input.Resized());
  EXPECT_EQ(input.PointerVirtualPosition(), (Vec2{1080, 1920}));
  EXPECT_NEAR(input.Aspect(), 0.5625f, 1e-6f);
}

// Typed text and key presses last one frame; the held modifiers stay until they change.
TEST(InputState, TextShortcutsAndHeldModifiers) {
  InputState input;
  input.BeginFrame();
  input.Apply(std::vector<InputEvent>{InputEvent::Modifiers(MOD_SHIFT), InputEvent::Typed(U'1'), InputEvent::Typed(U'\u00e9'),
                                      InputEvent::Key('z', MOD_CTRL)});
  EXPECT_EQ(input.TypedText(), "1\xC3\xA9");
  EXPECT_TRUE(input.KeyPressed('z', MOD_CTRL));
  // Modifiers given to KeyPressed must match exactly, so Ctrl alone does not satisfy Ctrl+Shift.
  // Without that argument the key matches even though Ctrl was held.
  EXPECT_FALSE(input.KeyPressed('z', MOD_CTRL | MOD_SHIFT));
  EXPECT_TRUE(input.KeyPressed('z'));
  EXPECT_EQ(input.HeldModifiers(), MOD_CTRL) << "a key press tells what is held with it";
  input.BeginFrame();
  input.Apply(InputEvent::Modifiers(MOD_SHIFT));
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_FALSE(input.KeyPressed('z'));
  // No event follows this BeginFrame, so the Shift read next can only have been carried over from
  // the frame before.
  input.BeginFrame();
  EXPECT_EQ(input.HeldModifiers(), MOD_SHIFT);
}

TEST(InputState, OneFrameFlagsLastOneFrame) {
  InputState input;
  input.BeginFrame();
  input.Apply(std::vector<InputEvent>{InputEvent::Back(), InputEvent::ToggleFullscreen(), InputEvent::FocusLost(),
                                      InputEvent::Quit(), InputEvent::Key('v')});
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.KeyPressed('v'));
  EXPECT_FALSE(input.KeyPressed('c'));
  EXPECT_TRUE(input.FullscreenToggled());
  EXPECT_TRUE(input.FocusChanged());
  EXPECT_FALSE(input.Focused());
  EXPECT_TRUE(input.QuitRequested());
  input.BeginFrame();
  EXPECT_FALSE(input.BackPressed());
  EXPECT_FALSE(input.KeyPressed('v'));
  EXPECT_FALSE(input.FullscreenToggled());
  EXPECT_FALSE(input.FocusChanged());
  EXPECT_FALSE(input.Focused());
  EXPECT_TRUE(input.QuitRequested()) << "a quit request stays";
  // FocusChanged reports a transition, not an event: losing focus twice in a row counts once.
  input.Apply(InputEvent::FocusLost());
  EXPECT_FALSE(input.FocusChanged()) << "already unfocused";
}

}  // namespace
}  // namespace inkleap
