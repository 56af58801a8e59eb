/*
 * Checks the trip of a player's progress through a cloud record and back. GetSaveData gathers the
 * store's entries into a UserSaveData, ToJson and FromJson turn it into text and back, and
 * SetDataFromSave writes it to the bound store. The tests compare whole entry lists before and
 * after, so a lost or extra key shows up. They also fix what happens to data the record lacks and
 * that a bad record, refused while parsing or while applying, changes nothing.
 */
#include "progress/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "progress/PrefInfo.h"
#include "game/progress/ProgressTestSupport.h"

namespace inkleap {
namespace {

using test::IntEntry;
using test::TextEntry;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// A fixed time keeps the records the same on every run.
const DateTime NOW = DateTime::Local(2026, 4, 10, 9, 15);

class SaveDataTest : public test::ProgressTest {
 protected:
  // A player with progress in three modes: only keys the cloud record carries.
  void FillProgress() {
    PrefInfo::SetTotalHint(4);
    PrefInfo::SetTotalSkip(2);
    PrefInfo::SetAd(false);
    // The notices for phases 0 and 1 go with phase 1, because restoring a record sets the notice
    // of every phase up to its own. Without them the restored entries would differ from these.
    PrefInfo::SetHardestModePhase(1);
    PrefInfo::SetShowHardestModeNotification(0);
    PrefInfo::SetShowHardestModeNotification(1);
    // With a next time stored, building a record has nothing to fill in and so leaves the store
    // unchanged.
    PrefInfo::SetNextLevelTime(DateTime::Local(2026, 4, 11, 8, 0, 5));
    const int normalMedals[] = {3, 1, 2};
    for (int level = 1; level <= 3; ++level) {
      // Each mode ends with its last finished level selected, which is also the level a restore
      // selects from the record's list.
      PrefInfo::SetSelectedLevel(level, GameMode::normal);
      PrefInfo::FinishLevel(level, GameMode::normal, normalMedals[level - 1]);
    }
    PrefInfo::SetReceivedFreeHint(1, GameMode::normal);
    PrefInfo::SetLevelHint(2, GameMode::normal);
    for (int level = 1; level <= 2; ++level) {
      PrefInfo::SetSelectedLevel(level, GameMode::hardest);
      PrefInfo::FinishLevel(level, GameMode::hardest, 2);
    }
    PrefInfo::SetSelectedLevel(2, GameMode::challenge);
    PrefInfo::FinishLevel(1, GameMode::challenge, 3);
    // No medals, as after a skip, so the record also has a finished level with totalStar 0.
    PrefInfo::FinishLevel(2, GameMode::challenge, 0);
    PrefInfo::SetLevelSingleHint(2, GameMode::challenge, 1);
    PrefInfo::SetReceivedFreeHint(1, GameMode::challenge);
    // The recount stores a total for every stored mode, zeros included, just as a restore does.
    // That keeps the two entry lists comparable.
    PrefInfo::RecountFinishedLevels();
  }

