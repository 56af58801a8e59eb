/*
 * Queues scripted events and deals them out frame by frame, in the order they were pushed.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/input/InputState.h"

namespace inkleap {

void ScriptedInput::Tap(Vec2 pixels) {
  Down(pixels);
  Up(pixels);
}

void ScriptedInput::Type(std::string_view utf8) {
  for (char32_t c : DecodeUtf8(utf8)) Push(InputEvent::Typed(c));
}

void ScriptedInput::TakeFrame(std::vector<InputEvent>& out) {
  while (!queue_.empty()) {
    const InputEvent event = queue_.front();
    queue_.pop_front();
    out.push_back(event);
    // These types end the frame; others, such as typed characters, let the loop go on until the
    // queue is empty.
    if (event.IsPointer() || event.type == InputEventType::Back || event.type == InputEventType::Key ||
        event.type == InputEventType::Wheel || event.type == InputEventType::NavKey) {
      return;
    }
  }
}

}  // namespace inkleap
