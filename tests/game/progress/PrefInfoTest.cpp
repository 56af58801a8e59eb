/*
 * Exercises PrefInfo, the static layer that turns player progress into named entries of a
 * preference store. Each test starts with an empty store that the fixture binds to PrefInfo, then
 * goes through the setters and getters or writes raw entries to see how they are read. The tests
 * fix three things: the exact key and text forms, the default for an absent entry, and the range a
 * stored number is held to on reading. Some tests also bind their own Catalogue or
 * ProgressSwitches; PrefInfo works through that pointer until the fixture's TearDown clears it.
 */
#include "progress/PrefInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/progress/ProgressTestSupport.h"

namespace inkleap {
namespace {

using test::IntEntry;
using test::TextEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The recount test uses ModeValue of these modes as an index into a table of five, so a mode added
// here needs an entry there as well.
constexpr GameMode STORED_MODES[] = {GameMode::normal, GameMode::hardest, GameMode::challenge, GameMode::halloween,
                                     GameMode::ocean};

class PrefInfoTest : public test::ProgressTest {};

// The function wrapper lets plain getters and lambdas with arguments share one table; yes/no
// answers are compared as 0 or 1.
struct DefaultCase {
  const char* name;
  std::function<int()> read;
  int expected;
};

// GetNextLevelTime is not among these reads because its first call stores a time, which would
// break the check for an empty store at the end.
TEST_F(PrefInfoTest, FreshInstallReadsEveryDefaultAndWritesNothing) {
  // Level 0 of normal counts as finished with nothing stored, while level 0 of hardest does not.
  // The hint step starts at -1 because 0 is itself a step that can be stored. The two waits
  // default to half an hour (1800 seconds) and a day (86400 seconds).
  const DefaultCase cases[] = {
      {"normal level 0 finished", [] { return PrefInfo::IsThisLevelUnlocked(0, GameMode::normal); }, 1},
      {"normal level 1 not finished", [] { return PrefInfo::IsThisLevelUnlocked(1, GameMode::normal); }, 0},
      {"hardest level 0 not finished", [] { return PrefInfo::IsThisLevelUnlocked(0, GameMode::hardest); }, 0},
      {"medals", [] { return PrefInfo::GetTotalStarForLevel(5, GameMode::normal); }, 0},
      {"hint revealed", [] { return PrefInfo::IsHintUsedForThisLevel(5, GameMode::normal); }, 0},
      {"hint step", [] { return PrefInfo::GetLevelSingleHint(5, GameMode::challenge); }, -1},
      {"free hint", [] { return PrefInfo::GetReceivedFreeHint(5, GameMode::normal); }, 0},
      {"passed", [] { return PrefInfo::IsLevelPassed(5, GameMode::hardest); }, 0},
      {"finished count", [] { return PrefInfo::GetTotalUnlockedLevel(GameMode::hardest); }, 0},
      {"hints", PrefInfo::GetTotalHint, 1},
      {"skips", PrefInfo::GetTotalSkip, 1},
      {"coins", PrefInfo::GetCoin, 200},
      {"ads", [] { return int(PrefInfo::IsUsingAd()); }, 1},
      {"hardest phase", PrefInfo::GetHardestModePhase, 0},
      {"hardest notice", [] { return int(PrefInfo::DidShowHardestModeNotification(0)); }, 0},
      {"gift progress", PrefInfo::GetGiftProgress, 0},
      {"daily reward day", PrefInfo::GetCurrentDaily, 0},
      {"free spin waiting", PrefInfo::GetIsLastSpin, 1},
      {"seconds to spin", PrefInfo::GetTotalTimeToSpin, 1800},
      {"seconds to free coins", PrefInfo::GetTotalSecondToFreeCoin, 86400},
      {"social prompt", PrefInfo::GetFacebookService, 1},
      {"social prompt level", PrefInfo::GetFacebookServiceLevel, 300},
      {"social prompt frequency", PrefInfo::GetFacebookServiceFrequent, 10},
      {"update reminder", [] { return int(PrefInfo::GetRemindUpdate(47)); }, 0},
      {"medals of normal", [] { return PrefInfo::GetTotalStar(GameMode::normal); }, 0},
  };
  for (const DefaultCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(testCase.read(), testCase.expected);
  }
  for (GameMode mode : STORED_MODES) EXPECT_EQ(PrefInfo::GetSelectedLevel(mode), 1) << ModeValue(mode);
  // The three stored times share one default, the start of 2014 in local time, so a time that was
  // never set reads as long past.
  for (const DateTime& time : {PrefInfo::GetLastSpinTime(), PrefInfo::GetLastDailyReward(),
                               PrefInfo::GetLastFreeShopCoinTime()}) {
    EXPECT_EQ(time, DateTime::Local(2014, 1, 1));
  }
  EXPECT_EQ(PrefInfo::GetLastPlayerPassedData(), PrefInfo::DEFAULT_PLAYER_PASSED_DATA);
  // Both statistics texts have a default that is returned without being stored.
  EXPECT_EQ(PrefInfo::GetLastUnlockedLevelsData(),
            "[\"50\",\"100\",\"150\",\"265\",\"293\",\"321\",\"349\",\"377\",\"405\"]");
  // A getter that saved its default would leave an entry here. Defaults stay out of the store, so
  // an absent key can still be told from a set one.
  EXPECT_THAT(Store().Entries(), IsEmpty());
}

// One setter call with the single entry it must leave behind.
struct KeyCase {
  const char* key;
  std::function<void()> write;
  int value;
};

TEST_F(PrefInfoTest, EachSetterWritesItsKeyForm) {
  // These names are the stored format: a changed spelling would leave progress already saved under
  // the old key unread. The mode's part is empty for normal, which explains the double underscore
  // in "Multiple_Hint__Level7" and the trailing one in "TotalUnlockedLevel_". Its place differs by
  // key: before the level in "Finish_Hardest_Level7", at the end in
  // "Did_Received_FreeHint_Level7_Hardest", in the middle of "Level7HalloweenPassed". Challenge is
  // spelled "Daily".
  const KeyCase cases[] = {
      {"Finish_Level7", [] { PrefInfo::SetLevelFinished(7, GameMode::normal); }, 1},
      {"Finish_Hardest_Level7", [] { PrefInfo::SetLevelFinished(7, GameMode::hardest); }, 1},
      {"TotalStar_Level12", [] { PrefInfo::SetTotalStarForLevel(12, 2, GameMode::normal); }, 2},
      {"TotalStar_Daily_Level3", [] { PrefInfo::SetTotalStarForLevel(3, 3, GameMode::challenge); }, 3},
      {"Hint_Level7", [] { PrefInfo::SetLevelHint(7, GameMode::normal); }, 1},
      {"Hint_Ocean_Level2", [] { PrefInfo::SetLevelHint(2, GameMode::ocean); }, 1},
      {"Multiple_Hint__Level7", [] { PrefInfo::SetLevelSingleHint(7, GameMode::normal, 2); }, 2},
      {"Multiple_Hint_Daily_Level4", [] { PrefInfo::SetLevelSingleHint(4, GameMode::challenge, 0); }, 0},
      {"Did_Received_FreeHint_Level7_", [] { PrefInfo::SetReceivedFreeHint(7, GameMode::normal); }, 1},
      {"Did_Received_FreeHint_Level7_Hardest", [] { PrefInfo::SetReceivedFreeHint(7, GameMode::hardest); }, 1},
      {"Level7Passed", [] { PrefInfo::SetLevelPassed(7, GameMode::normal); }, 1},
      {"Level7HalloweenPassed", [] { PrefInfo::SetLevelPassed(7, GameMode::halloween); }, 1},
      {"SelectedLevel", [] { PrefInfo::SetSelectedLevel(9, GameMode::normal); }, 9},
      {"SelectedDailyLevel", [] { PrefInfo::SetSelectedLevel(3, GameMode::challenge); }, 3},
      {"TotalUnlockedLevel_", [] { PrefInfo::SetTotalUnlockedLevel(40, GameMode::normal); }, 40},
      {"TotalUnlockedLevel_Hardest", [] { PrefInfo::SetTotalUnlockedLevel(4, GameMode::hardest); }, 4},
      {"RemindUpdate_Version_47", [] { PrefInfo::SetRemindUpdate(47); }, 1},
      {"TotalHint", [] { PrefInfo::SetTotalHint(4); }, 4},
      {"TotalSkip", [] { PrefInfo::SetTotalSkip(3); }, 3},
      {"TotalCoin", [] { PrefInfo::SetCoin(350); }, 350},
      {"Ads", [] { PrefInfo::SetAd(false); }, 0},
      {"Hardest_Mode_Phase", [] { PrefInfo::SetHardestModePhase(2); }, 2},
      {"DidShowHardestModeNotification_AtPhase_1", [] { PrefInfo::SetShowHardestModeNotification(1); }, 1},
      {"Gift_Progress", [] { PrefInfo::SetGiftProgress(4); }, 4},
      {"Current_Daily_Reward", [] { PrefInfo::SetCurrentDaily(6); }, 6},
      {"Is_Last_Spin", [] { PrefInfo::SetIsLastSpin(0); }, 0},
      {"Total_Time_To_Spin", [] { PrefInfo::SetTotalTimeToSpin(600); }, 600},
      {"Total_Seconds_To_FreeCoin", [] { PrefInfo::SetTotalSecondToFreeCoin(120); }, 120},
      {"FACEBOOK_SERVICE", [] { PrefInfo::SetFacebookService(0); }, 0},
      {"FACEBOOK_SERVICE_LEVEL", [] { PrefInfo::SetFacebookServiceLevel(150); }, 150},
      {"FACEBOOK_SERVICE_FREQUENT", [] { PrefInfo::SetFacebookServiceFrequent(3); }, 3},
  };
  for (const KeyCase& testCase : cases) {
    SCOPED_TRACE(testCase.key);
    // Each case needs an empty store, because the check below compares the whole content and would
    // also catch a setter that writes a second key.
    Store().DeleteAll();
    testCase.write();
    EXPECT_THAT(Store().Entries(), ElementsAre(IntEntry(testCase.key, testCase.value)));
  }
}

TEST_F(PrefInfoTest, StoredValuesReadBackAndFlagsAreTrueOnlyForOne) {
  PrefInfo::SetLevelFinished(7, GameMode::ocean);
  PrefInfo::SetLevelHint(7, GameMode::hardest);
  PrefInfo::SetReceivedFreeHint(7, GameMode::challenge);
  PrefInfo::SetLevelSingleHint(7, GameMode::challenge, 1);
  // The same level number in another mode is a separate entry, so finishing ocean 7 leaves normal
  // 7 unfinished.
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(7, GameMode::ocean));
  EXPECT_FALSE(PrefInfo::IsThisLevelUnlocked(7, GameMode::normal));
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(7, GameMode::hardest));
  EXPECT_TRUE(PrefInfo::GetReceivedFreeHint(7, GameMode::challenge));
  EXPECT_EQ(PrefInfo::GetLevelSingleHint(7, GameMode::challenge), 1);

