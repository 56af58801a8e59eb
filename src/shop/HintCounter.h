#pragma once
// What CoinManager needs of a hint counter: a way to show a new hint count. The play screen's hint
// counter implements it, so the coin part does not depend on the play screen.

#include <string>

namespace inkleap {

// A counter on screen that shows the number of hints in stock.
class HintCounter {
 public:
  virtual ~HintCounter() = default;
  // Shows `amount` (the count as decimal text), pulsing as the counter sees fit.
  virtual void UpdateHint(const std::string& amount) = 0;
};

}  // namespace inkleap
