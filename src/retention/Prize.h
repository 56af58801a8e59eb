#pragma once
// One segment of the spin wheel: what it grants, and the colour it is painted.

#include "platform/core/Math.h"
#include "results/PrizeType.h"

namespace inkleap {

struct Prize {
  int amount = 0;
  PrizeType type = PrizeType::Coin;
  Color color = Color::White();

  friend bool operator==(const Prize&, const Prize&) = default;
};

}  // namespace inkleap
