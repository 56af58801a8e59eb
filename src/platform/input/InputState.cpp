/*
 * Folds input events into flags and values that the game can query during a frame. BeginFrame has
 * to run before the frame's events are applied, because it wipes the one-frame flags that Apply
 * sets. A press and its release within one frame leave both down_ and up_ set while held_ is
 * false.
 */
#include "platform/input/InputState.h"

namespace inkleap {

// Pointer position, held state, focus, screen size and the quit request carry over from frame to
// frame.
void InputState::BeginFrame() {
  down_ = false;
  up_ = false;
  back_ = false;
  keys_ = 0;
  focusChanged_ = false;
  fullscreenToggled_ = false;
  resized_ = false;
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      position_ = event.position;
      // A second down while held only moves the pointer and reports no new press.
      if (!held_) {
        held_ = true;
        down_ = true;
      }
      break;
    case InputEventType::PointerMove:
      position_ = event.position;
      break;
    case InputEventType::PointerUp:
      position_ = event.position;
      // After FocusLost has ended a press, a late release finds held_ false and isn't reported
      // twice.
      if (held_) {
        held_ = false;
        up_ = true;
      }
      break;
    case InputEventType::Back:
      back_ = true;
      break;
    case InputEventType::Key:
      // One bit per letter, 'c' being bit 2; the range check keeps the shift within 0 to 25.
      if (event.key >= 'a' && event.key <= 'z') keys_ |= 1u << static_cast<unsigned>(event.key - 'a');
      break;
    case InputEventType::FocusLost:
      // The release of a pointer held while the app goes away may never arrive: end the press now,
      // so a stroke in progress finishes instead of sticking to the finger.
      if (held_) {
        held_ = false;
        up_ = true;
      }
      // Once set it stays set for the frame, so losing and regaining focus in one frame still
      // counts as a change.
      focusChanged_ = focusChanged_ || focused_;
      focused_ = false;
      break;
    case InputEventType::FocusGained:
      focusChanged_ = focusChanged_ || !focused_;
      focused_ = true;
      break;
    case InputEventType::Resize:
      screen_ = event.size;
      resized_ = true;
      break;
    case InputEventType::Quit:
      quit_ = true;
      break;
    case InputEventType::ToggleFullscreen:
      fullscreenToggled_ = true;
      break;
  }
}

void InputState::Apply(std::span<const InputEvent> events) {
  for (const InputEvent& event : events) Apply(event);
}

Vec2 InputState::ScreenToVirtual(Vec2 pixels) const {
  // Without a usable screen size the division has no meaning, so the pixels pass through
  // unchanged.
  if (screen_.x <= 0.0f || screen_.y <= 0.0f) return pixels;
  return {pixels.x * VIRTUAL_WIDTH / screen_.x, pixels.y * VIRTUAL_HEIGHT / screen_.y};
}

Vec2 InputState::VirtualToScreen(Vec2 point) const {
  return {point.x * screen_.x / VIRTUAL_WIDTH, point.y * screen_.y / VIRTUAL_HEIGHT};
}

bool InputState::KeyPressed(char letter) const {
  if (letter < 'a' || letter > 'z') return false;
  return (keys_ & (1u << static_cast<unsigned>(letter - 'a'))) != 0;
}

}  // namespace inkleap
