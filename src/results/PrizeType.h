#pragma once
// The kinds of prize the reward presenter shows and grants, by their stored value.

#include <cstdint>

#include "platform/core/Math.h"

namespace inkleap {

enum class PrizeType : int32_t {
  Hint = 0,
  Skip = 1,
  Coin = 2,
  Spin = 3,
};

// The tint of a prize's icon: the coin and the wheel are drawn in their own colours; the hint and
// the skip are white glyphs, inked in the buttons' blue so they read on a white card.
constexpr Color PrizeIconTint(PrizeType type) {
  return type == PrizeType::Hint || type == PrizeType::Skip ? Color::FromRgb(0x4D8DF7) : Color::White();
}

}  // namespace inkleap
