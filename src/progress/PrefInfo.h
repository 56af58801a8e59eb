#pragma once
// PrefInfo: the single gateway to the player's progress in the preference store. Every operation
// is class-level and reads or writes the store at once; PrefInfo keeps no player state of its own.
// It knows every key, its default and the per-level and per-mode key forms (docs/progress-record.md
// lists them), and it builds and applies the cloud record.
//
// The app root binds the store once at start-up (Use) together with its catalogue and switches;
// every operation asserts that a store is bound. Levels are 1-based; level 0 is allowed where a
// caller asks "is the level before level 1 finished". Per-level and per-mode operations take only
// modes with storage (normal .. ocean); counts over a mode without levels answer 0.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/services/DateTime.h"
#include "progress/Catalogue.h"
#include "progress/GameTypes.h"
#include "progress/ProgressSwitches.h"
#include "progress/SaveData.h"

namespace inkleap {

class PreferenceStore;

class PrefInfo {
 public:
  PrefInfo() = delete;

  // The mode word of each mode with storage, indexed by GameMode value; it goes into the keys.
  static constexpr std::array<std::string_view, Catalogue::TOTAL_MODE> modeName = {"", "Hardest", "Daily",
                                                                                   "Halloween", "Ocean"};
  // Players-passed figures of the hardest levels when none are stored (a JSON array of "passed/total").
  static constexpr std::string_view DEFAULT_PLAYER_PASSED_DATA =
      "[\"4892/5923\",\"5092/5868\",\"4002/4218\",\"3523/3823\",\"3124/3312\",\"2894/3012\",\"2577/2787\","
      "\"2198/2324\",\"1856/1923\",\"1576/1728\",\"1354/1467\",\"1022/1289\"]";
  // Finished normal levels that open each hardest chapter when none are stored (a JSON array of texts).
  static constexpr std::string_view DEFAULT_UNLOCKED_LEVELS_DATA =
      "[\"50\",\"100\",\"150\",\"265\",\"293\",\"321\",\"349\",\"377\",\"405\"]";
  // A statistics text is stored only when longer than this many characters.
  static constexpr size_t MIN_STATISTICS_TEXT = 5;
  // Largest size of a count of coins, hints, skips or gift progress (counts have no floor: a
  // spent stock may go below zero). Stored values are read into their ranges and written
  // clamped, so a damaged or hand-edited store cannot wrap a count around, and the game's own
  // additions to a count (small rewards) cannot overflow an int.
  static constexpr int MAX_COUNT = 999'999'999;
  // Most medals of one level.
  static constexpr int MAX_MEDALS = 3;
  // `count` held within -MAX_COUNT..MAX_COUNT.
  static int ClampCount(int count);

  // --- Binding (the app root, once at start-up) ---

  // Binds the game's one preference store; nullptr unbinds. The store must outlive the binding.
  static void Use(PreferenceStore* store);
  // Whether a preference store is bound.
  static bool IsBound();
  // Binds the app root's catalogue; nullptr goes back to the game's own catalogue.
  static void UseCatalogue(const Catalogue* catalogue);
  // Binds the app root's switches and tutorial list; nullptr goes back to all off, no tutorials.
  static void UseSwitches(const ProgressSwitches* switches);
  // The catalogue in use.
  static const Catalogue& GetCatalogue();

  // --- Per level ---

