// The whole game scene over the fixture levels: what it builds, the menu start-up shows and the
// way from it into a level and back, the level a development start enters, and the locked
// halloween levels.

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "progress/PrefInfo.h"
#include "menu/MenuController.h"
#include "scene/Controller.h"
#include "game/scene/SceneTestSupport.h"
#include "ui/MessagePanel.h"
#include "ui/SaveFailureNotice.h"

namespace inkleap {
namespace {

using test::GameSceneFixture;

// Reports only that the name is somewhere in the recording; order and repeats are not looked at.
// The service is dereferenced unchecked, so the engine's scene must already provide a
// RecordingAnalytics.
bool Recorded(Engine& engine, const std::string& name) {
  const std::vector<std::string> names = engine.GetScene().Services().Find<RecordingAnalytics>()->Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(GameSceneFixture, BuildsTheSceneStartsInTheMenuAndEntersTheFirstLevel) {
  Build();
  for (const char* path : {"SceneServices", "CameraRig/Main Camera", "EventSystem", "DataLoader", "DrawingManager",
                           "GameController", "Canvas", "MenuCanvas/Menu", "Controller"}) {
    EXPECT_NE(engine_->GetScene().Find(path), nullptr) << path;
  }
  // The title shows, then the list glides to level 1.
  Seconds(3);
  EXPECT_FALSE(CurrentLevelReport()) << "start-up shows the menu";
  // Tap runs two frames itself, so the press has been handled before the next second is counted.
  ASSERT_TRUE(Tap("Level 1"));
  Seconds(1);
  const std::optional<LevelReport> report = CurrentLevelReport();
  // Asserted rather than expected, because the lines below dereference the optional.
  ASSERT_TRUE(report);
  EXPECT_EQ(report->mode, GameMode::normal);
  EXPECT_EQ(report->level, 1);
  EXPECT_EQ(report->strokes, 0);
  EXPECT_FLOAT_EQ(report->ink, 10.0f) << "the ink starts at the level's budget";
  EXPECT_TRUE(MessageBoxShown()) << "the first level opens with its tutorial message";
  // While the tutorial message is up the level accepts no strokes. The same question is asked
  // again after Close and must then be answered the other way.
  EXPECT_FALSE(LevelTakesStrokes(engine_->GetScene()));
  EXPECT_EQ(PrefInfo::GetSelectedLevel(GameMode::normal), 1);
  // Entering one level logs two names: FacebookManager writes the mode name and the plain number,
  // FireBaseManager a title and the number padded to three digits.
  EXPECT_TRUE(Recorded(*engine_, "MODE_normal_LEVEL_1"));
  EXPECT_TRUE(Recorded(*engine_, "LEVEL_NORMAL_001"));

  ASSERT_TRUE(Tap("Close"));
  Seconds(1);
  EXPECT_TRUE(LevelTakesStrokes(engine_->GetScene()));
  const std::vector<std::vector<Vec2>> hints = CurrentHintLines();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].size(), 9u);
  // A map still sliding would carry its offset into the hint points, so this x also shows that the
  // slide has ended.
  EXPECT_NEAR(hints[0].front().x, -0.8f, 1e-4f) << "the level sits at the origin once it has slid in";
}

TEST_F(GameSceneFixture, StartsInTheLevelAskedFor) {
  Build(LevelData{1, GameMode::hardest, nullptr});
  Seconds(1);
  const std::optional<LevelReport> report = CurrentLevelReport();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->mode, GameMode::hardest);
  EXPECT_EQ(report->level, 1);
  // No message is closed first here: unlike normal level 1, this level takes strokes as soon as it
  // is in.
  EXPECT_TRUE(LevelTakesStrokes(engine_->GetScene()));
  EXPECT_EQ(CurrentHintLines().size(), 2u);
}

TEST_F(GameSceneFixture, RefusesALevelWithoutAFile) {
  GameSceneOptions options;
  options.levelsFolder = test::SceneLevels();
  options.startLevel = LevelData{9, GameMode::normal, nullptr};
  Result<void> built = BuildGameScene(engine_->GetScene(), options);
  ASSERT_FALSE(built.Ok());
  // The message has to name the mode and the number, so that a missing file can be traced from the
  // error alone.
  EXPECT_NE(built.ErrorMessage().find("normal/9"), std::string::npos) << built.ErrorMessage();

  // With the start level cleared, the second build can fail only because of the folder, not
  // because of level 9 again.
  options.startLevel.reset();
  options.levelsFolder = test::SceneLevels() / "no such folder";
  EXPECT_FALSE(BuildGameScene(engine_->GetScene(), options).Ok());
}

