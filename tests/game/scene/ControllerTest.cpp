// The app root on its own: the catalogue queries, the JSON lists, start-up's thresholds and
// statistics, and the theme and background selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { PrefInfo::Use(&engine_->Prefs()); }
  ~ControllerTest() override {
    // The scene is cleared while PrefInfo is still bound, so objects can reach the store as they
    // are torn down.
    engine_->GetScene().Clear();
    PrefInfo::Use(nullptr);
  }

  // A root with 38 theme materials and backgrounds of distinct colours (material i: 0x0100 * i + 1,
  // background i: 0x010000 * i + 2), created the way the scene builder does.
  Controller& MakeController() {
    GameObject& object = engine_->GetScene().CreateObject("Controller");
    // The object stays inactive until both tables are filled, so start-up finds them complete when
    // it is switched on. Start-up also reads the stored preferences, so tests set those before
    // calling MakeController.
    object.SetActive(false);
    Controller& controller = object.AddComponent<Controller>();
    for (uint32_t i = 0; i < 38; ++i) {
      controller.themeMaterials.push_back({"m" + std::to_string(i), Color::FromRgb(0x0100 * i + 1), "class_dot"});
      controller.backGroundColors.push_back(Color::FromRgb(0x010000 * i + 2));
    }
    object.SetActive(true);
    return controller;
  }

  // Matches the start of any captured line, so neither the order of the lines nor the rest of
  // their text matters.
  bool Logged(const std::string& start) const {
    return std::any_of(log_.Lines().begin(), log_.Lines().end(),
                       [&](const std::string& line) { return line.starts_with(start); });
  }

  test::HeadlessEngine engine_;
  test::LogCapture log_;
};

// The level total is levels per chapter times chapters: 28 * 15 = 420 and 6 * 3 = 18. Modes
// without levels answer 0 to all three queries.
TEST_F(ControllerTest, CatalogueQueriesAnswerZeroOutsideTheTables) {
  struct Case {
    GameMode mode;
    int perChapter, chapters, levels;
  };
  const Case cases[] = {
      {GameMode::normal, 28, 15, 420},   {GameMode::hardest, 6, 3, 18}, {GameMode::challenge, 14, 1, 14},
      {GameMode::halloween, 0, 0, 0},    {GameMode::ocean, 0, 0, 0},    {GameMode::easter, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeValue(c.mode));
    EXPECT_EQ(Controller::GetTotalLevelPerChapter(c.mode), c.perChapter);
    EXPECT_EQ(Controller::GetTotalChapter(c.mode), c.chapters);
    EXPECT_EQ(Controller::GetTotalLevel(c.mode), c.levels);
  }
  // Chapters count from 0 here while levels count from 1, so level 29 is the first of the second
  // chapter.
  EXPECT_EQ(Controller::ChapterOf(29, GameMode::normal), 1);
  EXPECT_EQ(Controller::ChapterOf(5, GameMode::halloween), 0) << "no division by a zero chapter size";
}

// Numbers in the array come back as text. An empty array is a valid answer and gives an empty
// list. Only broken JSON or a value that is not an array leads to the default and a log line.
TEST_F(ControllerTest, GetValueReadsArraysAndFallsBackToTheDefault) {
  struct Case {
    const char* json;
    std::vector<std::string> values;
    bool logged;
  };
  const Case cases[] = {
      {R"(["50","100"])", {"50", "100"}, false},
      {R"([7, "x", 1.5])", {"7", "x", "1.5"}, false},
      {R"([])", {}, false},
      {R"(["50",)", {"d1", "d2"}, true},
      {R"({"a": 1})", {"d1", "d2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A capture for this case alone, so an earlier failure is not mistaken for one of this call.
    test::LogCapture log;
    EXPECT_EQ(Controller::GetValue(c.json, R"(["d1","d2"])"), c.values);
    const bool logged = !log.Lines().empty() && log.Lines().front().starts_with("LOI DOC JSON: ");
    EXPECT_EQ(logged, c.logged);
  }
}

// The stored thresholds are broken JSON, so start-up must log that and use its default list. An
// index outside the list, above or below, answers 10000.
TEST_F(ControllerTest, StartUpReadsThresholdsAndStatisticsWithTheirDefaults) {
  PrefInfo::SetLastUnlockedLevelsData("[\"50\", not json");
  PrefInfo::SetLevelFinished(1, GameMode::normal);
  PrefInfo::SetLevelFinished(2, GameMode::normal);
  PrefInfo::SetLevelFinished(1, GameMode::hardest);
  MakeController();

  EXPECT_EQ(Controller::Instance->hardestModeUnlockedLevels,
            (std::vector<int>{50, 100, 150, 265, 293, 321, 349, 377, 405}));
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(0), 50);
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(2), 150);
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(9), 10000);
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(-1), 10000);
  EXPECT_TRUE(Logged("LOI DOC JSON: "));
  EXPECT_TRUE(Logged("DONE SETTING Data"));
  EXPECT_EQ(Controller::Instance->hardestPlayerPassedTotal.size(), 12u);
  EXPECT_EQ(Controller::Instance->hardestPlayerPassedTotal.front(), "4892/5923");
  // Only the finished marks were set above, two for normal and one for hardest, so these counts
  // come from start-up adding them up.
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::normal), 2) << "finished counts recounted at start";
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::hardest), 1);
}

