// The app root on its own: the JSON lists, start-up's thresholds and statistics, descriptions.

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

// Holds an engine without a window and a log capture for tests that create the app root
// themselves. Both members exist before the constructor's body runs, so PrefInfo can be bound to
// the engine's store there.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { PrefInfo::Use(&engine_->Prefs()); }
  ~ControllerTest() override {
    // The scene is emptied while PrefInfo still has its store, so that components can use it as
    // they are destroyed.
    engine_->GetScene().Clear();
    PrefInfo::Use(nullptr);
  }

  // A root created the way the scene builder does.
  Controller& MakeController() {
    GameObject& object = engine_->GetScene().CreateObject("Controller");
    // The component is added while its object is off, so its start-up waits until the object is
    // switched on.
    object.SetActive(false);
    Controller& controller = object.AddComponent<Controller>();
    object.SetActive(true);
    return controller;
  }

  // Compares beginnings only, because what follows the prefix can vary with the error.
  bool Logged(const std::string& start) const {
    return std::any_of(log_.Lines().begin(), log_.Lines().end(),
                       [&](const std::string& line) { return line.starts_with(start); });
  }

  test::HeadlessEngine engine_;
  test::LogCapture log_;
};

TEST_F(ControllerTest, GetValueReadsArraysAndFallsBackToTheDefault) {
  struct Case {
    const char* json;
    std::vector<std::string> values;
    bool logged;
  };
  // Numbers are kept as text, so 7 becomes "7". An empty array is a valid answer and does not
  // bring in the default. An object is sound JSON but no list, so it is logged and replaced just
  // like broken text.
  const Case cases[] = {
      {R"(["50","100"])", {"50", "100"}, false},
      {R"([7, "x", 1.5])", {"7", "x", "1.5"}, false},
      {R"([])", {}, false},
      {R"(["50",)", {"d1", "d2"}, true},
      {R"({"a": 1})", {"d1", "d2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A capture of its own for each case keeps an earlier case's message from being counted here.
    test::LogCapture log;
    EXPECT_EQ(Controller::GetValue(c.json, R"(["d1","d2"])"), c.values);
    const bool logged = !log.Lines().empty() && log.Lines().front().starts_with("LOI DOC JSON: ");
    EXPECT_EQ(logged, c.logged);
  }
}

TEST_F(ControllerTest, StartUpReadsThresholdsAndStatisticsWithTheirDefaults) {
  // The text breaks off inside the list, so start-up must log it and use the nine default
  // thresholds.
  PrefInfo::SetLastUnlockedLevelsData("[\"50\", not json");
  // These calls mark levels as finished but set no totals; the counts of 2 and 1 checked at the
  // end come from start-up.
  PrefInfo::SetLevelFinished(1, GameMode::normal);
  PrefInfo::SetLevelFinished(2, GameMode::normal);
  PrefInfo::SetLevelFinished(1, GameMode::hardest);
  MakeController();

  EXPECT_EQ(Controller::Instance->hardestModeUnlockedLevels,
            (std::vector<int>{50, 100, 150, 265, 293, 321, 349, 377, 405}));
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(0), 50);
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(2), 150);
  // The nine thresholds have indexes 0 to 8. Outside them the answer is 10000, a level number high
  // enough to keep a chapter shut.
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(9), 10000);
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(-1), 10000);
  EXPECT_TRUE(Logged("LOI DOC JSON: "));
  EXPECT_TRUE(Logged("DONE SETTING Data"));
  EXPECT_EQ(Controller::Instance->hardestPlayerPassedTotal.size(), 12u);
  EXPECT_EQ(Controller::Instance->hardestPlayerPassedTotal.front(), "4892/5923");
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::normal), 2) << "finished counts recounted at start";
  EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::hardest), 1);
}

TEST_F(ControllerTest, ThresholdsWithABadNumberLeaveEveryHardestChapterShut) {
  // This is a valid list, so the defaults do not step in. The word fails later, when the texts
  // become numbers, and the whole list is then dropped, the good 50 included.
  PrefInfo::SetLastUnlockedLevelsData(R"(["50","lots","150"])");
  MakeController();
  EXPECT_TRUE(Controller::Instance->hardestModeUnlockedLevels.empty());
  EXPECT_TRUE(Logged("LOI 2412412512"));
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(0), 10000);

  // The setter replaces the list of the running root, so a good list works again without a new
  // start-up.
  Controller::SetHardestLevelModeUnlockedLevel({"3", "4"});
  EXPECT_EQ(Controller::GetHardestLevelModeUnlockedLevel(1), 4);
}

TEST_F(ControllerTest, DescriptionsAreOnePerChapterFromOne) {
  Controller& c = MakeController();
  c.descriptionTexts_Hardest = {"first", "second"};
  // Chapters count from one, so chapter 2 reads index 1. Chapter 3 is past the end, chapter 0 lies
  // before the start and the ocean mode was given no texts; these give an empty string.
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 2), "second");
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 3), "");
  EXPECT_EQ(c.GetDescriptionText(GameMode::hardest, 0), "");
  EXPECT_EQ(c.GetDescriptionText(GameMode::ocean, 1), "");
}

TEST_F(ControllerTest, TheFirstRootWinsAndBindsItsSwitches) {
  Controller& first = MakeController();
  GameObject& other = engine_->GetScene().CreateObject("Controller 2");
  // This object is already on when it gets its component, and the second root must still leave
  // Instance alone.
  other.AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance, &first);

  first.TEST_MODE = true;
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(7, GameMode::hardest)) << "the progress store reads the root's switch";
  first.TEST_MODE = false;
  // The level is added after start-up, so the store has to read the root's list at the time of the
  // question and not a copy taken earlier.
  first.tutorialLevelList.push_back(3);
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(3, GameMode::normal));
  EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(4, GameMode::normal));
}

}  // namespace
}  // namespace inkleap