  // Another stored number than 1 is not "set"; the first-win flag reports the number itself.
  Store().SetInt("Finish_Level3", 2);
  // The raw entries go in through the store because the setters write only 0 or 1 for these flags.
  Store().SetInt("Ads", 2);
  Store().SetInt("Level3Passed", 2);
  EXPECT_FALSE(PrefInfo::IsThisLevelUnlocked(3, GameMode::normal));
  EXPECT_FALSE(PrefInfo::IsUsingAd());
  EXPECT_EQ(PrefInfo::IsLevelPassed(3, GameMode::normal), 2);
}

// The setter compares with the stored medals before it writes. Level 4 gets 3 and then 2 and stays
// at 3; level 5 gets 2 and then 3 and rises.
TEST_F(PrefInfoTest, BestMedalsOnlyRise) {
  PrefInfo::SetTotalStarForLevel(4, 0, GameMode::normal);
  EXPECT_FALSE(Store().HasKey("TotalStar_Level4")) << "no medals write nothing";
  PrefInfo::SetTotalStarForLevel(4, 3, GameMode::normal);
  PrefInfo::SetTotalStarForLevel(4, 2, GameMode::normal);
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(4, GameMode::normal), 3);
  PrefInfo::SetTotalStarForLevel(5, 2, GameMode::normal);
  PrefInfo::SetTotalStarForLevel(5, 3, GameMode::normal);
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(5, GameMode::normal), 3);
}

