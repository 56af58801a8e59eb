/*
 * Converts a player's progress record to one line of JSON and back. LIST_FIELDS drives the level
 * lists in both directions, so writer and reader use the same keys and order. Reading first parses
 * the text under size and depth limits, then passes the root object through one FieldReader. That
 * reader stops looking at fields after its first fault, which lets FromJson check for an error
 * once at the end. A caller therefore gets either a fully checked record or an error, not a
 * half-filled record.
 */
#include "progress/SaveData.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace inkleap {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A record of every level of every mode is about 60 KB and 3 deep.
constexpr size_t MAX_RECORD_BYTES = 1024 * 1024;
// The three levels are the root object, a level list and an entry in it; the rest is headroom.
constexpr int MAX_RECORD_DEPTH = 8;

// The four level lists with their record keys, in record order.
struct ListField {
  // The member pointer lets ToJson and FromJson walk the lists in a loop. A list left out of the
  // table below is neither written nor read.
  const char* key;
  std::vector<LevelSaveData> UserSaveData::*list;
};
constexpr ListField LIST_FIELDS[] = {
    {"levelDatas_Normal", &UserSaveData::levelDatas_Normal},
    {"levelDatas_Hardest", &UserSaveData::levelDatas_Hardest},
    {"levelDatas_Daily", &UserSaveData::levelDatas_Daily},
    {"levelDatas_Halloween", &UserSaveData::levelDatas_Halloween},
};

// FieldReader::Levels requires all six of these keys, so renaming or dropping one here makes every
// record with a level entry unreadable.
OrderedJson LevelToJson(const LevelSaveData& entry) {
  OrderedJson out = OrderedJson::object();
  out["level"] = entry.level;
  out["mode"] = entry.mode;
  out["totalStar"] = entry.totalStar;
  out["hint"] = entry.hint;
  out["didReceiveFreeHint"] = entry.didReceiveFreeHint;
  out["multipleHint"] = entry.multipleHint;
  return out;
}

// Reads typed fields of one JSON object, keeping the first fault with its path.
class FieldReader {
 public:
  // The object is held by reference and must outlive the reader. An empty path marks the root,
  // whose field names then appear in errors without a leading dot.
  FieldReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

  // A 32-bit integer; `required` false leaves `out` alone when the field is absent.
  void Int(const char* key, int& out, bool required) {
    // Null means either that the field is absent or that an earlier fault is already recorded; in
    // both cases `out` keeps its value.
    const Json* value = Find(key, required);
    if (!value) return;
    if (!value->is_number_integer()) return Fail(key, "is not an integer");
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. For example, 3000000000 takes the unsigned branch and is refused
    // for exceeding 2147483647, while -5 takes the signed branch and passes.
    const bool fits = value->is_number_unsigned()
                          ? value->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                          : value->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) return Fail(key, "does not fit a 32-bit integer");
    out = static_cast<int>(value->get<int64_t>());
  }

  // A JSON boolean (true or false, not a number).
  void Bool(const char* key, bool& out, bool required) {
    // Unlike a level list, a flag that is present but null is a fault; only an absent flag keeps
    // its default.
    const Json* value = Find(key, required);
    if (!value) return;
    if (!value->is_boolean()) return Fail(key, "is not a boolean");
    out = value->get<bool>();
  }

  // A JSON string.
  void Text(const char* key, std::string& out, bool required) {
    const Json* value = Find(key, required);
    if (!value) return;
    if (!value->is_string()) return Fail(key, "is not a text");
    out = value->get<std::string>();
  }

  // An array of level entries; absent or null reads as empty.
  void Levels(const char* key, std::vector<LevelSaveData>& out) {
    const Json* value = Find(key, false);
    if (!value || value->is_null()) return;
    if (!value->is_array()) return Fail(key, "is not an array");
    // Entries read before a fault stay in `out`, which does no harm because FromJson then returns
    // the error instead of the record.
    for (size_t i = 0; i < value->size() && error_.empty(); ++i) {
      const std::string entryPath = Path(key) + "[" + std::to_string(i) + "]";
      const Json& item = (*value)[i];
      if (!item.is_object()) {
        error_ = entryPath + " is not an object";
        return;
      }
      LevelSaveData entry;
      // Each entry gets its own reader, whose path already holds the list key and index. Its error
      // can be copied up unchanged, for example "levelDatas_Normal[2].mode is missing".
      FieldReader fields(item, entryPath);
      fields.Int("level", entry.level, true);
      fields.Int("mode", entry.mode, true);
      fields.Int("totalStar", entry.totalStar, true);
      fields.Bool("hint", entry.hint, true);
      fields.Bool("didReceiveFreeHint", entry.didReceiveFreeHint, true);
      fields.Int("multipleHint", entry.multipleHint, true);
      if (!fields.error_.empty()) {
        error_ = fields.error_;
        return;
      }
      out.push_back(entry);
    }
  }

  // An optional 32-bit integer.
  void OptionalInt(const char* key, std::optional<int>& out) {
    // Looking the field up first keeps an absent value apart from a stored 0: absent leaves the
    // optional unset, while 0 sets it.
    if (!Find(key, false)) return;
    int value = 0;
    Int(key, value, false);
    if (error_.empty()) out = value;
  }

  // An optional array of 32-bit integers.
  void OptionalInts(const char* key, std::optional<std::vector<int>>& out) {
    const Json* value = Find(key, false);
    if (!value) return;
    if (!value->is_array()) return Fail(key, "is not an array");
    std::vector<int> items;
    for (size_t i = 0; i < value->size() && error_.empty(); ++i) {
      // Wrapping the element in a one-field object lets Int do the type and range checks. The
      // error is then rebuilt from the item's path, so it reads "pens[1] is not a 32-bit integer"
      // without the helper name "item".
      const Json wrapped = Json{{"item", (*value)[i]}};
      FieldReader item(wrapped, Path(key) + "[" + std::to_string(i) + "]");
      int number = 0;
      item.Int("item", number, true);
      if (!item.error_.empty()) error_ = item.path_ + " is not a 32-bit integer";
      items.push_back(number);
    }
    // After a bad element the list holds a placeholder 0, so it is handed over only when no fault
    // was found. An empty array still sets the optional, to an empty list.
    if (error_.empty()) out = std::move(items);
  }

  // An optional object of 32-bit integers.
  void OptionalIntMap(const char* key, std::optional<std::map<std::string, int>>& out) {
    // An empty object sets the optional to an empty map, which is different from an absent field.
    const Json* value = Find(key, false);
    if (!value) return;
    if (!value->is_object()) return Fail(key, "is not an object");
    std::map<std::string, int> items;
    FieldReader fields(*value, Path(key));
    // The loop does not stop at a fault, but Find makes the later Int calls do nothing, so the
    // first fault is the one reported. The collected map is dropped in that case.
    for (const auto& [name, item] : value->items()) {
      int number = 0;
      fields.Int(name.c_str(), number, true);
      items[name] = number;
    }
    if (!fields.error_.empty()) {
      error_ = fields.error_;
      return;
    }
    out = std::move(items);
  }

  const std::string& ErrorText() const { return error_; }

 private:
  // Every typed read passes through here, and this is what keeps the first fault: once an error is
  // recorded nothing is found any more, so no later field can overwrite it. The returned pointer
  // refers into the JSON object and is not a copy.
  const Json* Find(const char* key, bool required) {
    if (!error_.empty()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end()) {
      if (required) error_ = Path(key) + " is missing";
      return nullptr;
    }
    return &*found;
  }
  // Returns void so that a reader can report and leave in one statement.
  void Fail(const char* key, const char* what) { error_ = Path(key) + " " + what; }
  std::string Path(const char* key) const { return path_.empty() ? std::string(key) : path_ + "." + key; }

  const Json& object_;
  std::string path_;
  std::string error_;
};

}  // namespace