// This list is valid JSON, so the default is not used, but "lots" is no number. The whole list is
// then given up, including the readable 50 and 150, and each chapter queried answers 10000.
TEST_F(ControllerTest, ThresholdsWithABadNumberLeaveEveryHardestChapterShut) {
  PrefInfo::SetLastUnlockedLevelsData(R"(["50","lots","150"])");
  MakeController();
  EXPECT_TRUE(Controller::Instance->hardestModeUnlockedLevels.empty());
  EXPECT_TRUE(Logged("LOI 2412412512"));
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(0), 10000);

  // The setter takes text and replaces the thresholds, so index 1 now gives 4.
  Controller::SetHardestLevelModeUnlockedLevel({"3", "4"});
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(1), 4);
}

// Normal chapters use their own index from 0. Hardest, challenge and halloween have the fixed
// entries 35, 36 and 37, whatever the chapter, and ocean takes entry 0.
TEST_F(ControllerTest, ThemeAndBackgroundFollowTheModeAndChapter) {
  const Controller& c = MakeController();
  auto material = [](uint32_t i) { return Color::FromRgb(0x0100 * i + 1); };
  auto background = [](uint32_t i) { return Color::FromRgb(0x010000 * i + 2); };
  struct Case {
    int chapter;
    GameMode mode;
    uint32_t index;
  };
  const Case cases[] = {
      {3, GameMode::normal, 3},     {14, GameMode::normal, 14},   {3, GameMode::hardest, 35},
      {0, GameMode::challenge, 36}, {2, GameMode::halloween, 37}, {5, GameMode::ocean, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.chapter) + " / " + std::to_string(ModeValue(k.mode)));
    EXPECT_EQ(c.GetThemeColor(k.chapter, k.mode), material(k.index));
    EXPECT_EQ(c.GetBackGroundColor(k.chapter, k.mode), background(k.index));
  }
  EXPECT_EQ(c.GetThemeColor(GameMode::hardest), material(35));
  const Color none = Color::FromRgb(0xabcdef);
  // Class 0 has no material, so the colour passed in comes back.
  EXPECT_EQ(c.ClassColor(0, none), none);
  EXPECT_EQ(c.ClassColor(1, none), material(0)) << "class k takes material k - 1";
  EXPECT_EQ(c.ClassColor(38, none), material(37));
  // An index past the 38 entries falls back to the first material.
  EXPECT_EQ(c.ThemeMaterialColor(99), material(0));
}

// Chapters count from 1 here: 2 gives the second text. A chapter of 0, one past the list and a
// mode without texts all give an empty string.
TEST_F(ControllerTest, DescriptionsAreOnePerChapterFromOne) {
  Controller& c = MakeController();
  c.descriptionTexts_Hardest = {"first", "second"};
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 2), "second");
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 3), "");
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 0), "");
  EXPECT_EQ(c.GetDescriptionText(GameMode::ocean, 1), "");
}

// A second root must leave Instance alone. PrefInfo sees changes to the first root's switches at
// once, without being bound again.
TEST_F(ControllerTest, TheFirstRootWinsAndBindsItsSwitches) {
  Controller& first = MakeController();
  GameObject& other = engine_->GetScene().CreateObject("Controller 2");
  other.AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance, &first);

  first.TEST_MODE = true;
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(7, GameMode::hardest)) << "the progress store reads the root's switch";
  // Switched off again so that the hint checks below depend on the tutorial list alone: level 3 is
  // listed and counts as having its hint used, level 4 is not.
  first.TEST_MODE = false;
  first.tutorialLevelList.push_back(3);
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(3, GameMode::normal));
  EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(4, GameMode::normal));
}

}  // namespace
}  // namespace inkleap
