#pragma once
// What a door button tells the objects it lists when it is pressed.

namespace inkleap {

// A listener of a door button.
class IOnButtonActivated {
 public:
  virtual ~IOnButtonActivated() = default;
  // The button listing this object was pressed.
  virtual void Active() = 0;
};

}  // namespace inkleap
