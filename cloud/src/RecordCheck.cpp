/*
 * Checks a parsed JSON record field by field and returns the first problem as a sentence for the
 * client, or nullopt when nothing is wrong. Tables of field names drive most checks, so a field of
 * a known kind is added by extending its table and array size. Nothing is changed or filled in,
 * and unlisted fields pass without a look.
 */
#include "RecordCheck.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace inkleap::cloud {
namespace {

using nlohmann::json;

// Ties a list's name in the record to the mode number that each of its entries must carry.
struct ListField {
  std::string_view name;
  int mode;
};
constexpr std::array<ListField, 4> LISTS = {{{"levelDatas_Normal", 0}, {"levelDatas_Hardest", 1},
                                              {"levelDatas_Daily", 2}, {"levelDatas_Halloween", 3}}};
// These may be absent, but a null is refused, because it is not a boolean.
constexpr std::array<std::string_view, 4> FLAGS = {"isUsingAds", "shareGame", "inviteGame", "likeFanpage"};
constexpr std::array<std::string_view, 3> REQUIRED_INTS = {"totalHint", "totalSkip", "hardestModePhase"};
constexpr std::array<std::string_view, 3> OPTIONAL_INTS = {"totalCoin", "currentPen", "currentEffect"};
constexpr std::array<std::string_view, 2> OPTIONAL_INT_LISTS = {"pens", "effects"};
// A record holds at most this many entries in one list (the catalogue has 420 normal levels).
constexpr size_t MAX_LIST_ENTRIES = 10000;

// Unsigned values are compared as unsigned first: 18446744073709551615 read as int64_t would turn
// into -1 and pass. A number written as 3.0 is refused, since the parser keeps it as floating
// point.
bool IsInt32(const json& value) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  const int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Checks one list entry; the index in the message counts from 0.
std::optional<std::string> CheckEntry(const json& entry, const ListField& list, size_t index) {
  const std::string where = Quoted(list.name) + " entry " + std::to_string(index);
  if (!entry.is_object()) return where + " must be an object";
  for (std::string_view field : {"level", "mode", "totalStar", "multipleHint"}) {
    const auto it = entry.find(field);
    if (it == entry.end() || !IsInt32(*it)) return where + ": " + Quoted(field) + " must be a 32-bit integer";
  }
  for (std::string_view field : {"hint", "didReceiveFreeHint"}) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_boolean()) return where + ": " + Quoted(field) + " must be true or false";
  }
  // Runs after the loop above has shown that mode exists and is an integer. A first daily entry
  // with mode 1 gives: "levelDatas_Daily" entry 0: "mode" must be 2.
  if (entry["mode"].get<int64_t>() != list.mode) return where + ": \"mode\" must be " + std::to_string(list.mode);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRecord(const json& record, const std::string& profileId) {
  if (!record.is_object()) return "the record must be a JSON object";
  // The id may be left out, but one that is present must match the profile the caller has already
  // settled.
  if (const auto id = record.find("id"); id != record.end()) {
    if (!id->is_string()) return "\"id\" must be a string";
    if (id->get<std::string>() != profileId) return "\"id\" names another profile";
  }
  if (const auto name = record.find("userName"); name != record.end() && !name->is_string()) {
    return "\"userName\" must be a string";
  }
  for (const ListField& list : LISTS) {
    const auto it = record.find(list.name);
    // A list may be missing or null; both count as having no entries. The optional fields further
    // down do not accept null.
    if (it == record.end() || it->is_null()) continue;
    if (!it->is_array()) return Quoted(list.name) + " must be an array";
    // The size is tested before the walk, which bounds the work one list can cause.
    if (it->size() > MAX_LIST_ENTRIES) return Quoted(list.name) + " has too many entries";
    for (size_t i = 0; i < it->size(); ++i) {
      if (std::optional<std::string> why = CheckEntry((*it)[i], list, i)) return why;
    }
  }
  for (std::string_view flag : FLAGS) {
    const auto it = record.find(flag);
    if (it != record.end() && !it->is_boolean()) return Quoted(flag) + " must be true or false";
  }
  for (std::string_view field : REQUIRED_INTS) {
    const auto it = record.find(field);
    if (it == record.end() || !IsInt32(*it)) return Quoted(field) + " must be a 32-bit integer";
  }
  const auto time = record.find("nextLevelTime");
  // Only the type is checked; the text is not parsed as a time.
  if (time == record.end() || !time->is_string()) return "\"nextLevelTime\" must be a string";
  for (std::string_view field : OPTIONAL_INTS) {
    const auto it = record.find(field);
    if (it != record.end() && !IsInt32(*it)) return Quoted(field) + " must be a 32-bit integer";
  }
  for (std::string_view field : OPTIONAL_INT_LISTS) {
    const auto it = record.find(field);
    if (it == record.end()) continue;
    if (!it->is_array() || it->size() > MAX_LIST_ENTRIES) return Quoted(field) + " must be an array of integers";
    for (const json& value : *it) {
      if (!IsInt32(value)) return Quoted(field) + " must be an array of integers";
    }
  }
  if (const auto settings = record.find("settings"); settings != record.end()) {
    if (!settings->is_object()) return "\"settings\" must be an object";
    // Iterating a JSON object this way visits its values, so the setting names are not restricted.
    for (const json& value : *settings) {
      if (!IsInt32(value)) return "every value of \"settings\" must be a 32-bit integer";
    }
  }
  return std::nullopt;
}

}  // namespace inkleap::cloud
