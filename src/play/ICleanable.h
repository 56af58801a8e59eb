#pragma once
// Something that can go back to how it was before it was set up: level maps, the level-play
// controller, stars, the collector, menus and most panels.

namespace inkleap {

// Returns an object to its state before set-up.
class ICleanable {
 public:
  virtual ~ICleanable() = default;
  // Back to the state before set-up.
  virtual void Clean() = 0;
};

}  // namespace inkleap
