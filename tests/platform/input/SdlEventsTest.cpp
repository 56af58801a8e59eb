#include <cstdio>
#include "platform/input/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace inkleap {
namespace {

// SDL's event queue works without a display, so the translation is tested with pushed events.
class SdlEvents : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    // Leave the pump with no device owning the pointer for the next test.
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The poll has to run before the subsystem shuts down, since only reading the focus loss makes
    // the translator let go of the pointer.
    Poll();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // SDL_PushEvent copies the event into the queue, so passing the address of a parameter is fine.
  // It returns 1 on success, 0 if a filter dropped the event and a negative value on error.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static std::vector<InputEvent> Poll() {
    std::vector<InputEvent> events;
    PollSdlEvents(events);
    return events;
  }

  // SDL_Event is a union, so this fills the button member and suits only button events. A which of
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
  static SDL_Event Mouse(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The position stays zero, so tests that use this compare event types and not coordinates.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    return e;
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
  }
  static SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }
};

TEST_F(SdlEvents, LeftMouseIsThePointer) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 12, 34));
  // Built by hand because motion events keep their coordinates in a different union member from
  // the one Mouse fills.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 15;
  motion.motion.y = 36;
  Push(motion);
  Push(Mouse(SDL_MOUSEBUTTONUP, 0, 16, 37));
  EXPECT_EQ(Poll(), (std::vector<InputEvent>{InputEvent::PointerDown({12, 34}), InputEvent::PointerMove({15, 36}),
                                             InputEvent::PointerUp({16, 37})}));
}

// Finger 7 takes the pointer first and keeps it until it lifts. The two mouse copies of the touch
// and both events of finger 8 are dropped, so seven pushed events come out as three.
TEST_F(SdlEvents, TouchCountsOnceAndOnlyTheFirstFinger) {
  Push(Finger(SDL_FINGERDOWN, 7));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 5, 5));  // SDL's copy of the touch
  Push(Finger(SDL_FINGERDOWN, 8));                            // a second finger
  Push(Finger(SDL_FINGERUP, 8));
  Push(Finger(SDL_FINGERMOTION, 7));
  Push(Finger(SDL_FINGERUP, 7));
  Push(Mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 5, 5));
  const std::vector<InputEvent> events = Poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, InputEventType::PointerDown);
  EXPECT_EQ(events[1].type, InputEventType::PointerMove);
  EXPECT_EQ(events[2].type, InputEventType::PointerUp);
}

TEST_F(SdlEvents, KeysAndWindowEvents) {
  Push(Key(SDLK_ESCAPE));
  Push(Key(SDLK_AC_BACK));
  Push(Key(SDLK_F11));
  Push(Key(SDLK_a));
  Push(Key(SDLK_1));
  Push(Key(SDLK_F1));  // a key the game has no use for: nothing
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_EQ(Poll(), (std::vector<InputEvent>{InputEvent::Back(), InputEvent::Back(), InputEvent::ToggleFullscreen(),
                                             InputEvent::Key('a'), InputEvent::Key('1'), InputEvent::FocusLost(), InputEvent::FocusGained(),
                                             InputEvent::Quit()}));
}

// Shortcuts carry the modifiers held with them; modifier keys alone say what is held; typed text
// arrives as characters (the layout's, so Shift+a types "A").
TEST_F(SdlEvents, ModifiersAndText) {
  SDL_Event undo = Key(SDLK_z);
  undo.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
  Push(undo);
  Push(Key(SDLK_LSHIFT));
  SDL_Event release{};
  release.type = SDL_KEYUP;
  release.key.keysym.sym = SDLK_LSHIFT;
  release.key.keysym.mod = KMOD_LSHIFT;
  Push(release);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "A\xC3\xA9");
  Push(typed);
  SDL_Event held = Key(SDLK_SPACE);
  held.key.repeat = 1;  // a held space does not repeat
  Push(held);
  EXPECT_EQ(Poll(), (std::vector<InputEvent>{InputEvent::Key('z', MOD_CTRL | MOD_SHIFT), InputEvent::Modifiers(MOD_SHIFT),
                                             InputEvent::Modifiers(0), InputEvent::Typed(U'A'),
                                             InputEvent::Typed(U'\u00e9')}));
}

// A press cut short by focus loss must not leave the mouse owning the pointer.
TEST_F(SdlEvents, FocusLossFreesThePointer) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 1, 1));
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Finger(SDL_FINGERDOWN, 3));
  const std::vector<InputEvent> events = Poll();
  ASSERT_EQ(events.size(), 3u);
  // The mouse button never went up, so the finger can press only because the focus loss took the
  // pointer from the mouse.
  EXPECT_EQ(events[2].type, InputEventType::PointerDown);
}

}  // namespace
}  // namespace inkleap
