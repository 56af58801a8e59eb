#pragma once
// The pieces analytics event names are built from. Event names are a contract with the people
// who read the reports, so every piece is written exactly as the reports expect it.

#include <optional>
#include <string>
#include <string_view>

#include "progress/GameTypes.h"
#include "services/CustomEvent.h"

namespace inkleap {

// The mode's title in event names ("NORMAL", "HARDEST", "DAILY", "HALLOWEEN", "OCEAN");
// nothing for christmas, easter and values outside the enumeration.
std::optional<std::string_view> ModeTitle(GameMode mode);
// The mode's enumeration name ("normal" .. "easter"); nothing outside the enumeration.
std::optional<std::string_view> ModeName(GameMode mode);
// The enumeration name of a custom event ("Share" .. "NativeAds"); nothing outside it.
std::optional<std::string_view> CustomEventName(CustomEvent event);

// A level number padded to three digits: "00" before it below 10, "0" below 100 (7 -> "007").
std::string PaddedLevel(int level);
// A shop item id with a leading "0" below 10 (3 -> "03", 12 -> "12").
std::string PaddedItemId(int id);

}  // namespace inkleap
