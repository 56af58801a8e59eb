#include "shop/CoinPanel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {
// Slack for the angle's float sum landing a hair under the end of the pulse.
constexpr float ANGLE_SLACK = 1e-4f;
}  // namespace

void CoinPanel::UpdateCoin(const std::string& amount) {
  if (coinText) coinText->SetText(amount);
  if (GetGameObject().ActiveInHierarchy()) CoinEffect();
}

void CoinPanel::CoinEffect() {
  if (!coinTransform) return;
  if (pulse_ != 0) StopRoutine(pulse_);
  pulse_ = StartRoutine(Pulse());
}

Routine CoinPanel::Pulse() {
  float angle = PULSE_START;
  while (angle < PULSE_END - ANGLE_SLACK) {
    angle += PULSE_STEP;
    const float scale = std::sin(angle) + PULSE_BASE;
    coinTransform->SetLocalScale({scale, scale});
    co_await NextFrame();
  }
  coinTransform->SetLocalScale({1.0f, 1.0f});
  pulse_ = 0;
}

}  // namespace inkleap
