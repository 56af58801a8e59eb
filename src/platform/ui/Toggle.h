#pragma once
// An on/off control (settings switches): a tap flips it, its checkmark graphic shows while it is
// on, and its handlers hear every change of value.

#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"

namespace inkleap {

class Graphic;

class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  // Changes the value; the handlers run when it changed.
  void SetIsOn(bool on);
  // Changes the value silently (restoring a saved setting).
  void SetIsOnWithoutNotify(bool on);
  // Adds a handler of value changes.
  void AddOnValueChanged(std::function<void(bool)> handler) { onValueChanged_.push_back(std::move(handler)); }
  // The graphic enabled while the toggle is on.
  void SetCheckmark(Graphic* checkmark);
  Graphic* Checkmark() const;

 protected:
  void OnTap() override { SetIsOn(!isOn_); }

 private:
  void ShowCheckmark();

  bool isOn_ = false;
  Handle<Graphic> checkmark_;
  std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace inkleap