  // The record of FillProgress as JSON, for mutation.
  Json GoodRecord() {
    // Filling the fixture's store is a side effect that callers rely on: after this call the store
    // holds the same progress as the record.
    FillProgress();
    return Json::parse(PrefInfo::GetSaveData("p-17", "Ada", NOW).ToJson());
  }
};

TEST_F(SaveDataTest, RecordCarriesTheStoredProgress) {
  FillProgress();
  Store().SetInt("ShareGame", 1);
  const UserSaveData data = PrefInfo::GetSaveData("p-17", "Ada", NOW);
  EXPECT_EQ(data.id, "p-17");
  EXPECT_EQ(data.userName, "Ada");
  // The arguments are level, mode, medals, hint, free hint and hint step. Level 1 received a free
  // hint, level 2 had its hint revealed, and -1 stands for no hint step stored.
  EXPECT_THAT(data.levelDatas_Normal, ElementsAre(LevelSaveData(1, 0, 3, false, true, -1),
                                                  LevelSaveData(2, 0, 1, true, false, -1),
                                                  LevelSaveData(3, 0, 2, false, false, -1)));
  EXPECT_THAT(data.levelDatas_Hardest,
              ElementsAre(LevelSaveData(1, 1, 2, false, false, -1), LevelSaveData(2, 1, 2, false, false, -1)));
  // The "Daily" list holds the challenge levels, mode 2. Level 2 was finished without medals and
  // has hint step 1.
  EXPECT_THAT(data.levelDatas_Daily,
              ElementsAre(LevelSaveData(1, 2, 3, false, true, -1), LevelSaveData(2, 2, 0, false, false, 1)));
  EXPECT_TRUE(data.levelDatas_Halloween.empty());
  EXPECT_FALSE(data.isUsingAds);
  EXPECT_TRUE(data.shareGame);
  EXPECT_FALSE(data.inviteGame);
  EXPECT_EQ(data.totalHint, 4);
  EXPECT_EQ(data.totalSkip, 2);
  EXPECT_EQ(data.hardestModePhase, 1);
  EXPECT_EQ(data.nextLevelTime, "04/11/2026 08:00:05");

  const Json json = Json::parse(data.ToJson());
  // The ordinary Json type sorts its keys, so the order in which the fields are written can only
  // be seen through ordered_json.
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(data.ToJson());
  std::vector<std::string> keys;
  for (const auto& item : ordered.items()) keys.push_back(item.key());
  // Pens and effects are absent because the store has none. The coins and an empty settings object
  // are written all the same.
  EXPECT_THAT(keys, ElementsAre("id", "userName", "levelDatas_Normal", "levelDatas_Hardest", "levelDatas_Daily",
                                "levelDatas_Halloween", "isUsingAds", "shareGame", "inviteGame", "likeFanpage",
                                "totalHint", "totalSkip", "hardestModePhase", "nextLevelTime", "totalCoin", "settings"));
  EXPECT_THAT(data.ToJson(), HasSubstr("{\"id\":\"p-17\",\"userName\":\"Ada\",\"levelDatas_Normal\":[{\"level\":1,"
                                       "\"mode\":0,\"totalStar\":3,\"hint\":false,\"didReceiveFreeHint\":true,"
                                       "\"multipleHint\":-1}"));
  EXPECT_EQ(json["levelDatas_Halloween"], Json::array());
}

TEST_F(SaveDataTest, RestoreIntoAFreshStoreGivesTheSameEntries) {
  FillProgress();
  const std::vector<PrefEntry> original = Store().Entries();
  const std::string text = PrefInfo::GetSaveData("p-17", "Ada", NOW).ToJson();
  ASSERT_EQ(Store().Entries(), original) << "building the record writes nothing when a next time is stored";

  auto parsed = UserSaveData::FromJson(text);
  ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
  // Parsing and writing again gives the identical text, so no field is lost or reordered on the
  // way.
  EXPECT_EQ(parsed->ToJson(), text);

  auto fresh = OpenStore("fresh.sqlite3");
  PrefInfo::Use(fresh.get());
  fresh->SetInt("TotalCoin", 900);  // the record's coins (the default 200) replace these
  fresh->SetInt("MusicOn", 0);      // a setting the record does not carry stays
  fresh->SetInt("Gift_Progress", 4);  // what the record does not carry goes back to its default
  ASSERT_TRUE(PrefInfo::SetDataFromSave(*parsed).Ok());
  // What the first store had, plus the two entries that differ: the setting kept from the new
  // store and the coins, which the record states as 200 although the first store never saved them.
  std::vector<PrefEntry> expected = original;
  expected.push_back(IntEntry("MusicOn", 0));
  expected.push_back(IntEntry("TotalCoin", 200));
  // Entries returns its list sorted by key, so the two added at the end have to be moved into
  // place.
  std::sort(expected.begin(), expected.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  EXPECT_EQ(fresh->Entries(), expected);
  // The same record but for the setting this machine kept.
  Json again = Json::parse(PrefInfo::GetSaveData("p-17", "Ada", NOW).ToJson());
  // The new store's own setting now shows up in its record. It is emptied below so that the rest
  // can be compared with the first record.
  EXPECT_EQ(again["settings"], (Json{{"MusicOn", 0}}));
  again["settings"] = Json::object();
  EXPECT_EQ(again, Json::parse(text));
}

// A shop that has handed out its free items, settings and a social reward.
void FillExtras(PreferenceStore& store, int coins) {
  store.SetInt("TotalCoin", coins);
  for (const char* key : {"FirstGame", "Pen0", "Pen3", "FirstGame1", "Effect0", "Effect2", "ShareGame"}) store.SetInt(key, 1);
  store.SetInt("CurrentPen", 3);
  store.SetInt("CurrentEffect", 2);
  store.SetInt("MusicOn", 0);
  store.SetInt("SoundOn", 1);
}

TEST_F(SaveDataTest, RestoreTakesCoinsPensSettingsAndFlagsFromTheRecord) {
  FillProgress();
  FillExtras(Store(), 750);
  const std::string text = PrefInfo::GetSaveData("p-17", "Ada", NOW).ToJson();
  const Json record = Json::parse(text);
  EXPECT_EQ(record["totalCoin"], 750);
  // The "Pen0" and "Pen3" flags become a list of their numbers, and the effects likewise.
  EXPECT_EQ(record["pens"], Json::array({0, 3}));
  EXPECT_EQ(record["effects"], Json::array({0, 2}));
  EXPECT_EQ(record["settings"], (Json{{"MusicOn", 0}, {"SoundOn", 1}}));

  auto other = OpenStore("other.sqlite3");
  // The record's text is already built, so the bound store can be changed: what follows writes to
  // the second store only.
  PrefInfo::Use(other.get());
  // This store starts with a pen, a social flag and a setting that the record lacks, so replacing,
  // merging and keeping can each be seen.
  for (const char* key : {"FirstGame", "Pen0", "Pen5", "InviteGame"}) other->SetInt(key, 1);
  other->SetInt("CurrentPen", 5);
  other->SetInt("TotalCoin", 10);
  other->SetInt("SoundOn", 0);
  other->SetInt("KidMode", 1);
  ASSERT_TRUE(PrefInfo::SetDataFromSave(UserSaveData::FromJson(text).Value()).Ok());
  EXPECT_EQ(PrefInfo::GetCoin(), 750);
  // Pens are replaced as a set and not merged, so one that only this store had is removed, and the
  // selected pen moves from 5 to 3.
  EXPECT_FALSE(other->HasKey("Pen5")) << "the record's pens replace this machine's";
  EXPECT_EQ(other->GetInt("Pen3"), 1);
  EXPECT_EQ(other->GetInt("CurrentPen"), 3);
  EXPECT_EQ(other->GetInt("Effect2"), 1);
  EXPECT_EQ(other->GetInt("CurrentEffect"), 2);
  EXPECT_EQ(other->GetInt("SoundOn"), 1);
  EXPECT_EQ(other->GetInt("MusicOn"), 0);
  EXPECT_EQ(other->GetInt("KidMode"), 1) << "a setting the record does not carry stays";
  // A reward granted on either side stays granted.
  EXPECT_EQ(other->GetInt("ShareGame"), 1);
  EXPECT_EQ(other->GetInt("InviteGame"), 1);
}

TEST_F(SaveDataTest, AnOlderRecordLeavesCoinsPensAndSettingsAsTheyAre) {
  Json record = GoodRecord();
  // Leaves the fields an older record would have. Their absence must mean "leave alone" and not
  // "reset".
  for (const char* field : {"totalCoin", "pens", "effects", "currentPen", "currentEffect", "settings"}) record.erase(field);
  // Called after GoodRecord, so the record knows nothing of these values and they can only survive
  // by being left in place.
  FillExtras(Store(), 640);
  ASSERT_TRUE(PrefInfo::SetDataFromSave(UserSaveData::FromJson(record.dump()).Value()).Ok());
  EXPECT_EQ(PrefInfo::GetCoin(), 640);
  for (const char* key : {"FirstGame", "Pen0", "Pen3", "FirstGame1", "Effect0", "Effect2", "ShareGame", "SoundOn"}) {
    EXPECT_EQ(Store().GetInt(key), 1) << key;
  }
  EXPECT_EQ(Store().GetInt("CurrentPen"), 3);
  // The fallback of 1 makes a deleted entry fail the check: only a stored 0 gives 0.
  EXPECT_EQ(Store().GetInt("MusicOn", 1), 0);
  // The level progress is still restored although the newer fields are missing.
  EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::normal), 3);
}

TEST_F(SaveDataTest, RestoreFollowsThePhaseListsAndSelectedLevels) {
  // Built in code and not parsed, so the fields not set here keep the defaults of UserSaveData.
  UserSaveData data;
  data.totalHint = 0;
  data.totalSkip = 5;
  data.hardestModePhase = 2;
  data.nextLevelTime = "01/02/2027 03:04:05";
  data.levelDatas_Normal = {LevelSaveData(1, 0, 0, false, false, -1), LevelSaveData(2, 0, 3, true, false, -1)};
  data.shareGame = true;  // a social flag set in the record is set here too
  Store().SetInt("Pen3", 1);  // the record carries no pens: this machine's stay
  ASSERT_TRUE(PrefInfo::SetDataFromSave(data).Ok());
  // Phase 2 sets the notices of phases 0, 1 and 2. The selected level is the last in the list,
  // here 2. Level 1 has no medals and so no medal entry, and a hint step of -1 writes none either.
  // No coins are written because the record has none, while each of the five stored modes gets its
  // total.
  EXPECT_THAT(Store().Entries(),
              ElementsAre(IntEntry("Ads", 1), IntEntry("DidShowHardestModeNotification_AtPhase_0", 1),
                          IntEntry("DidShowHardestModeNotification_AtPhase_1", 1),
                          IntEntry("DidShowHardestModeNotification_AtPhase_2", 1), IntEntry("Finish_Level1", 1),
                          IntEntry("Finish_Level2", 1), IntEntry("Hardest_Mode_Phase", 2), IntEntry("Hint_Level2", 1),
                          TextEntry("Next_Level_Time", "01/02/2027 03:04:05"), IntEntry("Pen3", 1),
                          IntEntry("SelectedLevel", 2), IntEntry("ShareGame", 1), IntEntry("TotalHint", 0), IntEntry("TotalSkip", 5), IntEntry("TotalStar_Level2", 3),
                          IntEntry("TotalUnlockedLevel_", 2), IntEntry("TotalUnlockedLevel_Daily", 0),
                          IntEntry("TotalUnlockedLevel_Halloween", 0), IntEntry("TotalUnlockedLevel_Hardest", 0),
                          IntEntry("TotalUnlockedLevel_Ocean", 0)));
  // Modes with empty lists keep level 1 selected, so their first level stays open.
  EXPECT_EQ(PrefInfo::GetSelectedLevel(GameMode::hardest), 1);
  // The empty list writes no selected level, so this is the default for an absent entry.
  EXPECT_EQ(PrefInfo::GetSelectedLevel(GameMode::challenge), 1);
}

TEST_F(SaveDataTest, MissingOrNullListsReadAsEmpty) {
  // A list that is left out and one that is null must both mean "no progress in this mode" and not
  // an error.
  Json record = GoodRecord();
  record.erase("levelDatas_Daily");
  record["levelDatas_Halloween"] = nullptr;
  auto parsed = UserSaveData::FromJson(record.dump());
  ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
  EXPECT_TRUE(parsed->levelDatas_Daily.empty());
  auto fresh = OpenStore("fresh.sqlite3");
  PrefInfo::Use(fresh.get());
  ASSERT_TRUE(PrefInfo::SetDataFromSave(*parsed).Ok());
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::normal), 3);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::hardest), 2);
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::challenge), 0);
  // The store bound here started empty and the record lists no challenge levels, so nothing may
  // mark this one as finished.
  EXPECT_FALSE(PrefInfo::IsThisLevelUnlocked(1, GameMode::challenge));
}

