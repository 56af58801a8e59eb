#pragma once
// The coin and hint counts of the running app. The counts are read from the progress store when
// the manager is created, every change is written straight back, and every coin and hint counter
// on screen is refreshed with the new count. Counts are never clamped: callers refuse a purchase
// the player cannot afford.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class CoinPanel;
class HintCounter;

// The app's one coin and hint keeper; see the top of this file.
class CoinManager : public Component {
 public:
  // The app's manager (the first one created); null before it exists and after it is destroyed.
  inline static CoinManager* Instance = nullptr;
  // The coin count shown until the stored count is loaded.
  static constexpr int UNLOADED_COIN = 1000;

  // Coins in hand.
  int currentCoin = UNLOADED_COIN;
  // Hints in stock.
  int currentHint = 0;
  // Every coin counter of the user interface.
  std::vector<Handle<CoinPanel>> coinPanels;
  // Every hint counter of the user interface.
  std::vector<HintCounter*> hintPanels;

  // Coins in hand.
  int GetCoin() const { return currentCoin; }
  // Adds `amount` coins (negative spends), stores the count and refreshes every counter.
  void SetCoin(int amount);
  // Sets the coin count, refreshes every counter and stores it.
  void UpdateCoin(int coin);
  // Hints in stock.
  int GetHint() const { return currentHint; }
  // Adds `amount` hints (negative uses them), stores the count and refreshes every counter.
  void SetHint(int amount);
  // Sets the hint count, refreshes every counter and stores it.
  void UpdateHint(int hint);
  // Shows the current counts on every coin and hint counter.
  void UpdateText();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
