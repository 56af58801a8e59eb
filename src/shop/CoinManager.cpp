/*
 * Keeps the coin and hint counts in memory, and passes each change to the counters and then to
 * PrefInfo. SetCoin and SetHint take a difference, UpdateCoin and UpdateHint a total.
 */
#include "shop/CoinManager.h"

#include <string>

#include "platform/core/Math.h"

#include "progress/PrefInfo.h"
#include "shop/CoinPanel.h"
#include "shop/HintCounter.h"

namespace inkleap {

void CoinManager::Awake() {
  if (!Instance) Instance = this;
  currentCoin = PrefInfo::GetCoin();
  currentHint = PrefInfo::GetTotalHint();
  UpdateText();
}

void CoinManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// With 120 coins, -50 gives 70. The sum saturates instead of wrapping and is then clamped;
// UpdateCoin itself stores what it is given.
void CoinManager::SetCoin(int amount) { UpdateCoin(PrefInfo::ClampCount(SaturatingAdd(currentCoin, amount))); }

void CoinManager::UpdateCoin(int coin) {
  currentCoin = coin;
  UpdateText();
  PrefInfo::SetCoin(currentCoin);
}

void CoinManager::SetHint(int amount) { UpdateHint(PrefInfo::ClampCount(SaturatingAdd(currentHint, amount))); }

void CoinManager::UpdateHint(int hint) {
  currentHint = hint;
  UpdateText();
  PrefInfo::SetTotalHint(currentHint);
}

void CoinManager::UpdateText() {
  const std::string coin = std::to_string(currentCoin);
  const std::string hint = std::to_string(currentHint);
  for (const Handle<CoinPanel>& panel : coinPanels) {
    if (panel) panel->UpdateCoin(coin);  // a counter that is gone is skipped
  }
  for (HintCounter* panel : hintPanels) {
    // These are raw pointers, so a counter must leave the list before it is destroyed.
    if (panel) panel->UpdateHint(hint);
  }
}

}  // namespace inkleap
