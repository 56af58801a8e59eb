/*
 * Hangs lambdas on the hub's hooks, each capturing a handle instead of a reference, so that a hook
 * fired after the panel or box is gone finds it empty instead of touching a dead object.
 */
#include "results/ResultRewards.h"

#include <string>

#include "platform/core/Handle.h"
#include "results/ResultPanel.h"
#include "results/RewardEffect.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "ui/MessagePanel.h"

namespace inkleap {

void ConnectResultRewards(MasterControl& hub, ResultPanel& panel, MessagePanel& message) {
  const Handle<ResultPanel> result(&panel);
  const Handle<MessagePanel> box(&message);
  hub.onX2Coin = [result](int coins) {
    if (RewardEffect* effect = RewardEffect::Instance) {
      effect->SetUp(coins, PrizeType::Coin, ResultPanel::COIN_FROM, false, false);
    } else if (CoinManager::Instance) {
      CoinManager::Instance->SetCoin(coins);
    }
    // Runs as soon as the flight is requested, while its coins are still to land.
    if (result) result->UpdateRewarded();
  };
  hub.onFreeHint = [result] {
    if (result) result->OnWatchAd();
  };
  hub.onConnectionMissing = [box](std::string_view header, std::string_view body, std::string_view footer) {
    if (!box) return;
    box->SetUp(header, body, footer);
    box->Active();
  };
}

}  // namespace inkleap
