#pragma once
// A hint counter: the stock as a number beside the hint icon. The coin and hint keeper tells it
// every change; while it is on screen the icon pulses.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "shop/HintCounter.h"

namespace inkleap {

class GameObject;
class Text;

// See the top of this file.
class HintRewardPanel : public Component, public HintCounter {
 public:
  // The pulse: the scale is sin(angle) + PULSE_BASE, the angle going from PULSE_START to
  // PULSE_END by PULSE_STEP a frame.
  static constexpr float PULSE_START = 0.7853982f;  // pi / 4
  static constexpr float PULSE_END = 2.3561945f;    // 3 pi / 4
  static constexpr float PULSE_STEP = 0.31415927f;  // pi / 10
  static constexpr float PULSE_BASE = 0.34f;

  // The count's text, and the part that pulses.
  Handle<Text> hintText;
  Handle<GameObject> hintTransform;

  // Shows `amount`; pulses when the counter is on screen.
  void UpdateHint(const std::string& amount) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine Pulse();
  RoutineId pulse_ = 0;
};

// A counter "HintCounter" under `parent` at `position` (anchored at the parent's centre),
// showing the stored stock.
HintRewardPanel& CreateHintRewardPanel(GameObject& parent, Vec2 position);

}  // namespace inkleap
