/*
 * Holds an on/off value and keeps the checkmark and listeners in step with it; both setters go
 * through the silent one, which refreshes the graphic.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace inkleap {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Runs over a copy, so a handler that adds another cannot invalidate the loop.
  const std::vector<std::function<void(bool)>> handlers = onValueChanged_;
  for (const auto& handler : handlers) handler(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

Graphic* Toggle::Checkmark() const { return checkmark_.Get(); }

void Toggle::ShowCheckmark() {
  if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace inkleap
