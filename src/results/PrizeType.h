#pragma once
// The kinds of prize the reward presenter shows and grants, by their stored value.

#include <cstdint>

namespace inkleap {

enum class PrizeType : int32_t {
  Hint = 0,
  Skip = 1,
  Coin = 2,
  Spin = 3,
};

}  // namespace inkleap
