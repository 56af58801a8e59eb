#pragma once
// A control that runs its click handlers when tapped: the pointer went down on it and came up over
// it, without turning into a drag. A non-interactable button ignores taps (and still blocks them).

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace inkleap {

class Button : public Selectable {
 public:
  // Adds a handler; handlers run in the order added.
  void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
  // Removes every handler.
  void ClearOnClick() { onClick_.clear(); }
  // Number of handlers.
  size_t OnClickCount() const { return onClick_.size(); }
  // Runs the handlers as a tap would; nothing when the button is not interactable.
  void Click();

 protected:
  void OnTap() override { Click(); }

 private:
  std::vector<std::function<void()>> onClick_;
};

}  // namespace inkleap
