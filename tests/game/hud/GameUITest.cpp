/*
 * Drives the in-level HUD directly, without playing a level: a test calls its methods, runs frames
 * for whatever is animated or delayed, then reads the texts, sprites, positions and flags left
 * behind. Every test builds its own HudScene, and the table tests build one per row, so neither
 * the preferences behind PrefInfo nor the HUD's state carry over. Ink, counters and level set-up
 * are checked first, then the delayed result panel, the canPress gate and the slide in and out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/hud/HudTestScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LevelMap.h"

namespace inkleap::test {
namespace {

struct InkCase {
  float ink;  // of a budget of 100
  const char* text;
  int held;  // marks still held: the medals a win would give
};

// The limits apply to the rounded percentage: three marks from 70, two from 30, otherwise one, and
// red text at 20 or less. So 20.5 rounds to 20 and turns red, while 21 stays plain.
TEST(GameUIInk, PercentageTurnsRedAndTheMarksHeldAreTheMedalsAWinGives) {
  const InkCase cases[] = {
      {100, "100%", 3},
      {70, "70%", 3},
      {69.5f, "70%", 3},  // halves round to even, in the award as in the text
      {69.4f, "69%", 2},
      {30, "30%", 2},
      {29, "29%", 1},
      {21, "21%", 1},
      {20, "<color=#FF3E3E>20%</color>", 1},
      {20.5f, "<color=#FF3E3E>20%</color>", 1},
      {0, "<color=#FF3E3E>0%</color>", 1},   // a win with no ink left still earns one medal
      {-3, "<color=#FF3E3E>0%</color>", 1},  // spent past the budget
  };
  for (const InkCase& c : cases) {
    SCOPED_TRACE(c.ink);
    HudScene s;
    GameUI& hud = *s.hud;
    hud.SetUp({3, GameMode::normal, nullptr});
    hud.maxInk = 100;
    hud.SetInk(c.ink);
    EXPECT_EQ(hud.totalInkText->GetText(), c.text);
    // The bar follows the unrounded ink, so 69.5 fills 0.695 of it under a text of 70%. Overspent
    // ink, as in the row with -3, gives an empty bar.
    EXPECT_FLOAT_EQ(hud.inkAmountImage->FillAmount(), std::clamp(c.ink / 100, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(hud.inkAmount2Image->FillAmount(), hud.inkAmountImage->FillAmount());
    // Checks the table against the award rule itself, so that the loop below compares the HUD with
    // the real award.
    ASSERT_EQ(LevelMap::MedalsForInk(c.ink, 100), c.held) << "the award";
    for (int i = 0; i < 3; ++i) {
      // Marks are lost from the last one back: with two held, marks 0 and 1 keep medalSprite2 and
      // mark 2 shows medalSprite1.
      EXPECT_EQ(hud.starProgessImages[i]->GetSprite(), i < c.held ? hud.medalSprite2 : hud.medalSprite1)
          << "mark " << i;
    }
  }
}

TEST(GameUIInk, SetUpGivesTheMarksBack) {
  HudScene s;
  GameUI& hud = *s.hud;
  hud.maxInk = 100;
  // Running dry takes all but the first mark, so SetUp has marks to give back.
  hud.SetInk(0);
  hud.SetInk(15);
  hud.SetInk(50);
  hud.SetUp({3, GameMode::normal, nullptr});
  EXPECT_EQ(hud.totalInkText->GetText(), "100%");
  for (const auto& mark : hud.starProgessImages) EXPECT_EQ(mark->GetSprite(), hud.medalSprite2);
}

TEST(GameUICounter, ASecondChangeDuringAPopDoesNotStartAnother) {
  HudScene s;
  GameUI& hud = *s.hud;
  Transform& counter = hud.totalStarText->GetTransform();
  hud.SetRequirement_Mode1(20, 0, 3, false);
  ASSERT_TRUE(hud.isPopping);
  s.Frame();
  // Arrives one frame into the first pop. The text must change to 1/3 at once, but the running pop
  // has to finish alone.
  hud.SetRequirement_Mode1(20, 1, 3, false);
  float peak = 0.0f;
  // A second of frames outlasts the pop. The scale is sampled once per frame and can miss the
  // exact top, hence the tolerance on the peak.
  for (int i = 0; i < 60; ++i) {
    peak = std::max(peak, counter.LocalScale().x);
    s.Frame();
  }
  EXPECT_EQ(hud.totalStarText->GetText(), "1/3");
  // One pop: up by 0.2 and back to rest. A second one would have grown from the grown scale.
  EXPECT_NEAR(peak, 1.2f, 0.011f);
  EXPECT_FLOAT_EQ(counter.LocalScale().x, 1.0f);
  EXPECT_FALSE(hud.isPopping);
}

TEST(GameUICounter, MassCounterShowsWholePercentsAndPopsOnAFraction) {
  HudScene s;
  GameUI& hud = *s.hud;
  hud.SetRequirement_Mode2(20, 12, 60, BlockType::Blue, false);
  s.Wait(1);
  EXPECT_EQ(hud.totalMassText->GetText(), "12/60");
  EXPECT_FALSE(hud.totalStarText->GetGameObject().ActiveSelf());
  // The same whole share pops no more; a share with a fraction always does.
  hud.SetRequirement_Mode2(20, 12, 60, BlockType::Blue, false);
  EXPECT_FALSE(hud.isPopping);
  // 12 of 60 is exactly 20%, but 12.5 of 60 is about 20.8%, so the counter pops although its text
  // still reads 12/60.
  hud.SetRequirement_Mode2(20, 12.5f, 60, BlockType::Blue, false);
  EXPECT_TRUE(hud.isPopping);
  EXPECT_EQ(hud.totalMassText->GetText(), "12/60");
}

struct LevelCase {
  int level;
  GameMode mode;
  // Padded to three digits with the leading zeros in grey: 7 gets two, 42 gets one and 123 none.
  const char* number;
  const char* modeName;
  bool canPress;
};

TEST(GameUISetUp, LevelNumberModeNameAndTheFirstLevelsGate) {
  const LevelCase cases[] = {
      {7, GameMode::normal, "<color=#878787>00</color>7", "NORMAL", true},
      {1, GameMode::normal, "<color=#878787>00</color>1", "NORMAL", false},  // until its tutorial closes
      {1, GameMode::hardest, "<color=#878787>00</color>1", "HARDEST", true},
      {42, GameMode::challenge, "<color=#878787>0</color>42", "DAILY", true},
      {123, GameMode::normal, "123", "NORMAL", true},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.number);
    HudScene s;
    // Starts from the opposite of the expected value, so the check passes only if SetUp writes the
    // gate itself.
    s.hud->canPress = !c.canPress;
    s.hud->SetUp({c.level, c.mode, nullptr});
    EXPECT_EQ(s.hud->currentLevelText->GetText(), c.number);
    EXPECT_EQ(s.hud->modeNameText->GetText(), c.modeName);
    EXPECT_EQ(s.hud->canPress, c.canPress);
    // The daily challenge hides the ink meter.
    EXPECT_EQ(s.hud->inkMedalHolder->ActiveSelf(), c.mode != GameMode::challenge);
  }
}

TEST(GameUISetUp, CleanPutsTheBottomPanelAboveTheBannerWhenAdsAreOn) {
  for (const bool ads : {true, false}) {
    HudScene s;
    PrefInfo::SetAd(ads);
    s.hud->Clean();
    EXPECT_EQ(s.hud->bottomPanel->GetTransform().LocalPosition(), ads ? Vec2(0, 125) : Vec2(0, 75));
  }
}

TEST(GameUISetUp, HintAndSkipBadgesShowTheCounts) {
  HudScene s;
  PrefInfo::SetTotalHint(4);
  PrefInfo::SetTotalSkip(0);
  s.hud->UpdateHintAndSkipInfo();
  EXPECT_TRUE(s.hud->hintAmountPanel->ActiveSelf());
  EXPECT_EQ(s.hud->hintButtonText->GetText(), "4");
  // A count of 0 hides the badge instead of showing a zero.
  EXPECT_FALSE(s.hud->skipAmountPanel->ActiveSelf());
}

enum class WaitCase { Plain, Stopped, InkTutorialOpen };

TEST(GameUIResultWait, OpensTheResultAfterTheWaitUnlessStopped) {
  for (const WaitCase c : {WaitCase::Plain, WaitCase::Stopped, WaitCase::InkTutorialOpen}) {
    SCOPED_TRACE(static_cast<int>(c));
    HudScene s;
    if (c == WaitCase::InkTutorialOpen) {
      // The tutorial must be open before WaitShowResult is called, since it is what holds the
      // result back.
      s.message->InkTut();
      s.message->Active();
    }
    s.hud->WaitShowResult(4, 2);
    s.Wait(0.3);
    if (c == WaitCase::Stopped) s.hud->StopWaitForResult();
    s.Wait(0.3);
    EXPECT_FALSE(s.result->IsActive()) << "before the wait is over";
    // By now 2.1 s have passed, well beyond the wait, so a panel still closed was stopped or held
    // back and is not merely late.
    s.Wait(1.5);
    EXPECT_EQ(s.result->IsActive(), c == WaitCase::Plain);
    if (c != WaitCase::InkTutorialOpen) continue;
    // Closing the tutorial starts the wait.
    s.message->Close();
    // The wait runs in full from the closing: still shut after 0.6 s, open by 1.2 s.
    s.Wait(0.6);
    EXPECT_FALSE(s.result->IsActive());
    s.Wait(0.6);
    EXPECT_TRUE(s.result->IsActive());
  }
}

TEST(GameUIResultWait, AStopIsForgottenSoTheNextWinShowsItsResult) {
  HudScene s;
  // No wait is running here, so this stop has nothing to cancel and must not be kept for the next
  // one.
  s.hud->StopWaitForResult();
  s.Wait(0.2);
  s.hud->WaitShowResult(4, 1);
  s.Wait(1);
  EXPECT_TRUE(s.result->IsActive());
}

TEST(GameUIButtons, ClosedGateIgnoresRetryAndBack) {
  HudScene s;
  s.hud->canPress = false;
  s.hud->Retry();
  s.hud->Back();
  EXPECT_EQ(s.hud->retryCount, 0);
  EXPECT_TRUE(s.hud->isFirstGame);
  // The same call with the gate open shows that canPress alone held it back.
  s.hud->canPress = true;
  s.hud->Retry();
  EXPECT_EQ(s.hud->retryCount, 1);
  EXPECT_FALSE(s.hud->isFirstGame);
}

TEST(GameUIButtons, WithoutAHintPanelTheHintButtonKeepsTheInput) {
  HudScene s;
  PrefInfo::SetTotalHint(0);
  PrefInfo::SetTotalSkip(0);
  // HudScene has no hint panel. If the empty stock closed the gate anyway, no panel could reopen
  // it, and Retry and Back would stay dead.
  s.hud->ShowHintPanel();
  s.hud->ShowSkipPanel();
  EXPECT_TRUE(s.hud->canPress);
}

TEST(GameUIShow, SlidesInAndOutAndHides) {
  HudScene s;
  s.hud->Show();
  s.Wait(0.5);
  EXPECT_EQ(s.hud->GetTransform().LocalPosition(), Vec2(0, 0));
  // Set to false so that the check at the end proves Hide resets it.
  s.hud->isFirstGame = false;
  s.hud->Hide();
  s.Wait(0.5);
  EXPECT_FALSE(s.hud->GetGameObject().ActiveSelf());
  EXPECT_TRUE(s.hud->isFirstGame);
}

}  // namespace
}  // namespace inkleap::test
