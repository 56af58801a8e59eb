/*
 * Maps enumeration values to fixed texts by table position and pads numbers with zeros for event
 * names. Reordering a table or an enumeration alone would change the reported names without a
 * compile error. Lookup checks the range, so a value beyond a table gives nothing.
 */
#include "services/AnalyticsNames.h"

#include <array>

namespace inkleap {

namespace {
// Titles of the modes with stored progress, by GameMode value (the app root's chapter names).
constexpr std::array<std::string_view, 5> MODE_TITLES = {"NORMAL", "HARDEST", "DAILY", "HALLOWEEN", "OCEAN"};
constexpr std::array<std::string_view, GAME_MODE_COUNT> MODE_NAMES = {
    "normal", "hardest", "challenge", "halloween", "ocean", "christmas", "easter"};
constexpr std::array<std::string_view, 7> CUSTOM_EVENT_NAMES = {
    "Share", "ToFanPage", "AppInvite", "ShareSuccess", "InviteSuccess", "LikedFanPage", "NativeAds"};

template <size_t N>
std::optional<std::string_view> Lookup(const std::array<std::string_view, N>& table, int index) {
  // N is the table's own size: index 5 finds "christmas" in MODE_NAMES but nothing in the
  // five-entry MODE_TITLES.
  if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
  return table[static_cast<size_t>(index)];
}
}  // namespace

std::optional<std::string_view> ModeTitle(GameMode mode) { return Lookup(MODE_TITLES, ModeValue(mode)); }

std::optional<std::string_view> ModeName(GameMode mode) { return Lookup(MODE_NAMES, ModeValue(mode)); }

std::optional<std::string_view> CustomEventName(CustomEvent event) {
  return Lookup(CUSTOM_EVENT_NAMES, static_cast<int>(event));
}

std::string PaddedLevel(int level) {
  const std::string digits = std::to_string(level);
  // Padding only fills up: 42 becomes "042", while 1000 stays "1000".
  if (level < 10) return "00" + digits;
  if (level < 100) return "0" + digits;
  return digits;
}

std::string PaddedItemId(int id) {
  const std::string digits = std::to_string(id);
  return id < 10 ? "0" + digits : digits;
}

}  // namespace inkleap
