/*
 * Adds a won prize to the player's stock of hints, skips or coins, going through the responsible
 * manager when it exists and otherwise reading, raising and writing the total in PrefInfo.
 */
#include "results/PrizeGrant.h"

#include "hints/HintManager.h"
#include "progress/PrefInfo.h"
#include "shop/CoinManager.h"

namespace inkleap {

void GrantPrize(PrizeType type, int amount) {
  // Without a manager, the store takes it; not while the scene is torn down.
  if (!CoinManager::Instance && !HintManager::Instance && !PrefInfo::IsBound()) return;
  switch (type) {
    case PrizeType::Hint:
      if (CoinManager::Instance) {
        CoinManager::Instance->SetHint(amount);
      } else {
        // The setter takes a total, so the current count is read first and the prize added to it.
        PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + amount);
      }
      return;
    case PrizeType::Skip:
      if (HintManager::Instance) {
        HintManager::Instance->GetMoreSkip(1);
      } else {
        PrefInfo::SetTotalSkip(PrefInfo::GetTotalSkip() + 1);
      }
      return;
    case PrizeType::Coin:
      if (CoinManager::Instance) {
        CoinManager::Instance->SetCoin(amount);
      } else {
        PrefInfo::SetCoin(PrefInfo::GetCoin() + amount);
      }
      return;
    // A spin changes no stock here.
    case PrizeType::Spin: return;
  }
}

}  // namespace inkleap