TEST_F(PrefInfoTest, EnteringAndFinishingALevelWritesItsKeys) {
  PrefInfo::SetSelectedLevel(5, GameMode::normal);
  PrefInfo::FinishLevel(5, GameMode::normal, 2);
  // Entries come back sorted by key, so the expected list has to be in that order too. FinishLevel
  // adds the finish flag, the medals and the mode's total, while "SelectedLevel" comes from the
  // call before it.
  EXPECT_THAT(Store().Entries(), ElementsAre(IntEntry("Finish_Level5", 1), IntEntry("SelectedLevel", 5),
                                             IntEntry("TotalStar_Level5", 2), IntEntry("TotalUnlockedLevel_", 1)));

  // A replay counts no second finish and keeps the best medals; a better one raises them.
  PrefInfo::FinishLevel(5, GameMode::normal, 1);
  // The total goes up only when the finish flag was not yet set, so it equals the number of
  // different levels finished.
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::normal), 1);
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(5, GameMode::normal), 2);
  PrefInfo::FinishLevel(5, GameMode::normal, 3);
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(5, GameMode::normal), 3);

  // A skip finishes with no medal.
  PrefInfo::FinishLevel(1, GameMode::challenge, 0);
  // Zero medals still set the finish flag and raise the total; only the medal entry is left out.
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(1, GameMode::challenge));
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::challenge), 1);
  EXPECT_FALSE(Store().HasKey("TotalStar_Daily_Level1"));
}

