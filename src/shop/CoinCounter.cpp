/*
 * Builds a coin counter whose parts are all sized from its height, and redirects reward flights to
 * its icon. Take pushes the icon as a target on RewardEffect and remembers it; Give pops that same
 * icon, so each Take needs its own Give.
 */
#include "shop/CoinCounter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "results/RewardEffect.h"
#include "shop/CoinManager.h"
#include "shop/CoinPanel.h"

namespace inkleap {

CoinPanel& AddCoinCounter(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                          const HudPalette& palette) {
  GameObject& counter = AddRect(parent, std::move(name), anchor, pivot, position, size);
  AddRounded(AddFill(counter, "Pill"), palette.medalGold.WithAlpha(0.25f), size.y * 0.5f);
  // For a 160 by 50 counter the icon is 40 wide and centred at x 25, the label starts at 50 and is
  // 102 wide, ending 8 short of the right edge.
  GameObject& icon = AddRect(counter, "Coin", {0, 0.5f}, {0.5f, 0.5f}, {size.y * 0.5f, 0}, {size.y - 10, size.y - 10});
  AddIcon(icon, "coin", Color::White());
  LabelStyle style;
  style.size = size.y * 0.52f;
  style.color = palette.textDark;
  style.face = FontFace::Heading;
  style.bold = true;
  Text& count = AddPlacedLabel(counter, "CoinCount", "0", style, {0, 0.5f}, {0, 0.5f}, {size.y, 0},
                               {size.x - size.y - 8, size.y - 10});
  CoinPanel& coins = counter.AddComponent<CoinPanel>();
  coins.coinText = &count;
  coins.coinTransform = &icon.GetTransform();
  if (CoinManager* manager = CoinManager::Instance) {
    manager->coinPanels.emplace_back(&coins);
    // Written straight to the label, so the first count appears without a pulse.
    count.SetText(std::to_string(manager->GetCoin()));
  }
  return coins;
}

void FlightTarget::Take(CoinPanel& counter) {
  RewardEffect* effect = RewardEffect::Instance;
  RectTransform* icon = counter.coinTransform ? counter.coinTransform->Owner().GetComponent<RectTransform>() : nullptr;
  if (!effect || !icon) return;
  effect->PushTarget(*icon);
  counter_ = icon;
}

void FlightTarget::Give() {
  RectTransform* icon = counter_.Get();
  // Forgotten at once, so a second Give pops nothing.
  counter_.Reset();
  if (RewardEffect* effect = RewardEffect::Instance; effect && icon) effect->PopTarget(*icon);
}

}  // namespace inkleap
