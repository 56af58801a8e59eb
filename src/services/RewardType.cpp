/*
 * Maps each reward type to its fixed text, which MasterControl shows and the advertising
 * controller uses as placement name.
 */
#include "services/RewardType.h"

namespace inkleap {

std::optional<std::string_view> RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::Hint: return "Hint";
    case RewardType::Skip: return "Skip";
    case RewardType::Star: return "Star";
    case RewardType::FreeHint: return "FreeHint";
    case RewardType::NotUsing: return "NotUsing";
    case RewardType::Spin: return "Spin";
    case RewardType::X2Coin: return "X2Coin";
    case RewardType::MoreSpin: return "MoreSpin";
    case RewardType::CoinInShop: return "CoinInShop";
  }
  // Reached by a value cast from outside the enumeration, such as 9.
  return std::nullopt;
}

}  // namespace inkleap