TEST_F(PrefInfoTest, StartUpRecountMatchesTheFinishedKeys) {
  // SetLevelFinished writes the flag alone and does not touch the stored total, so the totals are
  // out of step until the recount.
  for (int level : {1, 2, 3, 30, 420}) PrefInfo::SetLevelFinished(level, GameMode::normal);
  PrefInfo::SetLevelFinished(421, GameMode::normal);  // outside the catalogue: not counted
  PrefInfo::SetLevelFinished(2, GameMode::hardest);
  PrefInfo::SetLevelFinished(1, GameMode::halloween);  // halloween holds no levels
  PrefInfo::SetTotalUnlockedLevel(99, GameMode::challenge);  // a stale cache is replaced

  PrefInfo::RecountFinishedLevels();
  // Indexed by ModeValue. Normal has 1, 2, 3, 30 and 420, which makes 5, as 421 lies past its 420
  // levels. Hardest has one, and the stored 99 of challenge drops to 0.
  const int expected[] = {5, 1, 0, 0, 0};
  for (GameMode mode : STORED_MODES) {
    // The first getter counts the finish flags and the second reads the stored total. After a
    // recount the two must agree.
    EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(mode), expected[ModeValue(mode)]) << ModeValue(mode);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(mode), expected[ModeValue(mode)]) << ModeValue(mode);
  }
  // A mode without levels in the catalogue has nothing to count and answers 0.
  EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::easter), 0);
}

TEST_F(PrefInfoTest, SwitchesAndTutorialsOpenLevelsAndHints) {
  ProgressSwitches switches;
  switches.tutorialLevelList = {1, 4};
  // PrefInfo keeps the pointer and not a copy: the fields changed further down take effect without
  // a second call. The object therefore has to live as long as PrefInfo may read it.
  PrefInfo::UseSwitches(&switches);
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(4, GameMode::normal));
  EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(4, GameMode::hardest)) << "tutorials are normal levels";
  EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(5, GameMode::normal));

  switches.testMode = true;
  switches.testModeHint = true;
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(9, GameMode::hardest));
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(9, GameMode::challenge));
  // In test mode every level of the mode counts as finished, which for hardest is the full 18.
  EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::hardest), 18);
  // The switches change only the answers. Nothing is stored, so turning them off brings the real
  // progress back.
  EXPECT_THAT(Store().Entries(), IsEmpty());
}

TEST_F(PrefInfoTest, MedalTotalsByChapterAndMode) {
  PrefInfo::SetTotalStarForLevel(1, 3, GameMode::normal);
  PrefInfo::SetTotalStarForLevel(28, 2, GameMode::normal);   // last of chapter 1
  PrefInfo::SetTotalStarForLevel(29, 1, GameMode::normal);   // first of chapter 2
  PrefInfo::SetTotalStarForLevel(420, 3, GameMode::normal);  // last of chapter 15
  PrefInfo::SetTotalStarForLevel(7, 2, GameMode::hardest);   // hardest chapter 2
  // Chapters are numbered from 1 here, unlike ChapterIndex, which starts at 0. Chapter 1 holds
  // levels 1 to 28, so its sum is 3 + 2 = 5, and level 29 already belongs to chapter 2.
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(1, GameMode::normal), 5);
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(2, GameMode::normal), 1);
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(15, GameMode::normal), 3);
  // All four normal entries add up: 3 + 2 + 1 + 3 = 9. The hardest medals stay out of it.
  EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::normal), 9);
  // With 6 levels to a chapter, hardest level 7 is the first of chapter 2.
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(2, GameMode::hardest), 2);
  EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::hardest), 2);
}

