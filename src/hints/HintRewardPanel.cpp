/*
 * Shows the hint stock as a number and briefly swells the icon when it is updated. Counters add
 * themselves to the coin manager's list on waking and leave it when destroyed; an owner such as
 * HintPanel may also call UpdateHint directly. The pulse runs as a routine over several frames,
 * with pulse_ holding its id, or 0 when none runs.
 */
#include "hints/HintRewardPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "progress/PrefInfo.h"
#include "shop/CoinManager.h"

namespace inkleap {

namespace {

// Slack for the angle's float sum landing a hair under the end of the pulse.
constexpr float ANGLE_SLACK = 1e-4f;
constexpr Vec2 COUNTER_SIZE{150, 52};
constexpr float ICON_SIZE = 44.0f;

}  // namespace

void HintRewardPanel::Awake() {
  if (CoinManager::Instance) CoinManager::Instance->hintPanels.push_back(this);
}

void HintRewardPanel::OnDestroy() {
  if (!CoinManager::Instance) return;
  // Left in the list, the entry would point to a destroyed counter. The cast selects the
  // HintCounter base, which is what the list refers to.
  std::erase(CoinManager::Instance->hintPanels, static_cast<HintCounter*>(this));
}

void HintRewardPanel::UpdateHint(const std::string& amount) {
  if (Text* text = hintText.Get()) text->SetText(amount);
  // The number above is set even on a hidden counter; only the animation needs it on screen.
  if (!hintTransform || !GetGameObject().ActiveInHierarchy()) return;
  // Two pulses at once would both write the icon's scale.
  if (pulse_ != 0) StopRoutine(pulse_);
  pulse_ = StartRoutine(Pulse());
}

Routine HintRewardPanel::Pulse() {
  float angle = PULSE_START;
  // The angle advances before use, giving five frames at 63, 81, 99, 117 and 135 degrees: scales
  // of about 1.23, 1.33, 1.33, 1.23 and 1.05. Without the slack a rounded sum could let a sixth
  // step through, at 153 degrees, shrinking the icon to about 0.79.
  while (angle < PULSE_END - ANGLE_SLACK) {
    angle += PULSE_STEP;
    const float scale = std::sin(angle) + PULSE_BASE;
    // Fetched again on each pass, as the icon may be destroyed between frames.
    if (GameObject* part = hintTransform.Get()) part->GetTransform().SetLocalScale({scale, scale});
    co_await NextFrame();
  }
  if (GameObject* part = hintTransform.Get()) part->GetTransform().SetLocalScale({1.0f, 1.0f});
  pulse_ = 0;
}

HintRewardPanel& CreateHintRewardPanel(GameObject& parent, Vec2 position) {
  const HudPalette palette = LoadHudPalette();
  GameObject& counter = AddRect(parent, "HintCounter", {0.5f, 0.5f}, {0.5f, 0.5f}, position, COUNTER_SIZE);
  AddRounded(counter, palette.quiet, COUNTER_SIZE.y * 0.5f);
  GameObject& icon = AddRect(counter, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {COUNTER_SIZE.y * 0.5f, 0},
                             {ICON_SIZE, ICON_SIZE});
  AddIcon(icon, "hint", palette.medalGoldShade);
  LabelStyle style;
  style.size = 28;
  style.color = palette.textDark;
  style.face = FontFace::Heading;
  style.bold = true;
  // Starts with the stored stock, so the number is right before the first UpdateHint. Its width is
  // 150 - 52 - 18 = 80, the room between the icon's square and the right margin.
  Text& text = AddPlacedLabel(counter, "Count", std::to_string(PrefInfo::GetTotalHint()), style, {1, 0.5f},
                              {1, 0.5f}, {-18, 0}, {COUNTER_SIZE.x - COUNTER_SIZE.y - 18, COUNTER_SIZE.y});
  HintRewardPanel& panel = counter.AddComponent<HintRewardPanel>();
  panel.hintText = &text;
  panel.hintTransform = &icon;
  return panel;
}

}  // namespace inkleap
