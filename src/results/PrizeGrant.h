#pragma once
// Granting a prize straight to the stocks, as the reward presenter does when it shows one: coins
// and hints to CoinManager, skips to the hint manager (one skip whatever the amount, as the
// presenter grants it); the progress store directly when those are missing.

#include "results/PrizeType.h"

namespace inkleap {

void GrantPrize(PrizeType type, int amount);

}  // namespace inkleap