  // Marks `level` of `mode` finished.
  static void SetLevelFinished(int level, GameMode mode);
  // True when `level` is finished (always under the test switch; normal level 0 always). Ask about
  // level n - 1 to learn whether level n is open.
  static bool IsThisLevelUnlocked(int level, GameMode mode);
  // Stores `total` medals for the level unless the stored best is already as high.
  static void SetTotalStarForLevel(int level, int total, GameMode mode);
  // Best medals of the level, 0..3 (0 when never won).
  static int GetTotalStarForLevel(int level, GameMode mode);
  // Marks the level's hint fully revealed (free to show again).
  static void SetLevelHint(int level, GameMode mode);
  // True when the level's hint is revealed, the level is a normal tutorial, or the hint switch is on.
  static bool IsHintUsedForThisLevel(int level, GameMode mode);
  // Stores the index of the last revealed step of the level's multi-step hint.
  static void SetLevelSingleHint(int level, GameMode mode, int index);
  // Index of the last revealed hint step; -1 when none.
  static int GetLevelSingleHint(int level, GameMode mode);
  // Marks the free hint for a three-medal finish of the level as granted.
  static void SetReceivedFreeHint(int level, GameMode mode);
  // True when the free hint for a three-medal finish was granted.
  static bool GetReceivedFreeHint(int level, GameMode mode);
  // Marks the level's first win as rewarded.
  static void SetLevelPassed(int level, GameMode mode);
  // The stored first-win flag (1 = rewarded, 0 when absent).
  static int IsLevelPassed(int level, GameMode mode);
  // A level won (or skipped, with 0 medals), in one transaction: on its first finish the mode's
  // finished count rises by one; the level is marked finished; its best medals are kept.
  static void FinishLevel(int level, GameMode mode, int totalStar);

  // --- Per mode ---

  // Stores the level last entered in `mode`.
  static void SetSelectedLevel(int level, GameMode mode);
  // The level last entered in `mode`; 1 when none.
  static int GetSelectedLevel(GameMode mode);
  // Stores the cached count of finished levels of `mode`.
  static void SetTotalUnlockedLevel(int total, GameMode mode);
  // The cached count of finished levels of `mode`; 0 when absent.
  static int GetTotalUnlockedLevel(GameMode mode);
  // Counts the finished levels 1..GetTotalLevel(mode); 0 for a mode without levels.
  static int GetTotalFinishedLevel(GameMode mode);
  // Stores GetTotalFinishedLevel as the cached count of every mode with storage, in one
  // transaction (what the app root does at every start).
  static void RecountFinishedLevels();
  // Sum of the best medals of the levels of `chapter` (1-based) of `mode`.
  static int GetTotalStarForChapter(int chapter, GameMode mode);
  // Sum of the best medals over every chapter of `mode`.
  static int GetTotalStar(GameMode mode);

  // --- Economy and flags ---

  // Hints in stock (1 on a fresh install). Counts are stored as given, never clamped.
  static int GetTotalHint();
  static void SetTotalHint(int hint);
  // Skips in stock (1 on a fresh install).
  static int GetTotalSkip();
  static void SetTotalSkip(int skip);
  // Coins (200 on a fresh install).
  static int GetCoin();
  static void SetCoin(int coin);
  // True while advertising is shown (stored 1, the default).
  static bool IsUsingAd();
  // Turns advertising on or off.
  static void SetAd(bool use);
  // Number of hardest-mode unlock notices shown.
  static int GetHardestModePhase();
  static void SetHardestModePhase(int phase);
  // True when the hardest-mode unlock notice of `phase` was shown.
  static bool DidShowHardestModeNotification(int phase);
  // Marks the hardest-mode unlock notice of `phase` shown.
  static void SetShowHardestModeNotification(int phase);
  // The gift box's progress counter.
  static int GetGiftProgress();
  static void SetGiftProgress(int progress);
  // Day index in the daily-reward cycle.
  static int GetCurrentDaily();
  static void SetCurrentDaily(int day);
  // 1 while a free spin is waiting (the default).
  static int GetIsLastSpin();
  static void SetIsLastSpin(int isSpin);
  // Seconds left until the next free spin (1800 by default).
  static int GetTotalTimeToSpin();
  static void SetTotalTimeToSpin(int seconds);
  // Seconds until the next free shop coins (86400 by default).
  static int GetTotalSecondToFreeCoin();
  static void SetTotalSecondToFreeCoin(int seconds);
  // 1 when the social-service prompt is enabled (the default).
  static int GetFacebookService();
  static void SetFacebookService(int enabled);
  // Level from which the social prompt is shown (300 by default).
  static int GetFacebookServiceLevel();
  static void SetFacebookServiceLevel(int level);
  // The social prompt is offered on every this-many-th eligible result (10 by default).
  static int GetFacebookServiceFrequent();
  static void SetFacebookServiceFrequent(int frequent);
  // True when the player was told about the build of version `code`.
  static bool GetRemindUpdate(int code);
  // Marks the player told about the build of version `code`.
  static void SetRemindUpdate(int code);

