// The first daily level as a new player meets it: the opening shows the goal and the way up to the
// box before anything moves, and a box lost in the hole starts the attempt again with a cue (one
// that popped first is delivered and wins).

#include <gtest/gtest.h>

#include "game/scene/SceneTestSupport.h"
#include "objects/StarBox.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiDriver.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"
#include "play/PlayCues.h"

namespace inkleap::test {
namespace {

// Builds the game scene at daily level 1 and gives the tests ways to look at its box, its current
// attempt and the texts on screen.
class DailyOpening : public GameSceneFixture {
 protected:
  // A failed assertion in here leaves this helper alone, and the calling test runs on; the null
  // checks in the tests then stop it.
  void BuildDaily() {
    GameSceneOptions options;
    options.startLevel = LevelData{1, GameMode::challenge, nullptr};
    Result<void> built = BuildGameScene(engine_->GetScene(), options);
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
  }
  // Returns the first box found, or null when the scene has none.
  const StarBox* Box() {
    for (const StarBox* box : engine_->GetScene().FindComponents<StarBox>()) return box;
    return nullptr;
  }
  // The level content's address stands for the attempt: a restart builds new content, so a changed
  // pointer means a new attempt. The tests compare the pointer and do not read through it.
  const GameObject* Attempt() const {
    const LevelMap* map = GameController::Instance ? GameController::Instance->CurrentLevelMap() : nullptr;
    return map ? map->content.Get() : nullptr;
  }
  bool Shows(const std::string& text) {
    for (const UiElementInfo& e : CollectUi(engine_->GetScene())) {
      if (e.text == text) return true;
    }
    return false;
  }
};

TEST_F(DailyOpening, NothingMovesUntilTheOpeningHasShownTheGoalAndTheWayUp) {
  BuildDaily();
  Seconds(0.3);
  const StarBox* box = Box();
  ASSERT_NE(box, nullptr);
  const Vec2 start = box->GetTransform().Position();
  ASSERT_TRUE(GameController::Instance->ui->isOpeningPan);
  EXPECT_FALSE(GameController::Instance->ui->sliceTextTransform->ActiveSelf()) << "no MAX without the ink meter";
  // Watches for up to 3 s. The opening is tested before the position, because the box may move as
  // soon as the opening is over.
  for (int step = 0; step < 6; ++step) {
    Seconds(0.5);
    if (!GameController::Instance->ui->isOpeningPan) break;
    EXPECT_EQ(box->GetTransform().Position(), start) << "moved during the opening, at step " << step;
  }
  Seconds(1.5);
  EXPECT_FALSE(GameController::Instance->ui->isOpeningPan);
  EXPECT_TRUE(GameController::Instance->ui->canPress);
  Seconds(1.5);
  EXPECT_NE(box->GetTransform().Position(), start) << "the box slides once the level runs";
}

TEST_F(DailyOpening, ABoxLostInTheHoleStartsTheAttemptAgainWithACue) {
  BuildDaily();
  Seconds(1);
  const GameObject* first = Attempt();
  ASSERT_NE(first, nullptr);
  bool cued = false;
  // Allows 20 s at 60 frames a second for the box to slide into the hole and the attempt to be
  // replaced.
  for (int frame = 0; frame < 20 * 60 && Attempt() == first; ++frame) {
    Frames(1);
    // The cue is looked for after every frame and remembered, since it may be gone again by the
    // time the new attempt is there.
    cued = cued || Shows(PlayCues::BOX_LOST_TEXT);
  }
  EXPECT_TRUE(cued) << "the card said why";
  EXPECT_NE(Attempt(), first) << "the attempt started again";
  EXPECT_FALSE(GameController::Instance->CurrentLevelMap()->IsWon());
}

TEST_F(DailyOpening, ABoxThatPoppedBeforeItFellStillWins) {
  BuildDaily();
  Seconds(0.3);
  StarBox* box = nullptr;
  for (StarBox* b : engine_->GetScene().FindComponents<StarBox>()) box = b;
  ASSERT_NE(box, nullptr);
  // The beam has to wait for the opening to end, as nothing in the level runs before that; 10 s is
  // the limit.
  for (int frame = 0; frame < 10 * 60 && GameController::Instance->ui->isOpeningPan; ++frame) Frames(1);
  const GameObject* attempt = Attempt();
  // A beam held on the box pops it; a dead zone catches it at once after.
  for (int frame = 0; frame < 3 * 60 && !box->isDestroyed; ++frame) {
    // The hit is repeated each frame because the box pops from a beam that stays on it, not from a
    // single touch.
    box->HitByLaser(nullptr);
    Frames(1);
  }
  ASSERT_TRUE(box->isDestroyed) << "the beam popped the box";
  box->Destroy();
  bool cued = false;
  // The win is not there at once after the pop, so up to 3 s are allowed, with the cue watched all
  // the while.
  for (int frame = 0; frame < 3 * 60 && !GameController::Instance->CurrentLevelMap()->IsWon(); ++frame) {
    Frames(1);
    cued = cued || Shows(PlayCues::BOX_LOST_TEXT);
  }
  EXPECT_TRUE(GameController::Instance->CurrentLevelMap()->IsWon()) << "the pop counted";
  // The same content pointer shows that losing the popped box did not start a new attempt before
  // the win was counted.
  EXPECT_EQ(Attempt(), attempt) << "no restart raced the count";
  EXPECT_FALSE(cued) << "a delivered box is not lost";
}

}  // namespace
}  // namespace inkleap::test
