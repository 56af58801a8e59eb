#pragma once
// What a rewarded video is for, by its stored value. The hub grants by it when the video was
// watched to its end.

#include <cstdint>
#include <optional>
#include <string_view>

namespace inkleap {

enum class RewardType : int32_t {
  Hint = 0,        // the current level's hint, paid for by the video
  Skip = 1,        // the current level skipped
  Star = 2,        // grants nothing
  FreeHint = 3,    // the result panel's free hint
  NotUsing = 4,    // no video pending
  Spin = 5,        // grants nothing
  X2Coin = 6,      // the result panel's multiplied coins
  MoreSpin = 7,    // one more spin of the wheel
  CoinInShop = 8,  // the shop's free coins
};

// The enumeration name ("Hint" .. "CoinInShop"): the placement the ad network is told; nothing
// outside the enumeration.
std::optional<std::string_view> RewardTypeName(RewardType type);

}  // namespace inkleap
