#pragma once
// The spin wheel's prizes, one per segment in slot order, read from assets/retention/wheel.json:
//   {"prizes": [{"type": "Coin", "amount": 20, "color": "#FFC83D"}, ...]}
// Exactly WHEEL_SEGMENTS entries; types Hint, Skip or Coin (a Spin would grant nothing); amounts
// 1 to 1000. A file that breaks a rule is refused with the entry and the rule named.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "retention/Prize.h"

namespace inkleap {

inline constexpr int WHEEL_SEGMENTS = 8;

// The prizes in `text` (the file's contents).
Result<std::vector<Prize>> ParseWheelPrizes(std::string_view text);
// The prizes of the file `file`.
Result<std::vector<Prize>> LoadWheelPrizes(const std::filesystem::path& file);
// The shipped file.
std::filesystem::path DefaultWheelFile();

}  // namespace inkleap