TEST_F(PrefInfoTest, AModeWithNoChapterSizeCountsNothingAndNeverDivides) {
  Catalogue catalogue;
  // The lists are indexed by the mode's value. The fourth place is halloween, and modes beyond it
  // fall outside the lists.
  catalogue.totalLevelPerChapterList = {28, 6, 14, 0};
  catalogue.totalChapterList = {15, 3, 1, 2};
  catalogue.totalLevelList = {420, 18, 14, 5};  // halloween: levels but no chapter size
  PrefInfo::UseCatalogue(&catalogue);
  PrefInfo::SetTotalStarForLevel(1, 3, GameMode::halloween);
  PrefInfo::SetLevelFinished(1, GameMode::halloween);
  // A chapter size of 0 gives the chapter no levels, so the stored 3 medals are not summed. The
  // finished count goes by the level list instead, where halloween has 5, and so finds level 1.
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(1, GameMode::halloween), 0);
  EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::halloween), 0);
  EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::halloween), 1);
  EXPECT_EQ(catalogue.ChapterIndex(4, GameMode::halloween), 0);

  // A default-constructed Catalogue already holds the game's own tables.
  const Catalogue game;
  EXPECT_EQ(game.GetTotalLevelPerChapter(GameMode::hardest), 6);
  EXPECT_EQ(game.GetTotalChapter(GameMode::normal), 15);
  EXPECT_EQ(game.GetTotalLevel(GameMode::challenge), 14);
  for (GameMode mode : {GameMode::ocean, GameMode::christmas, GameMode::easter}) {
    EXPECT_EQ(game.GetTotalLevel(mode), 0);
    EXPECT_EQ(game.GetTotalChapter(mode), 0);
    EXPECT_EQ(game.ChapterIndex(12, mode), 0);
  }
  // Level 28 is the last of the first chapter and 29 the first of the second. Level 0, which comes
  // before any chapter, also gives index 0.
  EXPECT_EQ(game.ChapterIndex(28, GameMode::normal), 0);
  EXPECT_EQ(game.ChapterIndex(29, GameMode::normal), 1);
  EXPECT_EQ(game.ChapterIndex(0, GameMode::normal), 0);
}

TEST_F(PrefInfoTest, CountsAreStoredAsGivenWithNoFloor) {
  // Zero is a stored value, not "absent": an empty stock must not read back as the default 1.
  PrefInfo::SetTotalHint(0);
  PrefInfo::SetTotalSkip(0);
  PrefInfo::SetCoin(0);
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
  EXPECT_EQ(PrefInfo::GetTotalSkip(), 0);
  EXPECT_EQ(PrefInfo::GetCoin(), 0);

  // There is no add or spend call: the caller reads, changes and writes back, so each step builds
  // on what the getter returned.
  PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + 3);
  PrefInfo::SetTotalSkip(PrefInfo::GetTotalSkip() - 1);
  PrefInfo::SetCoin(PrefInfo::GetCoin() + 25);
  EXPECT_EQ(PrefInfo::GetTotalHint(), 3);
  // Taking a skip from an empty stock stores -1, so whoever spends one has to check the stock
  // first.
  EXPECT_EQ(PrefInfo::GetTotalSkip(), -1);
  EXPECT_EQ(PrefInfo::GetCoin(), 25);
}

