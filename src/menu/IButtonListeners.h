#pragma once
// The two button notifications of the level grid: a button hears its own tap, and tells the
// grid that one of its levels was chosen.

namespace inkleap {

class LevelButton;

// A button that answers its own tap.
class IButtonSelectListenner {
 public:
  virtual ~IButtonSelectListenner() = default;
  // The button was tapped.
  virtual void Select() = 0;
};

// Hears that a level button accepted a tap.
class IOnButtonSelected {
 public:
  virtual ~IOnButtonSelected() = default;
  // `obj` was tapped and its level may be entered.
  virtual void OnSelected(LevelButton& obj) = 0;
};

}  // namespace inkleap
