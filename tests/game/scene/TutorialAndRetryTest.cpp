// What a new player meets on the tutorial levels and when restarting: each new idea has its card,
// the ink lesson of level 2 is not repeated on a retry, and a stroke drawn while the level restarts
// stays out of the next attempt.

#include <gtest/gtest.h>

#include "drawing/DrawingManager.h"
#include "game/scene/SceneTestSupport.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "play/TutorialOverlays.h"
#include "ui/MessagePanel.h"

namespace inkleap::test {
namespace {

class TutorialScene : public GameSceneFixture {
 protected:
  // Leaves levelsFolder at its default, where the fixture's Build points it at the fixture levels.
  // Levels such as 4, 35 and 44 are not among those.
  void BuildShipped(int level) {
    GameSceneOptions options;
    options.startLevel = LevelData{level, GameMode::normal, nullptr};
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
  }
  // Goes through GameController::Instance on each call, so it answers for the scene built last and
  // may be used only after a build.
  const TutorialCards* Cards() const { return GameController::Instance->tut->GetComponent<TutorialCards>(); }
};

TEST_F(TutorialScene, EachTutorialLevelExplainsItsIdeaForAMoment) {
  struct Case {
    int level;
    bool card;
  };
  for (const Case c : {Case{4, true}, Case{35, true}, Case{44, true}, Case{3, false}}) {
    SCOPED_TRACE(c.level);
    // One engine serves all four cases. The old scene is cleared and given a frame before the next
    // one is built.
    engine_->GetScene().Clear();
    engine_->Frame(1.0 / 60.0);
    BuildShipped(c.level);
    Seconds(1);
    // Not every level opens with a message, so one is closed only if it is there.
    if (MessagePanel::Instance && MessagePanel::Instance->IsActive()) MessagePanel::Instance->Close();
    const GameObject* shown = Cards()->Shown();
    // Asserted because the name is read through the pointer next. Level 3 expects null and leaves
    // the loop body after this check.
    ASSERT_EQ(shown != nullptr, c.card);
    if (!c.card) continue;
    EXPECT_EQ(shown->Name(), "Tutorial " + std::to_string(c.level));
    Seconds(TutorialCards::SHOW_SECONDS + TutorialCards::FADE_SECONDS);
    EXPECT_EQ(Cards()->Shown(), nullptr) << "it fades";
  }
  // The scene is now that of level 3, the last case, so the cards exist even on a level that shows
  // none.
  EXPECT_TRUE(GameController::Instance->tutLv4) << "the named cards exist";
  EXPECT_TRUE(GameController::Instance->tutLv25);
}

TEST_F(GameSceneFixture, TheInkLessonOfLevelTwoIsNotRepeatedOnARetry) {
  Build(LevelData{2, GameMode::normal, nullptr});
  Seconds(1);
  ASSERT_TRUE(MessagePanel::Instance->IsActive()) << "the lesson as the level opens";
  MessagePanel::Instance->Close();
  Seconds(1);
  GameController::Instance->Retry();
  Seconds(1.5);
  EXPECT_FALSE(MessagePanel::Instance->IsActive());
  // The missing message alone could also mean that the restart never finished; canPress shows that
  // the new attempt can be played.
  EXPECT_TRUE(GameController::Instance->ui->canPress);
}

TEST_F(GameSceneFixture, AStrokeDrawnWhileTheLevelRestartsStaysOutOfTheNextAttempt) {
  Build(LevelData{1, GameMode::hardest, nullptr});
  Seconds(1);
  const Camera& camera = *Camera::Main(engine_->GetScene());
  auto screen = [&camera](Vec2 world) { return camera.WorldToScreen(world); };
  engine_->Scripted().Down(screen({-2.0f, 2.0f}));
  Frames(1);
  // Ten moves of 0.1, one a frame, take the finger from x -2.0 to -1.0.
  for (int i = 1; i <= 10; ++i) {
    engine_->Scripted().Move(screen({-2.0f + 0.1f * i, 2.0f}));
    Frames(1);
  }
  // Without a stroke under way at the restart, the zero count further down would prove nothing.
  ASSERT_TRUE(DrawingManager::Instance->IsDrawing());
  GameController::Instance->Retry();
  // The finger goes on drawing through the flash and the set-up.
  for (int i = 11; i <= 50; ++i) {
    // Forty more frames without lifting, x running from -1.45 to 0.5 and y wavering between 2.00
    // and 2.04, so that the finger keeps moving while the restart goes on.
    engine_->Scripted().Move(screen({-2.0f + 0.05f * i, 2.0f + 0.01f * (i % 5)}));
    Frames(1);
  }
  engine_->Scripted().Up(screen({0.5f, 2.0f}));
  Frames(2);
  EXPECT_EQ(DrawingManager::Instance->StrokeCount(), 0) << "nothing of the old gesture in the new attempt";
  // The ink must be back at the level's full budget: the old gesture may neither leave a stroke
  // nor cost the new attempt anything.
  EXPECT_FLOAT_EQ(DrawingManager::Instance->currentInk,
                  static_cast<float>(GameController::Instance->CurrentLevelMap()->maxInk));
  // A fresh touch draws as usual.
  engine_->Scripted().Down(screen({-2.0f, 2.0f}));
  Frames(1);
  for (int i = 1; i <= 6; ++i) {
    engine_->Scripted().Move(screen({-2.0f + 0.1f * i, 2.0f}));
    Frames(1);
  }
  engine_->Scripted().Up(screen({-1.4f, 2.0f}));
  Frames(2);
  // Exactly one stroke: ignoring the old gesture must end when the finger lifts, not shut out the
  // next touch.
  EXPECT_EQ(DrawingManager::Instance->StrokeCount(), 1);
}

}  // namespace
}  // namespace inkleap::test
