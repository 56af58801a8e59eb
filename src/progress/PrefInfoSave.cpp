// PrefInfo: building the cloud record from the store, checking one, and restoring it.
#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefInfo.h"
#include "progress/PrefKeys_internal.h"

namespace inkleap {

namespace {

// Upper bound for totalStar in CheckList. The error text there spells out "0..3" by hand, so a
// change here has to be made there too.
constexpr int MAX_MEDALS = 3;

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

// Stops at the first fault and names its place, for example "levelDatas_Daily[2].level 0 is
// outside 1..30" when the catalogue holds 30 challenge levels.
Result<void> CheckList(const ModeList& modeList, const std::vector<LevelSaveData>& entries, const Catalogue& catalogue) {
  const int levels = catalogue.GetTotalLevel(modeList.mode);
  // One slot more than there are levels, so a level number is its own index and slot 0 stays
  // unused: 30 levels need slots 0..30.
  std::vector<bool> seen(static_cast<size_t>(levels) + 1, false);
  for (size_t i = 0; i < entries.size(); ++i) {
    const LevelSaveData& entry = entries[i];
    const std::string where = std::string(modeList.key) + "[" + std::to_string(i) + "]";
    if (!IsGameModeValue(entry.mode)) return Error{where + ".mode " + std::to_string(entry.mode) + " is no mode"};
    if (entry.mode != ModeValue(modeList.mode)) {
      return Error{where + ".mode " + std::to_string(entry.mode) + " does not belong in this list"};
    }
    // Must come before the lookup in `seen`, whose operator[] does no bounds check.
    if (entry.level < 1 || entry.level > levels) {
      return Error{where + ".level " + std::to_string(entry.level) + " is outside 1.." + std::to_string(levels)};
    }
    // SetDataFromSave takes the list's size as the selected level, so a repeated level would push
    // that number up. With repeats and out-of-range levels refused, the size cannot exceed the
    // catalogue's level count.
    if (seen[entry.level]) return Error{where + ".level " + std::to_string(entry.level) + " is listed twice"};
    seen[entry.level] = true;
    if (entry.totalStar < 0 || entry.totalStar > MAX_MEDALS) {
      return Error{where + ".totalStar " + std::to_string(entry.totalStar) + " is outside 0..3"};
    }
    // -1 is the "no step revealed" value, which the restore skips. No upper limit is tested here.
    if (entry.multipleHint < -1) {
      return Error{where + ".multipleHint " + std::to_string(entry.multipleHint) + " is below -1"};
    }
  }
  return {};
}

}  // namespace

// Building the record can also write to the store: GetNextLevelTime saves a fresh time when none
// is stored or the stored one cannot be read. The other values come from plain getters, with their
// defaults for absent keys.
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
  // Any non-zero number counts as set for these three flags, while IsUsingAd accepts exactly 1.
  data.shareGame = Store().GetInt(prefkeys::SHARE_GAME, 0) != 0;
  data.inviteGame = Store().GetInt(prefkeys::INVITE_GAME, 0) != 0;
  data.likeFanpage = Store().GetInt(prefkeys::LIKE_FAN_PAGE, 0) != 0;
  data.totalHint = GetTotalHint();
  data.totalSkip = GetTotalSkip();
  data.hardestModePhase = GetHardestModePhase();
  data.nextLevelTime = GetNextLevelTime(now).ToStoredText();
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

// The whole record is checked before the first write, because the restore starts by deleting
// everything. A refused record therefore leaves the store as it was.
Result<void> PrefInfo::SetDataFromSave(const UserSaveData& data) {
  Result<void> checked = CheckSaveData(data);
  if (!checked) {
    DebugLog("progress: cloud record of \"" + data.id + "\" rejected, progress kept: " + checked.ErrorMessage());
    return checked;
  }
  // Value() needs no test here, since CheckSaveData has already parsed the same text successfully.
  const DateTime next = DateTime::ParseStored(data.nextLevelTime).Value();
  Store().Transaction([&] {
    // Has to run before the setters. Levels missing from the record would otherwise keep their old
    // keys, and a false hint flag is restored below simply by not writing it.
    Store().DeleteAll();
    SetTotalHint(data.totalHint);
    SetTotalSkip(data.totalSkip);
    SetAd(data.isUsingAds);
    SetNextLevelTime(next);
    SetHardestModePhase(data.hardestModePhase);
    // Marks each phase up to the restored one as already announced: phase 2 sets the keys for 0, 1
    // and 2.
    for (int phase = 0; phase <= data.hardestModePhase; ++phase) SetShowHardestModeNotification(phase);
    for (const ModeList& modeList : MODE_LISTS) {
      const std::vector<LevelSaveData>& entries = data.*modeList.list;
      for (const LevelSaveData& entry : entries) {
        SetLevelFinished(entry.level, modeList.mode);
        SetTotalStarForLevel(entry.level, entry.totalStar, modeList.mode);
        // SetLevelHint and SetReceivedFreeHint take no value and can only switch a flag on, so
        // false and -1 are expressed by leaving the key absent.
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
