#pragma once
// One coin counter of the user interface: a label with the coin count and a coin icon that pulses
// for a few frames each time the count shown changes, so the player notices.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class Text;
class Transform;

// A coin counter; CoinManager keeps every one of them up to date.
class CoinPanel : public Component {
 public:
  // Angle where the pulse starts, radians; each frame adds PULSE_STEP while below PULSE_END.
  static constexpr float PULSE_START = 0.78539816f;
  static constexpr float PULSE_STEP = 0.31415927f;
  static constexpr float PULSE_END = 2.35619449f;
  // Added to sin(angle) to give the icon's scale during the pulse.
  static constexpr float PULSE_BASE = 0.34f;

  // The counter's label.
  Handle<Text> coinText;
  // The coin icon that pulses.
  Transform* coinTransform = nullptr;

  // Shows `amount` (the coin count as decimal text), then pulses the icon when the counter is visible.
  void UpdateCoin(const std::string& amount);
  // Pulses the coin icon: about 1.23, 1.33, 1.33, 1.23 and 1.05 times its size over five frames,
  // then back to 1 on the sixth. A pulse still running is cut short so two never fight.
  void CoinEffect();

 private:
  Routine Pulse();

  RoutineId pulse_ = 0;
};

}  // namespace inkleap