// The getters hold a stored number to its range, so a damaged or edited entry can't push an
// impossible value into the game.
TEST_F(PrefInfoTest, StoredValuesOutsideTheirRangesReadInsideThem) {
  constexpr int LOW = std::numeric_limits<int>::min(), HIGH = std::numeric_limits<int>::max();
  struct RangeCase {
    const char* key;
    int stored;
    std::function<int()> read;
    int expected;
  };
  // Counts may go as far as MAX_COUNT either way and medals from 0 to 3, while the hint step stops
  // at -1. A selected level lies between 1 and the mode's level count, 18 for hardest, and a
  // finished total between 0 and that count. The phase ends at 3, the number of hardest chapters.
  // The spin wait can't exceed its full 1800 seconds, and the free coin wait can't fall below 0.
  const RangeCase cases[] = {
      {"TotalCoin", HIGH, [] { return PrefInfo::GetCoin(); }, PrefInfo::MAX_COUNT},
      {"TotalCoin", LOW, [] { return PrefInfo::GetCoin(); }, -PrefInfo::MAX_COUNT},
      {"TotalHint", HIGH, [] { return PrefInfo::GetTotalHint(); }, PrefInfo::MAX_COUNT},
      {"TotalSkip", LOW, [] { return PrefInfo::GetTotalSkip(); }, -PrefInfo::MAX_COUNT},
      {"TotalStar_Level3", LOW, [] { return PrefInfo::GetTotalStarForLevel(3, GameMode::normal); }, 0},
      {"TotalStar_Hardest_Level3", 7, [] { return PrefInfo::GetTotalStarForLevel(3, GameMode::hardest); }, 3},
      {"Multiple_Hint__Level3", LOW, [] { return PrefInfo::GetLevelSingleHint(3, GameMode::normal); }, -1},
      {"SelectedLevel", 0, [] { return PrefInfo::GetSelectedLevel(GameMode::normal); }, 1},
      {"SelectedHardestLevel", HIGH, [] { return PrefInfo::GetSelectedLevel(GameMode::hardest); }, 18},
      {"TotalUnlockedLevel_", HIGH, [] { return PrefInfo::GetTotalUnlockedLevel(GameMode::normal); }, 420},
      {"TotalUnlockedLevel_Daily", -4, [] { return PrefInfo::GetTotalUnlockedLevel(GameMode::challenge); }, 0},
      {"Hardest_Mode_Phase", HIGH, [] { return PrefInfo::GetHardestModePhase(); }, 3},
      {"Total_Time_To_Spin", HIGH, [] { return PrefInfo::GetTotalTimeToSpin(); }, 1800},
      {"Total_Seconds_To_FreeCoin", LOW, [] { return PrefInfo::GetTotalSecondToFreeCoin(); }, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    // Written straight to the store, so the extreme value is what the getter really finds.
    Store().SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected);
  }
  // A medal sum over stored extremes no longer overflows, and a reward on top of the most coins
  // stays at the most.
  Store().SetInt("TotalStar_Level1", HIGH);
  Store().SetInt("TotalStar_Level2", HIGH);
  // Each level is cut to 3 medals before it is added, so the sum is 3 + 3 = 6.
  EXPECT_EQ(PrefInfo::GetTotalStarForChapter(1, GameMode::normal), 6);
  Store().SetInt("TotalCoin", HIGH);
  // The getter already returns MAX_COUNT, so the addition starts from the cap and not from the
  // largest int. The extra 50 is gone on the next read.
  PrefInfo::SetCoin(PrefInfo::GetCoin() + 50);
  EXPECT_EQ(PrefInfo::GetCoin(), PrefInfo::MAX_COUNT);
}