TEST_F(GameSceneFixture, AnOpenLevelWithoutAFileKeepsThePlayerInTheMenu) {
  // Level 2 is selected, so its button is open; the fixture folder has no file past normal 2.
  PrefInfo::Use(&engine_->Prefs());
  // The order matters: PrefInfo is bound to this engine's store first, so the 3 is already there
  // when Build makes the menu.
  PrefInfo::SetSelectedLevel(3, GameMode::normal);
  Build();
  Seconds(3);
  ASSERT_TRUE(Tap("Level 3"));
  Seconds(1);
  // Both halves are needed: no level may be left half entered, and the menu must still be active.
  EXPECT_FALSE(CurrentLevelReport());
  EXPECT_TRUE(MenuController::Instance->GetGameObject().ActiveInHierarchy());
}

TEST_F(GameSceneFixture, LeavingALevelReturnsToTheMenu) {
  Build(LevelData{1, GameMode::hardest, nullptr});
  Seconds(1);
  ASSERT_TRUE(CurrentLevelReport());
  GameController::Instance->Close();
  // No frame has run since Close, so the level has to be gone by the time the call returns; only
  // the menu's slide takes the two seconds that follow.
  EXPECT_FALSE(CurrentLevelReport()) << "the level is put away at once";
  Seconds(2);
  EXPECT_FALSE(CurrentLevelReport()) << "no level is entered again";
  EXPECT_TRUE(MenuController::Instance->GetGameObject().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(MenuController::Instance->GetTransform().LocalPosition().x, 0.0f) << "the menu has slid in";
}

TEST_F(GameSceneFixture, HalloweenLevelsWaitForLevel161) {
  Build(LevelData{1, GameMode::hardest, nullptr});
  Seconds(1);
  struct Case {
    int finishedNormal;
    bool locked;
  };
  // The two cases sit on either side of the limit, 160 locked and 161 open. They share one scene
  // and run in this order, so the first must close its message or the second would still see it.
  for (const Case c : {Case{160, true}, Case{161, false}}) {
    SCOPED_TRACE(c.finishedNormal);
    PrefInfo::SetTotalUnlockedLevel(c.finishedNormal, GameMode::normal);
    Controller::Instance->ActiveGame(LevelData{1, GameMode::halloween, nullptr});
    // Asked with no frame in between: the lock message is raised within the ActiveGame call.
    EXPECT_EQ(MessageBoxShown(), c.locked);
    // No halloween level ships, so an open one is refused for want of its file and the player
    // stays in the level they were in; a locked one never gets that far.
    EXPECT_FALSE(Recorded(*engine_, "LEVEL_HALLOWEEN_001"));
    // Holds in both cases, since neither the lock nor the refusal may disturb the hardest level
    // entered at the start.
    EXPECT_EQ(CurrentLevelReport()->mode, GameMode::hardest);
    if (c.locked) {
      EXPECT_EQ(MessagePanel::Instance->header->GetText(), Controller::HALLOWEEN_LOCK_HEADER);
      EXPECT_EQ(MessagePanel::Instance->body->GetText(), "Come back later");
      EXPECT_EQ(MessagePanel::Instance->footer->GetText(), "Thank you");
      Seconds(0.5);
      ASSERT_TRUE(Tap("Close"));
      Seconds(1);
    }
  }
}

TEST_F(GameSceneFixture, ThePlayerIsToldOnceWhenProgressCannotBeSavedAndItIsSavedLater) {
  Build(LevelData{1, GameMode::hardest, nullptr});
  Seconds(1);
  const std::filesystem::path file = engine_.DataDir() / "prefs.sqlite3";
  // An outside program holds the file's write lock, as a full disk would refuse the write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first write,
  // and the save below would then succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  PrefInfo::SetCoin(777);
  Seconds(0.5);
  ASSERT_TRUE(MessageBoxShown());
  EXPECT_EQ(MessagePanel::Instance->header->GetText(), SaveFailureNotice::HEADER);
  ASSERT_TRUE(Tap("Close"));
  // Two whole retry periods, so at least one retry has failed again by now and has had its chance
  // to raise a second message.
  Seconds(2 * SaveFailureNotice::RETRY_SECONDS);
  EXPECT_FALSE(MessageBoxShown()) << "told once while the failure lasts";
  EXPECT_TRUE(engine_->Prefs().SavesFailing());

  // Rolling back frees the lock and leaves nothing of this connection's own in the file.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // One period plus half a second: the next retry falls inside this wait wherever in its period
  // the lock was released. PrefInfo is not touched again, so only the retry can save the coins.
  Seconds(SaveFailureNotice::RETRY_SECONDS + 0.5);
  EXPECT_FALSE(engine_->Prefs().SavesFailing()) << "retried without another write";
  EXPECT_FALSE(MessageBoxShown());
  // A second connection reads the file itself, so 777 cannot come from a value the store merely
  // holds in memory.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = 'TotalCoin'", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 777);
  // The statement goes before its connection, because sqlite3_close refuses to close while a
  // statement is still open.
  sqlite3_finalize(stmt);
  sqlite3_close(reader);
}

}  // namespace
}  // namespace inkleap
