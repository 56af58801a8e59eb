/*
 * Folds a frame's events into state that the game then polls. BeginFrame must run before the
 * frame's Apply calls, because it drops the one-frame facts while held pointer, position,
 * modifiers, focus, screen size and quit carry over. The UTF-8 helpers keep typed text whole by
 * character, so a Backspace never leaves half of one behind.
 */
#include "platform/input/InputState.h"

#include <cstdint>

namespace inkleap {

// The lead byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC. Values from 0x110000 up append nothing.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    size_t extra = 0;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
      extra = 3;
      c = lead & 0x07;
    } else if (lead >= 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if (lead >= 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if (lead >= 0x80) {
      // The marker is tested first below, so i + extra is never computed with it and cannot wrap
      // round.
      extra = SIZE_MAX;  // a continuation byte with no lead
    }
    // The last continuation byte must lie inside the text, so a sequence cut off at the end counts
    // as malformed.
    bool good = extra != SIZE_MAX && i + extra < utf8.size();
    for (size_t k = 1; good && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      good = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (good) {
      out += c;
      i += extra + 1;
    } else {
      out += U'\uFFFD';
      // Skips only the bad byte, so what follows is still read: C3 41 gives U+FFFD and then 'A'.
      ++i;
    }
  }
  return out;
}

void EraseLastUtf8(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes are popped until the byte that starts the character has gone too; E2 82
    // AC takes three pops. Empty text stays empty.
    if ((byte & 0xC0) != 0x80) return;
  }
}

void InputState::BeginFrame() {
  steps_.clear();
  down_ = false;
  up_ = false;
  back_ = false;
  keys_.clear();
  typed_.clear();
  erases_ = 0;
  wheel_ = 0.0f;
  navKeys_ = 0;
  focusChanged_ = false;
  fullscreenToggled_ = false;
  resized_ = false;
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      position_ = event.position;
      // A second press while held adds a step but does not count as a new press.
      if (!held_) {
        held_ = true;
        down_ = true;
        steps_.push_back({position_, true, true, false});
      } else {
        steps_.push_back({position_, true, false, false});
      }
      break;
    case InputEventType::PointerMove:
      position_ = event.position;
      steps_.push_back({position_, held_, false, false});
      break;
    case InputEventType::PointerUp:
      position_ = event.position;
      // A release with no press in progress only moves the position, so one arriving after focus
      // loss has ended the press is not reported twice.
      if (held_) {
        held_ = false;
        up_ = true;
        steps_.push_back({position_, false, false, true});
      }
      break;
    case InputEventType::Back:
      back_ = true;
      break;
    case InputEventType::Key:
      // A key of 0 records no press, yet its modifiers still apply.
      if (event.key != 0) keys_.push_back({event.key, event.mods});
      mods_ = event.mods;
      break;
    case InputEventType::Modifiers:
      mods_ = event.mods;
      break;
    case InputEventType::Text:
      AppendUtf8(typed_, event.codepoint);
      break;
    case InputEventType::Erase:
      // A Backspace right after typed text of this frame takes that back first.
      if (!typed_.empty()) {
        EraseLastUtf8(typed_);
      } else {
        // Counts only erases aimed at text from before this frame's typing: "ab" followed by three
        // erases leaves typed_ empty and erases_ at 1.
        ++erases_;
      }
      break;
    case InputEventType::Wheel:
      wheel_ += event.size.y;
      break;
    case InputEventType::NavKey:
      // One bit per key value, so PageUp (1) sets bit 1; values must stay below 32 to fit.
      navKeys_ |= 1u << static_cast<unsigned>(event.key);
      break;
    case InputEventType::FocusLost:
      // The release of a pointer held while the app goes away may never arrive: end the press now,
      // so a stroke in progress finishes instead of sticking to the finger.
      if (held_) {
        held_ = false;
        up_ = true;
        steps_.push_back({position_, false, false, true});
      }
      // Reads focused_ before it is overwritten, so a repeated loss is no change, while a loss and
      // regain within one frame still reports one.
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
  // With no usable screen size the pixels pass through unchanged, avoiding a division by zero. On
  // a 1080 x 1920 screen, (270, 960) maps to (135, 480).
  if (screen_.x <= 0.0f || screen_.y <= 0.0f) return pixels;
  return {pixels.x * VIRTUAL_WIDTH / screen_.x, pixels.y * VIRTUAL_HEIGHT / screen_.y};
}

Vec2 InputState::VirtualToScreen(Vec2 point) const {
  return {point.x * screen_.x / VIRTUAL_WIDTH, point.y * screen_.y / VIRTUAL_HEIGHT};
}

bool InputState::KeyPressed(char key) const {
  for (const KeyPress& press : keys_) {
    if (press.key == key) return true;
  }
  return false;
}

bool InputState::KeyPressed(char key, uint8_t mods) const {
  for (const KeyPress& press : keys_) {
    // Modifiers must match exactly: Ctrl+Shift does not satisfy a query for MOD_CTRL alone.
    if (press.key == key && press.mods == mods) return true;
  }
  return false;
}

}  // namespace inkleap
