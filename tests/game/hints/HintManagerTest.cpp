// Paying for hints and skips in a level: once per level, line by line in the daily challenge,
// videos standing in for an empty stock.

#include "HintScene.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "results/ResultPanel.h"
#include "services/MasterControl.h"

namespace inkleap::test {
namespace {

// Level 1 opens with the first-level message at every attempt; level 2 starts straight away.
const LevelData NORMAL_2{2, GameMode::normal, nullptr};

class HintManagerTest : public HintScene {};

// A level paid for once stays paid. The use is stored in PrefInfo, so it outlives the retry that
// hides the line again. With the stock already at 0, a second charge could not pass unnoticed: it
// would open the panel or ask for a video.
TEST_F(HintManagerTest, AHintIsPaidOncePerLevel) {
  Enter(NORMAL_2);
  ASSERT_EQ(PrefInfo::GetTotalHint(), 1) << "a fresh install has one hint";
  ASSERT_TRUE(Tap("ShowHintPanel"));
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
  EXPECT_EQ(ShownLines(), 1);
  EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(2, GameMode::normal));

  ASSERT_TRUE(Tap("Retry"));
  Seconds(0.5);
  WaitUntilReady();
  EXPECT_EQ(ShownLines(), 0) << "a retry starts without the hint";
  // With the stock empty the HUD shows the paid hint again for free, without the out-of-hints panel.
  ASSERT_TRUE(Tap("ShowHintPanel"));
  EXPECT_FALSE(HintPanel::Instance->IsActive());
  EXPECT_EQ(ShownLines(), 1);
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
  EXPECT_EQ(MasterControl::Instance->currentRewardType, RewardType::NotUsing) << "no video for a paid level";
}

TEST_F(HintManagerTest, EachPaidHintOfTheChallengeRevealsOneMoreLine) {
  Enter({1, GameMode::challenge, nullptr});
  ASSERT_EQ(Map().GetHintCount(), 3);
  // The fresh stock of 1 becomes 5, two more than the three lines, so a fourth press that wrongly
  // charged would show in the count.
  HintManager::Instance->GetMoreHint(4);
  ASSERT_EQ(PrefInfo::GetTotalHint(), 5);
  // The stock goes 4, 3, 2 and then stays at 2, because the fourth press finds every line
  // revealed. The level counts as used only from the third press on, when nothing is left to buy.
  for (int paid = 1; paid <= 4; ++paid) {
    Hud().Hint();
    Frames(2);
    const int revealed = std::min(paid, 3);
    EXPECT_EQ(ShownLines(), revealed) << "hint " << paid;
    EXPECT_EQ(PrefInfo::GetTotalHint(), 5 - revealed) << "hint " << paid << ": all revealed, the rest is free";
    EXPECT_EQ(PrefInfo::IsHintUsedForThisLevel(1, GameMode::challenge), paid >= 3) << "hint " << paid;
  }
  // Three lines were revealed and the stored value is 2, one less than their number; the free
  // fourth press must not move it.
  EXPECT_EQ(PrefInfo::GetLevelSingleHint(1, GameMode::challenge), 2);
}

TEST_F(HintManagerTest, ATutorialLevelNeverCostsAHint) {
  GameSceneOptions options;
  options.levelsFolder = INKLEAP_SCENE_LEVELS;  // normal 1 there is a tutorial level
  options.startLevel = LevelData{1, GameMode::normal, nullptr};
  // The scene is built here and not through Enter, whose WaitUntilReady would close the tutorial
  // message unnoticed. This test has to see that message open.
  ASSERT_TRUE(BuildGameScene(engine_->GetScene(), options).Ok());
  Seconds(1.5);
  ASSERT_TRUE(Tap("Close")) << "the tutorial message";
  WaitUntilReady();
  Hud().Hint();
  Frames(2);
  // One press shows all the lines at once, unlike the challenge, and the single hint of a fresh
  // install is still there.
  EXPECT_EQ(ShownLines(), Map().GetHintCount());
  EXPECT_EQ(PrefInfo::GetTotalHint(), 1);
}

// With the stock empty a video pays: a watched one grants, a closed one grants nothing.
struct VideoCase {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  bool skip;
  bool watched;
};

class EmptyStockTest : public HintScene, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(EmptyStockTest, AVideoStandsInForTheStock) {
  const VideoCase c = GetParam();
  Enter(NORMAL_2);
  // Both stocks are emptied whichever button is tested, so the checks at the end also catch a
  // reward paid into the wrong one.
  PrefInfo::SetTotalHint(0);
  PrefInfo::SetTotalSkip(0);
  Seconds(1.2);  // the network has its video ready
  ASSERT_TRUE(Tap(c.skip ? "ShowSkipPanel" : "ShowHintPanel"));
  // The first tap only opens the panel, as the stock is empty; this one asks for the video. The
  // reward type is already set while the video is pending, before it is known whether it was
  // watched.
  ASSERT_TRUE(Tap(c.skip ? "UseSkip" : "UseHint"));
  EXPECT_EQ(MasterControl::Instance->currentRewardType, c.skip ? RewardType::Skip : RewardType::Hint);
  Seconds(0.5);
  AnswerVideo(c.watched);
  Seconds(1.5);
  if (c.skip) {
    EXPECT_EQ(PrefInfo::IsThisLevelUnlocked(2, GameMode::normal), c.watched);
    EXPECT_EQ(ResultPanel::Instance->IsActive(), c.watched);
  } else {
    EXPECT_EQ(ShownLines(), c.watched ? 1 : 0);
    EXPECT_EQ(PrefInfo::IsHintUsedForThisLevel(2, GameMode::normal), c.watched);
  }
  // A watched video pays for this level directly and leaves nothing in the stock, so both counts
  // are 0 in all four cases.
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
  EXPECT_EQ(PrefInfo::GetTotalSkip(), 0);
}

INSTANTIATE_TEST_SUITE_P(Videos, EmptyStockTest,
                         ::testing::Values(VideoCase{"HintWatched", false, true}, VideoCase{"HintClosed", false, false},
                                           VideoCase{"SkipWatched", true, true}, VideoCase{"SkipClosed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintManagerTest, ASkipFinishesTheLevelWithNoMedal) {
  Enter(NORMAL_2);
  ASSERT_EQ(PrefInfo::GetTotalSkip(), 1) << "a fresh install has one skip";
  ASSERT_TRUE(Tap("ShowSkipPanel"));
  ASSERT_TRUE(Tap("UseSkip"));
  Seconds(1.5);
  EXPECT_EQ(PrefInfo::GetTotalSkip(), 0);
  EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(2, GameMode::normal));
  // The level is unlocked without a star, whereas a win earns at least one medal even with no ink
  // left.
  EXPECT_EQ(PrefInfo::GetTotalStarForLevel(2, GameMode::normal), 0);
  EXPECT_TRUE(ResultPanel::Instance->IsActive());
}

TEST_F(HintManagerTest, MoreHintsStartFromTheStoredCount) {
  Enter(NORMAL_2);
  HintManager::Instance->totalHint = 40;  // a stale cache
  PrefInfo::SetTotalHint(3);
  // Adding to the cached 40 would give 42; adding to the stored 3 gives 5. The skips start from
  // the 1 of a fresh install and end at 3.
  HintManager::Instance->GetMoreHint(2);
  HintManager::Instance->GetMoreSkip(2);
  EXPECT_EQ(PrefInfo::GetTotalHint(), 5);
  EXPECT_EQ(PrefInfo::GetTotalSkip(), 3);
}

TEST_F(HintManagerTest, WithoutVideosAnEmptyStockDoesNothing) {
  Enter(NORMAL_2);
  PrefInfo::SetTotalHint(0);
  PrefInfo::SetTotalSkip(0);
  HintManager::Instance->canWatchAd = false;
  // Called directly, not through the buttons, to read the result: false means that nothing was
  // used, and the reward type must stay NotUsing.
  EXPECT_FALSE(HintManager::Instance->UseHint(Map()));
  EXPECT_FALSE(HintManager::Instance->UseSkip(Map()));
  Seconds(1.0);
  EXPECT_EQ(ShownLines(), 0);
  EXPECT_FALSE(ResultPanel::Instance->IsActive());
  EXPECT_EQ(MasterControl::Instance->currentRewardType, RewardType::NotUsing);
}

}  // namespace
}  // namespace inkleap::test