// A case damages a copy of the good record or gives its own text. With neither, the loop cuts the
// good text in half or, for the nested case, uses a text built before it.
struct BadCase {
  const char* name;
  std::function<void(Json&)> damage;  // unused when `text` is set
  const char* text;
  const char* reason;                 // part of the error
};

TEST_F(SaveDataTest, ABadRecordLeavesTheStoreUntouched) {
  const Json good = GoodRecord();
  // Coins and a pen the record doesn't have: if any part of a bad record were applied, the store's
  // entries would no longer match.
  PrefInfo::SetCoin(1234);
  Store().SetInt("Pen2", 1);
  const std::string goodText = good.dump();
  // Several expected ranges follow the catalogue: normal ends at level 420 and hardest at 18, and
  // halloween has no levels, so its range 1..0 admits none. The phase ends at 3, one for each
  // hardest chapter. 4294967296 is 2 to the power of 32, which no 32-bit integer can hold.
  const BadCase cases[] = {
      {"truncated", nullptr, nullptr, "not JSON"},
      {"not an object", nullptr, "[1,2]", "not a JSON object"},
      {"hint count as text", [](Json& j) { j["totalHint"] = "4"; }, nullptr, "totalHint is not an integer"},
      {"hint count as fraction", [](Json& j) { j["totalHint"] = 4.5; }, nullptr, "totalHint is not an integer"},
      {"hint count too large", [](Json& j) { j["totalHint"] = 4294967296LL; }, nullptr, "32-bit"},
      {"ads as number", [](Json& j) { j["isUsingAds"] = 1; }, nullptr, "isUsingAds is not a boolean"},
      {"list as object", [](Json& j) { j["levelDatas_Normal"] = Json::object(); }, nullptr, "not an array"},
      {"entry as number", [](Json& j) { j["levelDatas_Normal"][1] = 7; }, nullptr, "levelDatas_Normal[1]"},
      {"entry hint as number", [](Json& j) { j["levelDatas_Normal"][0]["hint"] = 1; }, nullptr, "hint"},
      {"missing hint count", [](Json& j) { j.erase("totalHint"); }, nullptr, "totalHint is missing"},
      {"missing next time", [](Json& j) { j.erase("nextLevelTime"); }, nullptr, "nextLevelTime is missing"},
      {"missing entry field", [](Json& j) { j["levelDatas_Daily"][0].erase("multipleHint"); }, nullptr,
       "levelDatas_Daily[0].multipleHint is missing"},
      {"level 0", [](Json& j) { j["levelDatas_Normal"][2]["level"] = 0; }, nullptr, "outside 1..420"},
      {"level past the mode", [](Json& j) { j["levelDatas_Hardest"][0]["level"] = 19; }, nullptr, "outside 1..18"},
      {"level of a mode without levels",
       [](Json& j) { j["levelDatas_Halloween"] = Json::parse(R"([{"level":1,"mode":3,"totalStar":1,"hint":false,
         "didReceiveFreeHint":false,"multipleHint":-1}])"); },
       nullptr, "outside 1..0"},
      {"unknown mode", [](Json& j) { j["levelDatas_Normal"][0]["mode"] = 9; }, nullptr, "is no mode"},
      {"mode of another list", [](Json& j) { j["levelDatas_Hardest"][1]["mode"] = 0; }, nullptr,
       "does not belong"},
      {"level twice", [](Json& j) { j["levelDatas_Normal"][1]["level"] = 1; }, nullptr, "listed twice"},
      {"four medals", [](Json& j) { j["levelDatas_Normal"][0]["totalStar"] = 4; }, nullptr, "outside 0..3"},
      {"hint step below -1", [](Json& j) { j["levelDatas_Daily"][1]["multipleHint"] = -2; }, nullptr, "below -1"},
      {"negative skips", [](Json& j) { j["totalSkip"] = -1; }, nullptr, "negative"},
      {"phase past the chapters", [](Json& j) { j["hardestModePhase"] = 2000000000; }, nullptr, "outside 0..3"},
      {"unreadable next time", [](Json& j) { j["nextLevelTime"] = "2026-04-11 08:00"; }, nullptr, "nextLevelTime"},
      {"coins as text", [](Json& j) { j["totalCoin"] = "many"; }, nullptr, "totalCoin is not an integer"},
      {"a pen that is no id", [](Json& j) { j["pens"] = Json::array({0, "3"}); }, nullptr, "pens[1]"},
      {"pens as object", [](Json& j) { j["pens"] = Json::object(); }, nullptr, "pens is not an array"},
      {"a setting as text", [](Json& j) { j["settings"] = Json{{"MusicOn", "on"}}; }, nullptr, "settings.MusicOn"},
      {"number beyond the double range in an ignored field", nullptr,
       R"({"totalHint":1,"totalSkip":1,"hardestModePhase":0,"nextLevelTime":"x","extra":1e309})", "not JSON"},
      {"nested 100000 deep", nullptr, nullptr, "nested deeper than"},
  };
  const std::string deep = "{\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::vector<PrefEntry> before = Store().Entries();
  // The bytes include the write-ahead log, so a write that has not yet reached the main file is
  // noticed as well.
  const std::string fileBefore = test::FileBytes(Store().File());
  for (const BadCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    std::string text;
    // Wrapped in a string_view so that the characters are compared and not the pointers.
    if (std::string_view(testCase.name) == "nested 100000 deep") {
      text = deep;
    } else if (testCase.text) {
      text = testCase.text;
    } else if (testCase.damage) {
      // Each case starts from its own copy, so one kind of damage can't hide the next.
      Json damaged = good;
      testCase.damage(damaged);
      text = damaged.dump();
    } else {
      // Half of the text lacks at least the closing brace of the outer object, so it can't be
      // JSON.
      text = goodText.substr(0, goodText.size() / 2);
    }
    // A new capture for each case, so the count of log lines below belongs to this record alone.
    test::LogCapture log;
    std::string error;
    auto parsed = UserSaveData::FromJson(text);
    // A record may be refused while it is parsed or only when it is applied. Either one passes, as
    // long as the message names the reason.
    if (!parsed.Ok()) {
      error = parsed.ErrorMessage();
    } else {
      Result<void> applied = PrefInfo::SetDataFromSave(*parsed);
      ASSERT_FALSE(applied.Ok());
      error = applied.ErrorMessage();
      EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("rejected"))) << "one log line";
    }
    EXPECT_THAT(error, HasSubstr(testCase.reason));
    EXPECT_EQ(Store().Entries(), before);
  }
  EXPECT_EQ(test::FileBytes(Store().File()), fileBefore) << "the store's file is byte for byte as it was";
  // Shows that the cases failed because of their damage and not because of the record they all
  // start from.
  EXPECT_TRUE(UserSaveData::FromJson(goodText).Ok()) << "the undamaged record is sound";
}

TEST_F(SaveDataTest, OptionalFieldsTakeTheirDefaults) {
  // Four fields and one unknown name. The unknown one is ignored, so a record with additional
  // fields still loads.
  auto parsed = UserSaveData::FromJson(R"({"totalHint":2,"totalSkip":1,"hardestModePhase":0,
      "nextLevelTime":"04/11/2026 08:00:05","futureField":[1,2]})");
  ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
  EXPECT_EQ(parsed->id, "");
  // Ads default to on, unlike the social flags, which default to off.
  EXPECT_TRUE(parsed->isUsingAds);
  EXPECT_FALSE(parsed->likeFanpage);
  EXPECT_TRUE(parsed->levelDatas_Normal.empty());
}

}  // namespace
}  // namespace inkleap
