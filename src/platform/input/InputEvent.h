#pragma once
// What the player and the window tell the game, as plain values: the SDL event pump, the scripted
// input of the headless driver and tests all produce these, and InputState consumes them.

#include <cstdint>

#include "platform/core/Math.h"

namespace inkleap {

enum class InputEventType {
  PointerDown,       // the primary pointer (left mouse button or first finger) went down at `position`
  PointerMove,       // it moved to `position`
  PointerUp,         // it was released at `position`
  Back,              // the back key: Escape, or the platform's back button
  FocusGained,       // the app came back to the foreground
  FocusLost,         // the app lost focus or was minimised
  Resize,            // the drawable area is now `size` pixels
  Quit,              // the window was closed
  ToggleFullscreen,  // F11
  Key,               // a key went down: `key` is a lower-case letter, a digit or one of `keys`; `mods` held
  Text,              // one character was typed: `codepoint`
  Erase,             // Backspace: the character before the text cursor goes
  Wheel,             // the mouse wheel turned: `size.y` notches, positive away from the player (up)
  NavKey,            // a navigation key went down: `key` is a NavKey value
  Modifiers,         // the held modifier keys changed: `mods`
};

// The navigation keys a scrolling list answers.
enum class NavKey : char { PageUp = 1, PageDown = 2, Home = 3, End = 4 };

// Keys that are not letters or digits, as values of InputEvent::key.
namespace keys {
inline constexpr char SPACE = ' ';
inline constexpr char ENTER = '\r';
inline constexpr char TAB = '\t';
inline constexpr char BACKSPACE = '\b';
inline constexpr char DELETE = 0x7f;
inline constexpr char LEFT = 0x11;
inline constexpr char RIGHT = 0x12;
inline constexpr char UP = 0x13;
inline constexpr char DOWN = 0x14;
}  // namespace keys

// Modifier keys, as bits of InputEvent::mods.
inline constexpr uint8_t MOD_SHIFT = 1;
inline constexpr uint8_t MOD_CTRL = 2;
inline constexpr uint8_t MOD_ALT = 4;

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vec2 position;  // pointer events: screen pixels, origin top-left
  Vec2 size;      // Resize: pixels
  char key = 0;            // Key: 'a'..'z', '0'..'9' or one of `keys`
  char32_t codepoint = 0;  // Text: a Unicode code point
  uint8_t mods = 0;        // Key and Modifiers: MOD_* bits held

  static constexpr InputEvent PointerDown(Vec2 at) { return {InputEventType::PointerDown, at, {}}; }
  static constexpr InputEvent PointerMove(Vec2 at) { return {InputEventType::PointerMove, at, {}}; }
  static constexpr InputEvent PointerUp(Vec2 at) { return {InputEventType::PointerUp, at, {}}; }
  static constexpr InputEvent Back() { return {InputEventType::Back, {}, {}}; }
  static constexpr InputEvent FocusGained() { return {InputEventType::FocusGained, {}, {}}; }
  static constexpr InputEvent FocusLost() { return {InputEventType::FocusLost, {}, {}}; }
  static constexpr InputEvent Resize(Vec2 pixels) { return {InputEventType::Resize, {}, pixels}; }
  static constexpr InputEvent Quit() { return {InputEventType::Quit, {}, {}}; }
  static constexpr InputEvent ToggleFullscreen() { return {InputEventType::ToggleFullscreen, {}, {}}; }
  static constexpr InputEvent Key(char key, uint8_t mods = 0) { return {InputEventType::Key, {}, {}, key, 0, mods}; }
  static constexpr InputEvent Typed(char32_t c) { return {InputEventType::Text, {}, {}, 0, c}; }
  static constexpr InputEvent Erase() { return {InputEventType::Erase, {}, {}}; }
  static constexpr InputEvent Wheel(float notches) { return {InputEventType::Wheel, {}, {0, notches}}; }
  static constexpr InputEvent Navigation(NavKey navKey) {
    return {InputEventType::NavKey, {}, {}, static_cast<char>(navKey)};
  }
  static constexpr InputEvent Modifiers(uint8_t mods) { return {InputEventType::Modifiers, {}, {}, 0, 0, mods}; }

  constexpr bool IsPointer() const {
    return type == InputEventType::PointerDown || type == InputEventType::PointerMove || type == InputEventType::PointerUp;
  }
  constexpr bool operator==(const InputEvent&) const = default;
};

}  // namespace inkleap