TEST_F(PrefInfoTest, DateTimesRoundTripInTheStoredForm) {
  using Setter = void (*)(const DateTime&);
  using Getter = DateTime (*)();
  struct TimeCase {
    const char* key;
    Setter set;
    Getter get;
  };
  // The setters and getters are taken as plain function pointers, so the three times run through
  // the same checks.
  const TimeCase cases[] = {
      {"Last_Spin_Time", PrefInfo::SetLastSpinTime, PrefInfo::GetLastSpinTime},
      {"Get_Last_Daily_Reward", PrefInfo::SetLastDailyReward, PrefInfo::GetLastDailyReward},
      {"Last_FreeCoin_Time_Shop", PrefInfo::SetLastFreeShopCoinTime, PrefInfo::GetLastFreeShopCoinTime},
  };
  DateTime time = DateTime::Local(2026, 3, 7, 21, 5, 9);
  time.millisecond = 640;  // the stored form keeps whole seconds
  for (const TimeCase& testCase : cases) {
    SCOPED_TRACE(testCase.key);
    testCase.set(time);
    // Month first, then day and year, with a 24-hour clock. The 640 milliseconds are cut off and
    // not rounded, so 9.64 seconds are stored as 09.
    EXPECT_EQ(Store().GetString(testCase.key), "03/07/2026 21:05:09");
    EXPECT_EQ(testCase.get(), DateTime::Local(2026, 3, 7, 21, 5, 9));
  }
  // The next level time stands apart from the table because its getter takes the current time as
  // an argument.
  PrefInfo::SetNextLevelTime(DateTime::Local(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(Store().GetString("Next_Level_Time"), "12/31/2026 23:59:59");
  // A stored time is returned as it is, however far it lies from the time passed in.
  EXPECT_EQ(PrefInfo::GetNextLevelTime(DateTime::Local(2026, 1, 1)), DateTime::Local(2026, 12, 31, 23, 59, 59));
}

TEST_F(PrefInfoTest, NextLevelTimeIsStoredOnFirstAskAndThenKept) {
  DateTime now = DateTime::Utc(2026, 5, 1, 20, 30, 15);
  now.millisecond = 500;
  // Nothing is stored yet, so this call works out now plus the default wait of a day, stores it
  // and returns it. The half second is lost in the stored form.
  const DateTime first = PrefInfo::GetNextLevelTime(now);
  EXPECT_EQ(first, DateTime::Utc(2026, 5, 2, 20, 30, 15)) << "read back in the kind of now";
  EXPECT_EQ(Store().GetString("Next_Level_Time"), "05/02/2026 20:30:15");
  // Asking two hours later gives the same time, so the wait can't be pushed back by asking again.
  EXPECT_EQ(PrefInfo::GetNextLevelTime(now.AddSeconds(7200)), first);

  Catalogue catalogue;
  // The wait is given in hours: 1.5 turns 20:30:15 into 22:00:15.
  catalogue.dailyWaitTime = 1.5;
  PrefInfo::UseCatalogue(&catalogue);
  // The stored time would be returned whatever the catalogue says, so it must go before the new
  // wait can show.
  Store().DeleteKey("Next_Level_Time");
  EXPECT_EQ(PrefInfo::GetNextLevelTime(now), DateTime::Utc(2026, 5, 1, 22, 0, 15));
}

TEST_F(PrefInfoTest, AnUnreadableStoredTimeReadsAsUnsetAndIsLogged) {
  test::LogCapture log;
  // A date with dashes and no seconds doesn't match the stored form, just as a plain word doesn't.
  Store().SetString("Last_Spin_Time", "2026-03-07 21:05");
  Store().SetString("Next_Level_Time", "tomorrow");
  EXPECT_EQ(PrefInfo::GetLastSpinTime(), DateTime::Local(2014, 1, 1));
  const DateTime now = DateTime::Local(2026, 3, 7, 8);
  // An unreadable next time is treated like an absent one: a day is added to now, and the bad text
  // is overwritten with the result.
  EXPECT_EQ(PrefInfo::GetNextLevelTime(now), DateTime::Local(2026, 3, 8, 8));
  EXPECT_EQ(Store().GetString("Next_Level_Time"), "03/08/2026 08:00:00");
  // One line for each unreadable text; both were read once.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(PrefInfoTest, StatisticsTextsShorterThanSixCharactersAreIgnored) {
  PrefInfo::SetLastUnlockedLevelsData("[]");
  PrefInfo::SetLastPlayerPassedData("[\"1\"]");  // 5 characters
  EXPECT_THAT(Store().Entries(), IsEmpty());
  // Six characters is the shortest text accepted. Anything shorter is dropped without an error,
  // and the entry stays absent.
  PrefInfo::SetLastUnlockedLevelsData("[\"10\"]");
  PrefInfo::SetLastPlayerPassedData("[\"1/2\"]");
  EXPECT_THAT(Store().Entries(), ElementsAre(TextEntry("Last_Player_Passed_Data", "[\"1/2\"]"),
                                             TextEntry("Last_Unlocked_Levels_Data", "[\"10\"]")));
  EXPECT_EQ(PrefInfo::GetLastUnlockedLevelsData(), "[\"10\"]");
  EXPECT_EQ(PrefInfo::GetLastPlayerPassedData(), "[\"1/2\"]");
}

TEST_F(PrefInfoTest, ProgressSurvivesReopeningTheStore) {
  PrefInfo::FinishLevel(3, GameMode::hardest, 3);
  PrefInfo::SetCoin(77);
  // PrefInfo holds a bare pointer to the store, so it is unbound before the store is destroyed.
  PrefInfo::Use(nullptr);
  // Closed explicitly first: in a plain assignment the new store would be opened on the same file
  // while the old one still existed.
  store_.reset();
  store_ = OpenStore("prefs.sqlite3");
  PrefInfo::Use(store_.get());
  // The values now come from the file, since the object that wrote them is gone.
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(3, GameMode::hardest));
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(3, GameMode::hardest), 3);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::hardest), 1);
  EXPECT_EQ(PrefInfo::GetCoin(), 77);
}

}  // namespace
}  // namespace inkleap
