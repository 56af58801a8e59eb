// PrefInfo: the single keys — economy, flags, timers, date-times and statistics texts.
#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefInfo.h"
#include "progress/PrefKeys_internal.h"

namespace inkleap {

namespace {

// Catalogue::dailyWaitTime is used in hours while DateTime::AddSeconds takes seconds;
// GetNextLevelTime multiplies by this to convert.
constexpr double SECONDS_PER_HOUR = 3600;

// Defaults of the single integer keys.
constexpr int DEFAULT_HINT = 1;
constexpr int DEFAULT_SKIP = 1;
constexpr int DEFAULT_COIN = 200;
// This default and the next one are also the upper bounds their getters clamp to, so raising one
// widens the range a stored timer may take.
constexpr int DEFAULT_TIME_TO_SPIN = 1800;           // seconds
constexpr int DEFAULT_SECONDS_TO_FREE_COIN = 86400;  // seconds
constexpr int DEFAULT_FACEBOOK_SERVICE_LEVEL = 300;
constexpr int DEFAULT_FACEBOOK_SERVICE_FREQUENT = 10;

}  // namespace

// For example, 1,500,000,000 becomes 999,999,999, while -5 stays -5. An int reaches 2,147,483,647,
// so a clamped count still has room for more than 1,100,000,000 on top before it overflows.
int PrefInfo::ClampCount(int count) { return std::clamp(count, -MAX_COUNT, MAX_COUNT); }

// Clamps on the way out only: an out-of-range value stays in the store until the matching setter
// writes again.
int PrefInfo::Count(std::string_view key, int defaultValue) { return ClampCount(Store().GetInt(key, defaultValue)); }

// --- Economy and flags ---

int PrefInfo::GetTotalHint() { return Count(prefkeys::TOTAL_HINT, DEFAULT_HINT); }
void PrefInfo::SetTotalHint(int hint) { Store().SetInt(prefkeys::TOTAL_HINT, ClampCount(hint)); }

int PrefInfo::GetTotalSkip() { return Count(prefkeys::TOTAL_SKIP, DEFAULT_SKIP); }
void PrefInfo::SetTotalSkip(int skip) { Store().SetInt(prefkeys::TOTAL_SKIP, ClampCount(skip)); }

int PrefInfo::GetCoin() { return Count(prefkeys::TOTAL_COIN, DEFAULT_COIN); }
void PrefInfo::SetCoin(int coin) { Store().SetInt(prefkeys::TOTAL_COIN, ClampCount(coin)); }

// Only an exact 1 means on. An absent key reads as on through the default, but any other stored
// number reads as off.
bool PrefInfo::IsUsingAd() { return Store().GetInt(prefkeys::ADS, 1) == 1; }
void PrefInfo::SetAd(bool use) { Store().SetInt(prefkeys::ADS, use ? 1 : 0); }

int PrefInfo::GetHardestModePhase() {
  // The upper bound follows the catalogue in use, so the phase GetSaveData puts into a record lies
  // in the 0..chapters range that CheckSaveData demands.
  return std::clamp(Store().GetInt(prefkeys::HARDEST_MODE_PHASE, 0), 0, GetCatalogue().GetTotalChapter(GameMode::hardest));
}
void PrefInfo::SetHardestModePhase(int phase) { Store().SetInt(prefkeys::HARDEST_MODE_PHASE, phase); }

// Each phase has its own key, independent of the stored phase number. SetDataFromSave therefore
// marks every phase from 0 up to the restored one, or old notices would count as not shown.
bool PrefInfo::DidShowHardestModeNotification(int phase) {
  return Store().GetInt(prefkeys::HardestModeNotification(phase), 0) == 1;
}
void PrefInfo::SetShowHardestModeNotification(int phase) {
  Store().SetInt(prefkeys::HardestModeNotification(phase), 1);
}

int PrefInfo::GetGiftProgress() { return Count(prefkeys::GIFT_PROGRESS, 0); }
void PrefInfo::SetGiftProgress(int progress) { Store().SetInt(prefkeys::GIFT_PROGRESS, ClampCount(progress)); }

int PrefInfo::GetCurrentDaily() { return Count(prefkeys::CURRENT_DAILY_REWARD, 0); }
void PrefInfo::SetCurrentDaily(int day) { Store().SetInt(prefkeys::CURRENT_DAILY_REWARD, day); }

int PrefInfo::GetIsLastSpin() { return Store().GetInt(prefkeys::IS_LAST_SPIN, 1); }
void PrefInfo::SetIsLastSpin(int isSpin) { Store().SetInt(prefkeys::IS_LAST_SPIN, isSpin); }

int PrefInfo::GetTotalTimeToSpin() {
  // A stored 5000 reads as 1800 and a stored -20 reads as 0, so the wait never exceeds one full
  // period.
  return std::clamp(Store().GetInt(prefkeys::TOTAL_TIME_TO_SPIN, DEFAULT_TIME_TO_SPIN), 0, DEFAULT_TIME_TO_SPIN);
}
void PrefInfo::SetTotalTimeToSpin(int seconds) { Store().SetInt(prefkeys::TOTAL_TIME_TO_SPIN, seconds); }

int PrefInfo::GetTotalSecondToFreeCoin() {
  // The same clamping as for the spin timer, with a full day (24 x 3600 = 86400) as the ceiling.
  return std::clamp(Store().GetInt(prefkeys::TOTAL_SECONDS_TO_FREE_COIN, DEFAULT_SECONDS_TO_FREE_COIN), 0,
                    DEFAULT_SECONDS_TO_FREE_COIN);
}
void PrefInfo::SetTotalSecondToFreeCoin(int seconds) {
  Store().SetInt(prefkeys::TOTAL_SECONDS_TO_FREE_COIN, seconds);
}

int PrefInfo::GetFacebookService() { return Store().GetInt(prefkeys::FACEBOOK_SERVICE, 1); }
void PrefInfo::SetFacebookService(int enabled) { Store().SetInt(prefkeys::FACEBOOK_SERVICE, enabled); }

int PrefInfo::GetFacebookServiceLevel() {
  return Store().GetInt(prefkeys::FACEBOOK_SERVICE_LEVEL, DEFAULT_FACEBOOK_SERVICE_LEVEL);
}
void PrefInfo::SetFacebookServiceLevel(int level) { Store().SetInt(prefkeys::FACEBOOK_SERVICE_LEVEL, level); }

int PrefInfo::GetFacebookServiceFrequent() {
  return Store().GetInt(prefkeys::FACEBOOK_SERVICE_FREQUENT, DEFAULT_FACEBOOK_SERVICE_FREQUENT);
}
void PrefInfo::SetFacebookServiceFrequent(int frequent) {
  Store().SetInt(prefkeys::FACEBOOK_SERVICE_FREQUENT, frequent);
}

// The version code is part of the key, so being told about one build leaves the answer for another
// code untouched.
bool PrefInfo::GetRemindUpdate(int code) { return Store().GetInt(prefkeys::RemindUpdate(code), 0) == 1; }
void PrefInfo::SetRemindUpdate(int code) { Store().SetInt(prefkeys::RemindUpdate(code), 1); }

// --- Date-times ---

DateTime PrefInfo::DefaultTime() { return DateTime::Local(2014, 1, 1); }

// Shared by the three local timers. An absent key answers the default silently; a text that does
// not parse gives the same answer but is logged.
DateTime PrefInfo::ReadTime(std::string_view key) {
  if (!Store().HasKey(key)) return DefaultTime();
  // The stored text has no time zone, so the kind must be supplied here.
  Result<DateTime> stored = DateTime::ParseStored(Store().GetString(key), DateTimeKind::Local);
  if (stored) return stored.Value();
  // A damaged timer must not stop the menu or the shop for good: it reads as never set.
  DebugLog("progress: " + std::string(key) + " unreadable, read as 01/01/2014: " + stored.ErrorMessage());
  // The unreadable text is left in the store, so the log line repeats on each read until a setter
  // replaces it.
  return DefaultTime();
}

// Unlike the other time getters this one may write: without a readable stored time it starts a new
// wait.
DateTime PrefInfo::GetNextLevelTime(const DateTime& now) {
  // Starts as an error so that an absent key and an unreadable text take the same path below.
  Result<DateTime> stored = Error{"absent"};
  if (Store().HasKey(prefkeys::NEXT_LEVEL_TIME)) {
    // Parsed in the kind of `now`, so the caller can compare the result with the clock it passed
    // in.
    stored = DateTime::ParseStored(Store().GetString(prefkeys::NEXT_LEVEL_TIME), now.kind);
    if (!stored) DebugLog("progress: Next_Level_Time unreadable, the next day waits again: " + stored.ErrorMessage());
  }
  // A time already past is returned unchanged; it is not renewed here.
  if (stored) return stored.Value();
  const DateTime next = now.AddSeconds(GetCatalogue().dailyWaitTime * SECONDS_PER_HOUR);
  // Stored before returning; otherwise every call would compute a later time from its own `now`
  // and the wait would never end.
  SetNextLevelTime(next);
  // Read back so that this call and every later one answer the same (stored, whole-second) time.
  Result<DateTime> written = DateTime::ParseStored(next.ToStoredText(), now.kind);
  assert(written && "a stored date-time reads back");
  return written.Value();
}

// Only the text is kept, not the kind of `time`, so GetNextLevelTime has to be given the matching
// kind through `now`.
void PrefInfo::SetNextLevelTime(const DateTime& time) {
  Store().SetString(prefkeys::NEXT_LEVEL_TIME, time.ToStoredText());
}

DateTime PrefInfo::GetLastSpinTime() { return ReadTime(prefkeys::LAST_SPIN_TIME); }
void PrefInfo::SetLastSpinTime(const DateTime& time) {
  Store().SetString(prefkeys::LAST_SPIN_TIME, time.ToStoredText());
}

DateTime PrefInfo::GetLastDailyReward() { return ReadTime(prefkeys::GET_LAST_DAILY_REWARD); }
void PrefInfo::SetLastDailyReward(const DateTime& date) {
  Store().SetString(prefkeys::GET_LAST_DAILY_REWARD, date.ToStoredText());
}

DateTime PrefInfo::GetLastFreeShopCoinTime() { return ReadTime(prefkeys::LAST_FREE_COIN_TIME_SHOP); }
void PrefInfo::SetLastFreeShopCoinTime(const DateTime& time) {
  Store().SetString(prefkeys::LAST_FREE_COIN_TIME_SHOP, time.ToStoredText());
}

// --- Statistics texts ---

std::string PrefInfo::GetLastPlayerPassedData() {
  return Store().GetString(prefkeys::LAST_PLAYER_PASSED_DATA, std::string(DEFAULT_PLAYER_PASSED_DATA));
}
void PrefInfo::SetLastPlayerPassedData(std::string_view json) {
  // An empty text or a bare "[]" (2 characters) leaves the previous figures in place. Only the
  // length is tested here, not whether the text is valid JSON.
  if (json.size() > MIN_STATISTICS_TEXT) Store().SetString(prefkeys::LAST_PLAYER_PASSED_DATA, json);
}

std::string PrefInfo::GetLastUnlockedLevelsData() {
  return Store().GetString(prefkeys::LAST_UNLOCKED_LEVELS_DATA, std::string(DEFAULT_UNLOCKED_LEVELS_DATA));
}
void PrefInfo::SetLastUnlockedLevelsData(std::string_view json) {
  // With the limit at 5, ["5"] (5 characters) is ignored and ["50"] (6 characters) is stored.
  if (json.size() > MIN_STATISTICS_TEXT) Store().SetString(prefkeys::LAST_UNLOCKED_LEVELS_DATA, json);
}

}  // namespace inkleap
