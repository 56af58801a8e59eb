#pragma once
// Reading the stored statistics texts ("Last_Player_Passed_Data", "Last_Unlocked_Levels_Data"):
// short JSON arrays, read through the limited JSON reader so a damaged text is one error line.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// The elements of a flat JSON array as texts (a number or other value as its JSON text); an error
// for anything that is not an array, or is longer or deeper than a statistics text can be.
Result<std::vector<std::string>> ParseStatisticsText(std::string_view text);

}  // namespace inkleap
