#pragma once
// The frame's view of input: the primary pointer's state and position and the back key, updated
// from InputEvents once per frame. Positions are given in screen pixels and in the virtual screen,
// the 540 x 960 space that scripts and the UI's reference layout use (each axis scaled to fit).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"

namespace inkleap {

// Appends code point `c` to `text` as UTF-8; removes the last UTF-8 character of `text`.
void AppendUtf8(std::string& text, char32_t c);
void EraseLastUtf8(std::string& text);
// The code points of `utf8`; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

// One place the pointer was at during a frame, in the order the events came: a press, a move or
// a release. A mouse reports many of these between two frames; what draws walks them all, so a
// stroke keeps its shape whatever the frame rate.
struct PointerStep {
  Vec2 position;       // screen pixels
  bool held = false;      // the pointer was down here: a press, or a move while down
  bool pressed = false;   // it went down here
  bool released = false;  // it was released here
};

class InputState {
 public:
  // Size of the virtual screen.
  static constexpr float VIRTUAL_WIDTH = 540.0f;
  static constexpr float VIRTUAL_HEIGHT = 960.0f;

  // Input for a screen of `screenPixels` (the render target's size).
  explicit InputState(Vec2 screenPixels = {VIRTUAL_WIDTH, VIRTUAL_HEIGHT}) : screen_(screenPixels) {}

  // Starts a frame: forgets what happened only during the previous one (presses, releases, back).
  void BeginFrame();
  // Applies one event of this frame.
  void Apply(const InputEvent& event);
  // Applies this frame's events in order.
  void Apply(std::span<const InputEvent> events);

  // The pointer went down during this frame.
  bool PointerDown() const { return down_; }
  // The pointer is down now.
  bool PointerHeld() const { return held_; }
  // The pointer was released during this frame.
  bool PointerUp() const { return up_; }
  // Every press, move and release of this frame, in order (empty when the pointer stayed put).
  std::span<const PointerStep> PointerSteps() const { return steps_; }
  // Last known pointer position, screen pixels.
  Vec2 PointerPosition() const { return position_; }
  // Last known pointer position in the virtual screen.
  Vec2 PointerVirtualPosition() const { return ScreenToVirtual(position_); }
  // The back key was pressed during this frame.
  bool BackPressed() const { return back_; }
  // One key press of a frame: the key (InputEvent::key) and the modifiers held with it.
  struct KeyPress {
    char key = 0;
    uint8_t mods = 0;
  };
  // The key `key` (a letter 'a'..'z', a digit or one of `keys`) went down during this frame, with
  // any modifiers.
  bool KeyPressed(char key) const;
  // The same, with exactly the modifiers `mods` (MOD_* bits) held.
  bool KeyPressed(char key, uint8_t mods) const;
  // Every key press of this frame, in order.
  std::span<const KeyPress> KeysPressed() const { return keys_; }
  // The modifier keys held now (MOD_* bits).
  uint8_t HeldModifiers() const { return mods_; }
  // Text typed during this frame (UTF-8), and how many Backspace presses came after it; a text
  // field that has the keyboard reads these.
  const std::string& TypedText() const { return typed_; }
  int Erases() const { return erases_; }
  // Wheel notches turned during this frame, positive away from the player (scrolling up).
  float WheelDelta() const { return wheel_; }
  // The navigation key went down during this frame.
  bool NavKeyPressed(NavKey key) const { return (navKeys_ & (1u << static_cast<unsigned>(key))) != 0; }

  // The app has focus (it is not minimised or in the background).
  bool Focused() const { return focused_; }
  // Focus was lost or regained during this frame.
  bool FocusChanged() const { return focusChanged_; }
  // The window was asked to close (stays true).
  bool QuitRequested() const { return quit_; }
  // F11 was pressed during this frame.
  bool FullscreenToggled() const { return fullscreenToggled_; }
  // The screen was resized during this frame.
  bool Resized() const { return resized_; }

  // Screen size in pixels, as last set or resized.
  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  // Screen aspect ratio, width / height (what the camera and canvas fit to).
  float Aspect() const { return screen_.y > 0.0f ? screen_.x / screen_.y : 1.0f; }
  // Maps between screen pixels and the virtual screen.
  Vec2 ScreenToVirtual(Vec2 pixels) const;
  Vec2 VirtualToScreen(Vec2 point) const;

 private:
  Vec2 screen_;
  Vec2 position_;
  std::vector<PointerStep> steps_;
  bool held_ = false;
  bool down_ = false;
  bool up_ = false;
  bool back_ = false;
  std::vector<KeyPress> keys_;
  uint8_t mods_ = 0;
  std::string typed_;
  int erases_ = 0;
  float wheel_ = 0.0f;
  uint32_t navKeys_ = 0;
  bool focused_ = true;
  bool focusChanged_ = false;
  bool quit_ = false;
  bool fullscreenToggled_ = false;
  bool resized_ = false;
};

}  // namespace inkleap