  // --- Date-times (stored as "MM/dd/yyyy HH:mm:ss"; the text carries no time zone) ---

  // When the next daily-challenge level opens, read in the kind of `now`. When nothing readable
  // is stored, first stores now + the catalogue's daily wait.
  static DateTime GetNextLevelTime(const DateTime& now);
  static void SetNextLevelTime(const DateTime& time);
  // When the spin timer was last saved (local; 01/01/2014 00:00:00 when absent or unreadable).
  static DateTime GetLastSpinTime();
  static void SetLastSpinTime(const DateTime& time);
  // Last daily-reward claim (local; 01/01/2014 00:00:00 when absent or unreadable).
  static DateTime GetLastDailyReward();
  static void SetLastDailyReward(const DateTime& date);
  // Last free shop coins (local; 01/01/2014 00:00:00 when absent or unreadable).
  static DateTime GetLastFreeShopCoinTime();
  static void SetLastFreeShopCoinTime(const DateTime& time);
  // The date-time the time getters answer when nothing is stored: 01/01/2014 00:00:00 local.
  static DateTime DefaultTime();

  // --- Statistics texts (JSON arrays of strings) ---

  // Hardest-mode players-passed figures; DEFAULT_PLAYER_PASSED_DATA when absent.
  static std::string GetLastPlayerPassedData();
  // Stores the figures; a text of MIN_STATISTICS_TEXT characters or fewer is ignored.
  static void SetLastPlayerPassedData(std::string_view json);
  // Hardest-mode unlock thresholds; DEFAULT_UNLOCKED_LEVELS_DATA when absent.
  static std::string GetLastUnlockedLevelsData();
  // Stores the thresholds; a text of MIN_STATISTICS_TEXT characters or fewer is ignored.
  static void SetLastUnlockedLevelsData(std::string_view json);

  // --- Cloud record ---

  // The record of the stored progress for the player `id` / `userName`: per mode the levels
  // 1..GetTotalUnlockedLevel(mode) (at most the mode's levels). `now` feeds GetNextLevelTime,
  // which stores a next-level time when none is stored.
  static UserSaveData GetSaveData(std::string_view id, std::string_view userName, const DateTime& now);
  // Checks a record against the catalogue without touching the store: counts not negative, a
  // phase within the hardest chapters, a readable nextLevelTime, every entry of its list's mode,
  // a level of the catalogue at most once per list, 0..3 medals, a hint step of -1 or more.
  static Result<void> CheckSaveData(const UserSaveData& data);
  // Replaces the whole preference store (every key of every part) with the record, in one
  // transaction, after CheckSaveData accepts it. Coins, owned and chosen pens and effects, the
  // settings and the social flags come from the record when it carries them and otherwise keep
  // this machine's values; a social flag set on either side stays set. A rejected record leaves
  // the store untouched; the reason is logged and returned.
  static Result<void> SetDataFromSave(const UserSaveData& data);
  // Finished levels of the four modes a record carries: in the store, and in `data`.
  static int CountFinishedLevels();
  static int CountFinishedLevels(const UserSaveData& data);

 private:
  static PreferenceStore& Store();
  static const ProgressSwitches& Switches();
  static DateTime ReadTime(std::string_view key);
  // The stored count at `key` brought into -MAX_COUNT..MAX_COUNT.
  static int Count(std::string_view key, int defaultValue);
};

}  // namespace inkleap