// The keys are written in the order of the assignments, because ordered_json keeps insertion
// order; moving a line changes the text produced.
std::string UserSaveData::ToJson() const {
  OrderedJson out = OrderedJson::object();
  out["id"] = id;
  out["userName"] = userName;
  for (const ListField& field : LIST_FIELDS) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    OrderedJson list = OrderedJson::array();
    for (const LevelSaveData& entry : this->*field.list) list.push_back(LevelToJson(entry));
    out[field.key] = std::move(list);
  }
  out["isUsingAds"] = isUsingAds;
  out["shareGame"] = shareGame;
  out["inviteGame"] = inviteGame;
  out["likeFanpage"] = likeFanpage;
  out["totalHint"] = totalHint;
  out["totalSkip"] = totalSkip;
  out["hardestModePhase"] = hardestModePhase;
  out["nextLevelTime"] = nextLevelTime;
  // An unset optional is left out altogether, so that a reader can tell "not recorded" from a zero
  // or an empty list.
  if (totalCoin) out["totalCoin"] = *totalCoin;
  if (pens) out["pens"] = *pens;
  if (effects) out["effects"] = *effects;
  if (currentPen) out["currentPen"] = *currentPen;
  if (currentEffect) out["currentEffect"] = *currentEffect;
  if (settings) out["settings"] = *settings;
  // Replacement keeps a display name with broken UTF-8 from making the whole save fail.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Works in three stages: parse within the limits, require an object at the root, then read field
// by field. Value ranges are not checked here, so a caller may receive a negative count or an
// unknown mode number.
Result<UserSaveData> UserSaveData::FromJson(std::string_view text) {
  Result<Json> parsed = ParseJson<Json>(text, {.maxBytes = MAX_RECORD_BYTES, .maxDepth = MAX_RECORD_DEPTH});
  if (!parsed) return Error{"cloud record is not JSON: " + parsed.ErrorMessage()};
  const Json& root = *parsed;
  if (!root.is_object()) return Error{"cloud record is not a JSON object"};

  // Starts from the member defaults, which is what an absent optional field ends up with.
  UserSaveData data;
  FieldReader fields(root, "");
  fields.Text("id", data.id, false);
  fields.Text("userName", data.userName, false);
  for (const ListField& field : LIST_FIELDS) fields.Levels(field.key, data.*field.list);
  fields.Bool("isUsingAds", data.isUsingAds, false);
  fields.Bool("shareGame", data.shareGame, false);
  fields.Bool("inviteGame", data.inviteGame, false);
  fields.Bool("likeFanpage", data.likeFanpage, false);
  fields.Int("totalHint", data.totalHint, true);
  fields.Int("totalSkip", data.totalSkip, true);
  fields.Int("hardestModePhase", data.hardestModePhase, true);
  fields.Text("nextLevelTime", data.nextLevelTime, true);
  fields.OptionalInt("totalCoin", data.totalCoin);
  fields.OptionalInts("pens", data.pens);
  fields.OptionalInts("effects", data.effects);
  fields.OptionalInt("currentPen", data.currentPen);
  fields.OptionalInt("currentEffect", data.currentEffect);
  fields.OptionalIntMap("settings", data.settings);
  // The only check for all the reads above; without it a record with a bad field would be returned
  // partly filled.
  if (!fields.ErrorText().empty()) return Error{"cloud record field " + fields.ErrorText()};
  return data;
}

}  // namespace inkleap
