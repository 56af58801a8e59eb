#pragma once
// Input the headless driver and tests script: queued pointer and back-key events, handed out one
// pointer state (or one back press) per frame, the way a finger would produce them.

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace inkleap {

class ScriptedInput {
 public:
  // Queues any event; pointer positions are screen pixels.
  void Push(const InputEvent& event) { queue_.push_back(event); }
  // Queues the pointer going down, moving or going up at `pixels`.
  void Down(Vec2 pixels) { Push(InputEvent::PointerDown(pixels)); }
  void Move(Vec2 pixels) { Push(InputEvent::PointerMove(pixels)); }
  void Up(Vec2 pixels) { Push(InputEvent::PointerUp(pixels)); }
  // Queues a tap: down in one frame, up in the next.
  void Tap(Vec2 pixels);
  // Queues one press of the back key.
  void Back() { Push(InputEvent::Back()); }
  // A press of `key` (a letter, a digit or one of `keys`) with modifiers `mods`, one per frame like
  // the back key.
  void Key(char key, uint8_t mods = 0) { Push(InputEvent::Key(key, mods)); }
  // The modifiers held from the next frame on.
  void Hold(uint8_t mods) { Push(InputEvent::Modifiers(mods)); }
  // Types `utf8`, all in one frame; a Backspace press.
  void Type(std::string_view utf8);
  void Erase() { Push(InputEvent::Erase()); }
  // A turn of the mouse wheel by `notches` (positive: up), and a navigation key, one per frame.
  void Wheel(float notches) { Push(InputEvent::Wheel(notches)); }
  void Navigation(NavKey key) { Push(InputEvent::Navigation(key)); }

  // Moves the next frame's events to `out`: the queued window events (focus, resize ...) up to and
  // including the next pointer event or back press, at most one of those per frame.
  void TakeFrame(std::vector<InputEvent>& out);

  // Nothing left to deliver.
  bool Empty() const { return queue_.empty(); }
  // Events still queued.
  size_t Pending() const { return queue_.size(); }
  // Drops everything queued.
  void Clear() { queue_.clear(); }

 private:
  std::deque<InputEvent> queue_;
};

}  // namespace inkleap
