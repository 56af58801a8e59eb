// PrefInfo: building the cloud record from the store, checking one, and restoring it.
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefInfo.h"
#include "progress/PrefKeys_internal.h"

namespace inkleap {

namespace {


// The record's level lists with the mode each one holds, in restore order.
struct ModeList {
  GameMode mode;
  const char* key;
  std::vector<LevelSaveData> UserSaveData::*list;
};
constexpr ModeList MODE_LISTS[] = {
    {GameMode::normal, "levelDatas_Normal", &UserSaveData::levelDatas_Normal},
    {GameMode::hardest, "levelDatas_Hardest", &UserSaveData::levelDatas_Hardest},
    {GameMode::challenge, "levelDatas_Daily", &UserSaveData::levelDatas_Daily},
    {GameMode::halloween, "levelDatas_Halloween", &UserSaveData::levelDatas_Halloween},
};

// The settings a record carries, by their stored keys (Parts of the game that own them keep them).
constexpr std::string_view SETTING_KEYS[] = {"MusicOn", "SoundOn", "KidMode"};
constexpr std::string_view PEN_PREFIX = "Pen";
constexpr std::string_view EFFECT_PREFIX = "Effect";
constexpr std::string_view CURRENT_PEN = "CurrentPen";
constexpr std::string_view CURRENT_EFFECT = "CurrentEffect";
// Set once the shop granted its free pen and effect; restored with the owned ones, or the shop
// would grant them again and put the free ones back in use.
constexpr std::string_view FIRST_PEN_GRANTED = "FirstGame";
constexpr std::string_view FIRST_EFFECT_GRANTED = "FirstGame1";
constexpr std::string_view SOCIAL_FLAGS[] = {prefkeys::SHARE_GAME, prefkeys::INVITE_GAME, prefkeys::LIKE_FAN_PAGE};

// The id of an owned-item key ("Pen7" with prefix "Pen" is 7), or -1.
int ItemId(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return -1;
  int id = 0;
  for (char c : key.substr(prefix.size())) {
    if (c < '0' || c > '9' || id > 100000) return -1;
    id = id * 10 + (c - '0');
  }
  return id;
}

// The ids whose key with `prefix` holds 1, in order.
std::vector<int> OwnedItems(const std::vector<PrefEntry>& entries, std::string_view prefix) {
  std::vector<int> ids;
  for (const PrefEntry& e : entries) {
    const int id = ItemId(e.key, prefix);
    if (id >= 0 && e.type == PrefEntry::Type::Int && e.intValue == 1) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Keys a restore keeps from this machine unless the record carries them: coins, the shop's
// items, the settings and the social flags.
bool IsCarriedKey(std::string_view key) {
  if (key == prefkeys::TOTAL_COIN || key == CURRENT_PEN || key == CURRENT_EFFECT || key == FIRST_PEN_GRANTED ||
      key == FIRST_EFFECT_GRANTED) {
    return true;
  }
  if (ItemId(key, PEN_PREFIX) >= 0 || ItemId(key, EFFECT_PREFIX) >= 0) return true;
  for (std::string_view k : SETTING_KEYS) {
    if (key == k) return true;
  }
  for (std::string_view k : SOCIAL_FLAGS) {
    if (key == k) return true;
  }
  return false;
}

void WriteEntry(PreferenceStore& store, const PrefEntry& e) {
  switch (e.type) {
    case PrefEntry::Type::Int: store.SetInt(e.key, e.intValue); break;
    case PrefEntry::Type::Float: store.SetFloat(e.key, e.floatValue); break;
    case PrefEntry::Type::String: store.SetString(e.key, e.stringValue); break;
  }
}

// Replaces the owned items of `prefix` with `ids` and marks the free one granted.
void WriteOwned(PreferenceStore& store, std::string_view prefix, std::string_view granted, const std::vector<int>& ids) {
  for (const PrefEntry& e : store.Entries()) {
    if (ItemId(e.key, prefix) >= 0) store.DeleteKey(e.key);
  }
  for (int id : ids) store.SetInt(std::string(prefix) + std::to_string(id), 1);
  store.SetInt(granted, 1);
}

// Puts back this machine's carried keys, then what the record carries over them.
void RestoreCarried(PreferenceStore& store, const std::vector<PrefEntry>& local, const UserSaveData& data) {
  for (const PrefEntry& e : local) WriteEntry(store, e);
  if (data.totalCoin) store.SetInt(prefkeys::TOTAL_COIN, *data.totalCoin);
  if (data.pens) WriteOwned(store, PEN_PREFIX, FIRST_PEN_GRANTED, *data.pens);
  if (data.effects) WriteOwned(store, EFFECT_PREFIX, FIRST_EFFECT_GRANTED, *data.effects);
  if (data.currentPen) store.SetInt(CURRENT_PEN, *data.currentPen);
  if (data.currentEffect) store.SetInt(CURRENT_EFFECT, *data.currentEffect);
  if (data.settings) {
    for (std::string_view key : SETTING_KEYS) {
      if (auto found = data.settings->find(std::string(key)); found != data.settings->end()) store.SetInt(key, found->second);
    }
  }
  // A reward once granted on either side stays granted, so a restore never pays an action twice.
  const bool flags[] = {data.shareGame, data.inviteGame, data.likeFanpage};
  for (size_t i = 0; i < std::size(SOCIAL_FLAGS); ++i) {
    if (flags[i]) store.SetInt(SOCIAL_FLAGS[i], 1);
  }
}

Result<void> CheckList(const ModeList& modeList, const std::vector<LevelSaveData>& entries, const Catalogue& catalogue) {
  const int levels = catalogue.GetTotalLevel(modeList.mode);
  std::vector<bool> seen(static_cast<size_t>(levels) + 1, false);
  for (size_t i = 0; i < entries.size(); ++i) {
    const LevelSaveData& entry = entries[i];
    const std::string where = std::string(modeList.key) + "[" + std::to_string(i) + "]";
    if (!IsGameModeValue(entry.mode)) return Error{where + ".mode " + std::to_string(entry.mode) + " is no mode"};
    if (entry.mode != ModeValue(modeList.mode)) {
      return Error{where + ".mode " + std::to_string(entry.mode) + " does not belong in this list"};
    }
    if (entry.level < 1 || entry.level > levels) {
      return Error{where + ".level " + std::to_string(entry.level) + " is outside 1.." + std::to_string(levels)};
    }
    if (seen[entry.level]) return Error{where + ".level " + std::to_string(entry.level) + " is listed twice"};
    seen[entry.level] = true;
    if (entry.totalStar < 0 || entry.totalStar > PrefInfo::MAX_MEDALS) {
      return Error{where + ".totalStar " + std::to_string(entry.totalStar) + " is outside 0..3"};
    }
    if (entry.multipleHint < -1) {
      return Error{where + ".multipleHint " + std::to_string(entry.multipleHint) + " is below -1"};
    }
  }
  return {};
}

}  // namespace

UserSaveData PrefInfo::GetSaveData(std::string_view id, std::string_view userName, const DateTime& now) {
  UserSaveData data;
  data.id = id;
  data.userName = userName;
  const Catalogue& catalogue = GetCatalogue();
  for (const ModeList& modeList : MODE_LISTS) {
    // The cached count names levels 1..n; it never lists a level the catalogue does not hold.
    const int count = std::clamp(GetTotalUnlockedLevel(modeList.mode), 0, catalogue.GetTotalLevel(modeList.mode));
    std::vector<LevelSaveData>& entries = data.*modeList.list;
    for (int level = 1; level <= count; ++level) {
      entries.emplace_back(level, ModeValue(modeList.mode), GetTotalStarForLevel(level, modeList.mode),
                           IsHintUsedForThisLevel(level, modeList.mode), GetReceivedFreeHint(level, modeList.mode),
                           GetLevelSingleHint(level, modeList.mode));
    }
  }
  data.isUsingAds = IsUsingAd();
  data.shareGame = Store().GetInt(prefkeys::SHARE_GAME, 0) != 0;
  data.inviteGame = Store().GetInt(prefkeys::INVITE_GAME, 0) != 0;
  data.likeFanpage = Store().GetInt(prefkeys::LIKE_FAN_PAGE, 0) != 0;
  data.totalHint = GetTotalHint();
  data.totalSkip = GetTotalSkip();
  data.hardestModePhase = GetHardestModePhase();
  data.nextLevelTime = GetNextLevelTime(now).ToStoredText();
  const std::vector<PrefEntry> entries = Store().Entries();
  data.totalCoin = GetCoin();
  // The shop's items only once the shop has handed out its free ones; until then the record
  // leaves them to the restoring machine.
  if (Store().GetInt(FIRST_PEN_GRANTED, 0) == 1) {
    data.pens = OwnedItems(entries, PEN_PREFIX);
    data.currentPen = Store().GetInt(CURRENT_PEN, 0);
  }
  if (Store().GetInt(FIRST_EFFECT_GRANTED, 0) == 1) {
    data.effects = OwnedItems(entries, EFFECT_PREFIX);
    data.currentEffect = Store().GetInt(CURRENT_EFFECT, 0);
  }
  std::map<std::string, int> settings;
  for (std::string_view key : SETTING_KEYS) {
    if (Store().HasKey(key)) settings[std::string(key)] = Store().GetInt(key, 0);
  }
  data.settings = std::move(settings);
  return data;
}

// Changes nothing in the store and returns the first fault found, going through the single values
// before the level lists.
Result<void> PrefInfo::CheckSaveData(const UserSaveData& data) {
  const Catalogue& catalogue = GetCatalogue();
  if (data.totalHint < 0) return Error{"totalHint " + std::to_string(data.totalHint) + " is negative"};
  if (data.totalSkip < 0) return Error{"totalSkip " + std::to_string(data.totalSkip) + " is negative"};
  // The upper end is included: with 5 hardest chapters, phases 0 to 5 pass and 6 is refused.
  const int phases = catalogue.GetTotalChapter(GameMode::hardest);
  if (data.hardestModePhase < 0 || data.hardestModePhase > phases) {
    return Error{"hardestModePhase " + std::to_string(data.hardestModePhase) + " is outside 0.." +
                 std::to_string(phases)};
  }
  // Parsed just to prove that the text is readable; the value is dropped and SetDataFromSave
  // parses it again.
  Result<DateTime> next = DateTime::ParseStored(data.nextLevelTime);
  if (!next) return Error{"nextLevelTime: " + next.ErrorMessage()};
  for (const ModeList& modeList : MODE_LISTS) {
    Result<void> checked = CheckList(modeList, data.*modeList.list, catalogue);
    if (!checked) return checked;
  }
  return {};
}

Result<void> PrefInfo::SetDataFromSave(const UserSaveData& data) {
  Result<void> checked = CheckSaveData(data);
  if (!checked) {
    DebugLog("progress: cloud record of \"" + data.id + "\" rejected, progress kept: " + checked.ErrorMessage());
    return checked;
  }
  const DateTime next = DateTime::ParseStored(data.nextLevelTime).Value();
  std::vector<PrefEntry> carried = Store().Entries();
  std::erase_if(carried, [](const PrefEntry& e) { return !IsCarriedKey(e.key); });
  Store().Transaction([&] {
    Store().DeleteAll();
    RestoreCarried(Store(), carried, data);
    SetTotalHint(data.totalHint);
    SetTotalSkip(data.totalSkip);
    SetAd(data.isUsingAds);
    SetNextLevelTime(next);
    SetHardestModePhase(data.hardestModePhase);
    for (int phase = 0; phase <= data.hardestModePhase; ++phase) SetShowHardestModeNotification(phase);
    for (const ModeList& modeList : MODE_LISTS) {
      const std::vector<LevelSaveData>& entries = data.*modeList.list;
      for (const LevelSaveData& entry : entries) {
        SetLevelFinished(entry.level, modeList.mode);
        SetTotalStarForLevel(entry.level, entry.totalStar, modeList.mode);
        if (entry.hint) SetLevelHint(entry.level, modeList.mode);
        if (entry.didReceiveFreeHint) SetReceivedFreeHint(entry.level, modeList.mode);
        if (entry.multipleHint != -1) SetLevelSingleHint(entry.level, modeList.mode, entry.multipleHint);
      }
      // An empty list keeps the default selected level 1, so the mode's first level stays open.
      if (!entries.empty()) SetSelectedLevel(static_cast<int>(entries.size()), modeList.mode);
    }
    // Counted now, not only at the next start, so the store is whole even if the reload never comes.
    RecountFinishedLevels();
  });
  return {};
}

}  // namespace inkleap

namespace inkleap {

int PrefInfo::CountFinishedLevels() {
  int total = 0;
  for (const ModeList& modeList : MODE_LISTS) total += GetTotalFinishedLevel(modeList.mode);
  return total;
}

int PrefInfo::CountFinishedLevels(const UserSaveData& data) {
  size_t total = 0;
  for (const ModeList& modeList : MODE_LISTS) total += (data.*modeList.list).size();
  return static_cast<int>(total);
}

}  // namespace inkleap
