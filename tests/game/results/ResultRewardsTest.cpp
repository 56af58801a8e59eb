/*
 * Plays wins through the result scene and checks what the player is paid and shown: coins for
 * medals, the multiplier and free hint videos, chapter messages, and which panel lies on top. Most
 * tests open the panel with Win, let frames pass so that medals and coins can land, then call the
 * panel's button methods directly. A video takes two steps: the panel records a reward type in the
 * hub, and the test then calls OnRewardedAd to pay it. The last tests add an advertising
 * controller and a polled house network to see when an interstitial may appear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/results/ResultTestScene.h"
#include "hints/HintManager.h"
#include "platform/ads/HouseAdNetwork.h"
#include "services/IronSourceAdManager.h"
#include "services/MasterAdsController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDriver.h"
#include "theme/ThemeColors.h"

namespace inkleap::test {
namespace {

using ::testing::ElementsAreArray;

// New medals pay 5 coins each, so going from 1 to 3 pays 10. A result without new medals, a skip
// or a challenge pays a single coin.
struct CoinCase {
  const char* name;
  int medals;
  int stored;  // medals the level had before (passed when > 0)
  GameMode mode;
  std::vector<std::string> texts;  // the coin text as it changes
  int coins;                       // coins that fly in
};

TEST(ResultRewardsTest, CoinsForNewMedalsFlyInOneByOne) {
  const CoinCase cases[] = {
      {"first win with 3", 3, 0, GameMode::normal, {"+0", "+5", "+10", "+15"}, 15},
      {"improving 1 to 3", 3, 1, GameMode::normal, {"+0", "+5", "+10"}, 10},
      {"replay, no better", 2, 3, GameMode::normal, {"+0", "+1"}, 1},
      {"challenge", 3, 0, GameMode::challenge, {"+0", "+1"}, 1},
      {"skip", 0, 0, GameMode::normal, {"+0", "+1"}, 1},
      {"skip of a passed level", 0, 2, GameMode::normal, {"+0", "+1"}, 1},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScene s;
    s.controller->selectedLevelData = LevelData{4, c.mode, nullptr};
    // Earlier progress has to be stored before Win, since the payment depends on how many medals
    // are new. With 0 stored the level also stays unpassed.
    if (c.stored > 0) {
      PrefInfo::SetTotalStarForLevel(4, c.stored, c.mode);
      PrefInfo::SetLevelPassed(4, c.mode);
    }
    const int start = s.coins->GetCoin();
    s.Win(4, c.medals);
    // Seeded with the values at opening, so "+0" and the starting count come first and the loop
    // appends only changes.
    std::vector<std::string> texts{s.CoinText()};
    std::vector<int> counts{start};
    for (int frame = 0; frame < 4 * 60; ++frame) {
      s.Frame();
      if (s.CoinText() != texts.back()) texts.push_back(s.CoinText());
      if (s.coins->GetCoin() != counts.back()) counts.push_back(s.coins->GetCoin());
    }
    EXPECT_THAT(texts, ElementsAreArray(c.texts));
    // Each icon adds one coin as it lands: the count climbs one at a time.
    std::vector<int> oneByOne;
    // Both ends are included: 15 coins need 16 counts, from start to start + 15. Two icons landing
    // in the same frame would skip a count and fail the match.
    for (int i = 0; i <= c.coins; ++i) oneByOne.push_back(start + i);
    EXPECT_THAT(counts, ElementsAreArray(oneByOne));
    EXPECT_EQ(PrefInfo::GetCoin(), start + c.coins) << "every coin is stored";
    EXPECT_EQ(s.result->coinCounter->coinText->GetText(), std::to_string(start + c.coins));
  }
}

TEST(ResultRewardsTest, AWatchedMultiplierVideoDoublesTheCoinsOnce) {
  ResultScene s;
  s.Win(4, 3);
  // The result's own 15 coins must land before the count is taken, or they would be mixed up with
  // those of the video.
  s.Wait(4);
  const int before = s.coins->GetCoin();
  EXPECT_EQ(s.result->doubleRewardText->GetText(), "x2");
  EXPECT_EQ(s.result->doubleRewardText->GetColor(), Color::Black());
  EXPECT_TRUE(s.result->x2RewardAnimator->GetBool("Active"));

  s.result->X2CoinReward();
  // The amount is stored when the video is asked for, before any reward arrives: 3 new medals at 5
  // coins make 15.
  EXPECT_EQ(s.store->GetInt(MasterControl::CURRENT_REWARD_COIN_KEY, 0), 15);
  EXPECT_EQ(s.hub->currentRewardType, RewardType::X2Coin);
  s.hub->OnRewardedAd();
  // The text jumps to the doubled total at once, while the extra 15 coins are counted after the
  // wait below.
  EXPECT_EQ(s.CoinText(), "+30");
  EXPECT_FALSE(s.result->x2RewardButton->Interactable());
  EXPECT_FALSE(s.result->x2RewardAnimator->GetBool("Active"));
  s.Wait(3);
  EXPECT_EQ(s.coins->GetCoin(), before + 15);

  // The next result arms the button again.
  s.Win(5, 1);
  EXPECT_TRUE(s.result->x2RewardButton->Interactable());
}

TEST(ResultRewardsTest, TheFreeHintVideoGrantsAHintWithItsMessage) {
  ResultScene s;
  s.Win(4, 2);
  s.Wait(2);
  const int hints = s.coins->GetHint();
  s.result->WatchAdFreeHint();
  // The reward type is what tells the hub, once the video has been watched, to pay a hint and not
  // coins.
  EXPECT_EQ(s.hub->currentRewardType, RewardType::FreeHint);
  s.hub->OnRewardedAd();
  EXPECT_EQ(s.coins->GetHint(), hints + 1);
  EXPECT_TRUE(s.message->IsActive());
  EXPECT_EQ(s.message->header->GetText(), "CONGRATULATION!");
  EXPECT_EQ(s.message->body->GetText(), "You received 1 hint.");
  EXPECT_EQ(s.message->footer->GetText(), "Have a good time!");
}

TEST(ResultRewardsTest, NoFreeHintVideoWhileTheHintManagerRefusesVideos) {
  ResultScene s;
  HintManager& hints = HintManager::Create(*s.scene);
  s.Frames(1);
  // Set before the win because the panel's button is checked as soon as the result opens.
  hints.canWatchAd = false;
  s.Win(4, 2);
  EXPECT_FALSE(s.result->freeHintButton->GetGameObject().ActiveSelf());
  // Calling the method directly goes round the hidden button, so the refusal has to hold in the
  // method too and leave no reward pending.
  s.result->WatchAdFreeHint();
  EXPECT_EQ(s.hub->currentRewardType, RewardType::NotUsing);
}

TEST(ResultRewardsTest, OfflineTheVideoButtonsSaySoAndStillAsk) {
  ResultScene s;
  s.Win(4, 3);
  s.Wait(2);
  s.network.SetReachable(false);
  s.result->X2CoinReward();
  EXPECT_TRUE(s.message->IsActive());
  EXPECT_EQ(s.message->header->GetText(), "NOT AVAILABLE");
  EXPECT_EQ(s.message->body->GetText(), "Try again later");
  EXPECT_EQ(s.message->footer->GetText(), "Or check your connection");
  // The notice does not cancel the request: the hub still holds the multiplier as the reward to
  // pay.
  EXPECT_EQ(s.hub->currentRewardType, RewardType::X2Coin);
}

TEST(ResultRewardsTest, TheMultiplierWeightsReadAsPercentChances) {
  using W = std::array<int, 3>;
  // The parts between dashes fill three slots from the left. Missing parts and ones that are not
  // numbers read as 0, and a fourth part is dropped.
  EXPECT_EQ(ResultPanel::ParseMultiRewardWeights("100"), (W{100, 0, 0}));
  EXPECT_EQ(ResultPanel::ParseMultiRewardWeights("50-30"), (W{50, 30, 0}));
  EXPECT_EQ(ResultPanel::ParseMultiRewardWeights("20-30-50-9"), (W{20, 30, 50}));
  EXPECT_EQ(ResultPanel::ParseMultiRewardWeights("x-40"), (W{0, 40, 0}));
  EXPECT_EQ(ResultPanel::ParseMultiRewardWeights(""), (W{0, 0, 0}));
}

TEST(ResultRewardsTest, WeightsWithoutX2DrawX3InBlackOrX5InRed) {
  ResultScene s;
  s.result->multiRewardList = {-1, 50, 0};
  // Either result may come up on a given win, so each of the twenty is checked for agreement
  // between text, factor and colour. The x5 is accepted even though the last weight is 0.
  for (int i = 0; i < 20; ++i) {
    s.Win(4, 1);
    const std::string text = s.result->doubleRewardText->GetText();
    ASSERT_THAT(text, ::testing::AnyOf("x3", "x5"));
    EXPECT_EQ(s.result->multiReward, text == "x3" ? 3 : 5);
    EXPECT_EQ(s.result->doubleRewardText->GetColor(), text == "x3" ? Color::Black() : (Color{1, 0, 0, 1}));
  }
}

std::vector<PaletteEntry> Materials() {
  // Chapters count from 1 in this list: chapter 1 is Mint and the chapter after it Honey.
  return {{"Mint", Color::FromRgb(0x20C0A0), ""}, {"Honey", Color::FromRgb(0xFFAA00), ""}};
}

TEST(ResultRewardsTest, TheChapterMessageNamesTheChapterAndTheNext) {
  // The numbers are the chapter, the mode's chapter count, the medals won and the medals possible,
  // so 1, 15, 80, 84 reads as chapter 1 of 15 with 80/84. Palette colours enter the text with an
  // alpha byte, 20C0A0 becoming #20C0A0FF.
  const ChapterMessage normal = MakeChapterMessage(GameMode::normal, 1, 15, 80, 84, Materials(), Color::White());
  EXPECT_EQ(normal.header, "CONGRATULATION");
  EXPECT_EQ(normal.body,
            "YOU FINISHED CHAPTER <size=14><color=#20C0A0FF>Mint</color></size> WITH\n<size=18>80/84 MEDALS</size>");
  EXPECT_EQ(normal.footer, "<size=12>Welcome to chapter</size> <size=18><color=#FFAA00FF>Honey</color></size>");

  // Hardest chapters are numbered, not named, and use a fixed red, so neither the palette nor the
  // white passed last shows up in the text.
  const ChapterMessage hardest = MakeChapterMessage(GameMode::hardest, 1, 3, 10, 18, Materials(), Color::White());
  EXPECT_EQ(hardest.body,
            "YOU FINISHED <size=15><color=#F94141>HARDEST 1</color></size> WITH\n<size=18>10/18 MEDALS</size>");
  EXPECT_EQ(hardest.footer, "<size=12>Welcome to</size><size=18><color=#F94141> HARDEST 2 </color></size>");

  // Here the last argument does supply the colour. The footer is a greeting and names no next
  // chapter, although chapter 1 of 2 has one.
  const ChapterMessage halloween =
      MakeChapterMessage(GameMode::halloween, 1, 2, 3, 6, Materials(), Color::FromRgb(0xFF8000));
  EXPECT_EQ(halloween.body,
            "YOU FINISHED <size=15><color=#FF8000FF>HALLOWEEN 1</color></size> WITH\n<size=18>3/6 MEDALS</size>");
  EXPECT_EQ(halloween.footer, "<size=12>Happy Halloween</size>");

  // The mode's last chapter welcomes to nothing.
  EXPECT_EQ(MakeChapterMessage(GameMode::normal, 15, 15, 1, 84, Materials(), Color::White()).footer, "");
  EXPECT_EQ(MakeChapterMessage(GameMode::hardest, 3, 3, 1, 18, Materials(), Color::White()).footer, "");
}

TEST(ResultRewardsTest, AChaptersLastLevelWaitsForTheMessageBeforeGoingOn) {
  ResultScene s;
  // Level 28 closes the first chapter: 28 levels of 3 medals give the 84 in the message, and this
  // win alone gives the 3.
  s.Win(28, 3);
  s.Wait(2);
  s.result->NextLevel();
  // A second press while the message is up must not slip past it; press stays false until the
  // message has closed.
  s.result->NextLevel();
  EXPECT_TRUE(s.message->IsActive());
  EXPECT_THAT(s.message->body->GetText(), ::testing::HasSubstr("YOU FINISHED CHAPTER"));
  EXPECT_THAT(s.message->body->GetText(), ::testing::HasSubstr("3/84 MEDALS"));
  EXPECT_TRUE(s.message->congratPanel->ActiveSelf());
  s.Wait(1);
  EXPECT_TRUE(s.result->IsActive()) << "the panel stays until the message closes";
  EXPECT_FALSE(s.result->press);

  // Closing the message is what lets the pending move go on; NextLevel is not called again.
  s.message->Close();
  s.Wait(1);
  EXPECT_TRUE(s.result->press);
  EXPECT_FALSE(s.result->IsActive());
  // Then the level-play controller went on: with no level 29 here, to its end-of-mode note.
  EXPECT_TRUE(s.message->IsActive());
  EXPECT_NE(s.message->header->GetText(), "CONGRATULATION");
}

}  // namespace
}  // namespace inkleap::test

namespace inkleap::test {
namespace {

// Whether a tap on the shown button labelled `label` lands on it (nothing is drawn over it).
bool Reachable(const ResultScene& s, std::string_view label) {
  // A label that is not found also gives false, so a false result alone does not prove that
  // something covers the button.
  const std::optional<UiTapTarget> target = FindTapTarget(*s.scene, label);
  return target && target->reachable;
}

struct NoticeCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing and get the scene as
  // their argument.
  void (*open)(ResultScene&);
  const char* header;
};

TEST(ResultRewardsTest, ANoticeOpenedOverTheResultPanelIsDrawnAboveIt) {
  const NoticeCase cases[] = {
      {"chapter message", [](ResultScene& s) { s.result->NextLevel(); }, "CONGRATULATION"},
      {"free hint", [](ResultScene& s) {
         s.result->WatchAdFreeHint();
         s.hub->OnRewardedAd();
       }, "CONGRATULATION!"},
      {"offline", [](ResultScene& s) {
         s.network.SetReachable(false);
         s.result->X2CoinReward();
       }, "NOT AVAILABLE"},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScene s;
    // The chapter message needs a chapter's last level, so all three cases win level 28.
    s.Win(28, 2);
    s.Wait(2);
    // Checked first, so that NEXT being out of reach later can be put down to the notice.
    ASSERT_TRUE(Reachable(s, "NEXT"));
    c.open(s);
    s.Frames(30);
    ASSERT_TRUE(s.message->IsActive());
    // The exclamation mark matters: it tells the free hint's notice from the chapter message.
    EXPECT_EQ(s.message->header->GetText(), c.header);
    EXPECT_TRUE(Reachable(s, "OK")) << "the notice's OK is under the result card";
    EXPECT_FALSE(Reachable(s, "NEXT"));
  }
}

TEST(ResultRewardsTest, TheResultPanelOpenedOverANoticeIsDrawnAboveIt) {
  ResultScene s;
  // The reverse order of the test above. Together they show that the panel opened last is on top,
  // which a fixed drawing order could not satisfy.
  s.message->SetUp("HEADER", "BODY", "FOOTER");
  s.message->Active();
  s.Frames(30);
  ASSERT_TRUE(Reachable(s, "OK"));
  s.Win(4, 2);
  s.Wait(2);
  EXPECT_TRUE(Reachable(s, "NEXT"));
  EXPECT_FALSE(Reachable(s, "OK"));
}

}  // namespace
}  // namespace inkleap::test

namespace inkleap::test {
namespace {

struct MultiplierCase {
  const char* name;
  int medals;
  double pressAfter;  // seconds after the panel opened
  // The video adds as much as the result itself credits, so a skip's 1 coin becomes 2 and three
  // new medals' 15 become 30.
  int extra;          // coins the video adds
  const char* text;   // the coin text once all has landed
};

TEST(ResultRewardsTest, TheMultiplierIsWorthWhatTheResultCredits) {
  const MultiplierCase cases[] = {
      {"skip", 0, 2, 1, "+2"},
      {"pressed while the medals pop", 3, 0.6, 15, "+30"},
  };
  for (const MultiplierCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScene s;
    const int start = s.coins->GetCoin();
    s.Win(4, c.medals);
    // At 0.6 seconds the medals are still popping, yet the video must be worth the full 15 and not
    // the amount counted up so far.
    s.Wait(c.pressAfter);
    EXPECT_EQ(s.result->coinTab->ActiveSelf(), c.medals > 0) << "NEW BEST only for new medals";
    s.result->X2CoinReward();
    s.hub->OnRewardedAd();
    s.Wait(5);
    EXPECT_EQ(s.CoinText(), c.text);
    // The result's own coins and the video's must both arrive, for instance 15 + 15, even though
    // their flights may overlap.
    EXPECT_EQ(s.coins->GetCoin() - start, (c.medals > 0 ? 15 : 1) + c.extra);
  }
}

TEST(ResultRewardsTest, TheFreeHintVideoLeavesTheResultAsItWas) {
  ResultScene s;
  s.Win(4, 2);
  s.Wait(3);
  // The multiplier is used up first, so the hint granted afterwards has a changed text and a
  // disabled button that it could wrongly reset.
  s.result->X2CoinReward();
  s.hub->OnRewardedAd();
  const std::string coinText = s.CoinText();
  s.result->WatchAdFreeHint();
  s.hub->OnRewardedAd();
  EXPECT_EQ(s.CoinText(), coinText);
  int shown = 0;
  for (const auto& medal : s.result->medalImages2) shown += medal->GetGameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(s.result->x2RewardButton->Interactable()) << "the multiplier was used";
  EXPECT_FALSE(s.result->freeHintButton->GetGameObject().ActiveSelf()) << "the free hint was used";
}

}  // namespace
}  // namespace inkleap::test

namespace inkleap::test {
namespace {

// The result scene with the game's advertising controller over a house network that fills
// interstitials at once.
struct ResultWithAds : ResultScene {
  ResultWithAds() {
    // The network is provided before the controller exists, and Init runs once the manager is in
    // place beneath it.
    scene->Services().Provide<IAdNetwork>(&ads);
    GameObject& object = scene->CreateObject("MasterAdsController");
    controller = &object.AddComponent<MasterAdsController>();
    scene->CreateObject("IronSourceAdManager", &object).AddComponent<IronSourceAdManager>();
    controller->Init();
    Step(1.2);  // the network loads
  }
  void Step(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 1.2 seconds gives 72 frames. The network is polled after each frame, which the base
    // scene's own waits are not shown to do here.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      Frame();
      ads.Poll();
    }
  }
  int ShownMedals() const {
    int shown = 0;
    for (const auto& medal : result->medalImages2) shown += medal->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
  }

  // Built after the base scene, whose scene and network it uses, and before the constructor body
  // hands out its address.
  HouseAdNetwork ads{*scene, &network, InterstitialFill{0, 0}};
  // Hides the base scene's member of the same name, so in these tests controller means the
  // advertising one.
  MasterAdsController* controller = nullptr;
};

TEST(ResultRewardsTest, TheInterstitialWaitsUntilTheMedalsAndCoinsHaveLanded) {
  ResultWithAds s;
  const int start = s.coins->GetCoin();
  s.Win(4, 3);
  // Time moves one frame at a time, for at most ten seconds, and stops as soon as an ad shows. The
  // checks below therefore see the medals and coins as they stood when it appeared.
  int frames = 0;
  while (!s.ads.IsShowing() && frames++ < 10 * 60) s.Step(1.0 / 60);
  ASSERT_TRUE(s.ads.IsShowing()) << "the panel asks for one once settled";
  EXPECT_EQ(s.ShownMedals(), 3);
  EXPECT_EQ(s.coins->GetCoin(), start + 15);
  EXPECT_EQ(s.CoinText(), "+15");
}

TEST(ResultRewardsTest, LeavingBeforeTheCoinsHaveLandedShowsNoAdOverThem) {
  ResultWithAds s;
  const int start = s.coins->GetCoin();
  s.Win(4, 3);
  // Early enough that coins are still in flight when Retry leaves the panel.
  s.Step(0.8);
  s.result->Retry();
  s.Step(0.1);
  EXPECT_FALSE(s.ads.IsShowing());
  // Four more seconds give a late ad time to appear and the remaining coins time to land; leaving
  // must cost none of the 15.
  s.Step(4);
  EXPECT_FALSE(s.ads.IsShowing());
  EXPECT_EQ(s.coins->GetCoin(), start + 15) << "the coins still land";
}

}  // namespace
}  // namespace inkleap::test
