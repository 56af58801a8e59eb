/*
 * Follows a rewarded video from request to grant. ShowRewardedAd notes the reward type as pending;
 * after the video completes, the pending type is paid out by the next frame and reset to NotUsing.
 * If a hook is set for that type the hook gets the grant, otherwise its worth goes to the stored
 * counts. The tests compare stocks before and after, and let 30 frames pass to catch a second
 * payout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/AdsTestScene.h"
#include "progress/PrefInfo.h"

namespace inkleap {
namespace {

using Calls = std::vector<std::string>;

// The stocks a grant may touch.
struct Stocks {
  int hints, skips, coins;
  friend bool operator==(const Stocks&, const Stocks&) = default;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Stocks for
// failures to print readable counts.
void PrintTo(const Stocks& s, std::ostream* out) {
  *out << "{hints " << s.hints << ", skips " << s.skips << ", coins " << s.coins << "}";
}

class RewardedAdTest : public test::AdsTest {
 protected:
  // The order must match the fields of Stocks, since the braces fill them by position.
  Stocks Now() const { return {PrefInfo::GetTotalHint(), PrefInfo::GetTotalSkip(), PrefInfo::GetCoin()}; }

  // Sets every grant hook to record its name.
  void HookAll() {
    // A set hook replaces the stock grant, so a test that wants the stock to change leaves HookAll
    // out.
    hub->onHint = [this] { calls.push_back("OnHint"); };
    hub->onSkip = [this] { calls.push_back("OnSkip"); };
    hub->onFreeHint = [this] { calls.push_back("OnWatchAd"); };
    hub->onX2Coin = [this](int amount) { calls.push_back("X2Coin " + std::to_string(amount)); };
    hub->onMoreSpin = [this] { calls.push_back("OnGetMoreSpin"); };
    hub->onCoinInShop = [this] { calls.push_back("FreeCoin"); };
  }

  Calls calls;
};

TEST_F(RewardedAdTest, AWatchedVideoWithoutItsPanelKeepsItsWorthInTheStockOnce) {
  struct Case {
    RewardType type;
    Stocks added;
  };
  const Case cases[] = {
      {RewardType::Hint, {1, 0, 0}},     {RewardType::Skip, {0, 1, 0}},
      {RewardType::FreeHint, {1, 0, 0}}, {RewardType::X2Coin, {0, 0, 30}},
      {RewardType::CoinInShop, {0, 0, MasterControl::SHOP_VIDEO_COINS}},
      {RewardType::MoreSpin, {0, 0, 0}}, {RewardType::Star, {0, 0, 0}},
      {RewardType::Spin, {0, 0, 0}},
  };
  // The amount of X2Coin is read from this key, which is why its row adds 30.
  Store().SetInt(MasterControl::CURRENT_REWARD_COIN_KEY, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RewardTypeName(c.type).value()));
    Loaded();
    const Stocks before = Now();
    hub->ShowRewardedAd(c.type);
    EXPECT_EQ(hub->currentRewardType, c.type);
    EXPECT_EQ(ads->ShownPlacement(), RewardTypeName(c.type).value()) << "the network hears what it is for";
    ASSERT_TRUE(ads->CompletePending().Ok());
    Frames(1);
    // Measured from the start of this pass, because stocks carry over between cases: FreeHint
    // starts with the hint that the Hint case added.
    const Stocks expected{before.hints + c.added.hints, before.skips + c.added.skips, before.coins + c.added.coins};
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(coins->GetCoin(), expected.coins) << "the coin counters see the grant";
    EXPECT_EQ(coins->GetHint(), expected.hints);
    EXPECT_EQ(hub->currentRewardType, RewardType::NotUsing);
    Frames(30);
    EXPECT_EQ(Now(), expected) << "granted once";
  }
}

TEST_F(RewardedAdTest, EachGrantGoesToItsHookExactlyOnceAndNotToTheStock) {
  struct Case {
    RewardType type;
    Calls heard;
  };
  const Case cases[] = {
      {RewardType::Hint, {"OnHint"}},
      {RewardType::Skip, {"OnSkip"}},
      {RewardType::FreeHint, {"OnWatchAd"}},
      {RewardType::X2Coin, {"X2Coin 45"}},
      {RewardType::MoreSpin, {"OnGetMoreSpin"}},
      {RewardType::CoinInShop, {"FreeCoin"}},
      {RewardType::Star, {}},
      {RewardType::Spin, {}},
  };
  HookAll();
  // Reaches the hook as its argument, giving "X2Coin 45".
  Store().SetInt(MasterControl::CURRENT_REWARD_COIN_KEY, 45);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RewardTypeName(c.type).value()));
    calls.clear();
    Loaded();
    const Stocks before = Now();
    WatchVideo(c.type);
    Frames(30);
    EXPECT_EQ(calls, c.heard);
    // A grant taken by a hook must not reach the stock as well; Star and Spin have neither a hook
    // nor a worth.
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(hub->currentRewardType, RewardType::NotUsing);
  }
}

TEST_F(RewardedAdTest, AVideoClosedEarlyOrNeverShownGrantsNothingAndStaysPending) {
  HookAll();
  Loaded();
  const Stocks before = Now();
  hub->ShowRewardedAd(RewardType::Hint);
  Seconds(2);
  // Closing differs from completing: the video leaves the screen without earning its reward.
  ASSERT_TRUE(ads->ClosePending().Ok());
  Frames(30);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(hub->currentRewardType, RewardType::Hint) << "pending until the next request replaces it";

  // Offline: the notice shows, the video is still asked for and never completes.
  std::vector<std::string> notices;
  hub->onConnectionMissing = [&](std::string_view header, std::string_view body, std::string_view footer) {
    notices.push_back(std::string(header) + "|" + std::string(body) + "|" + std::string(footer));
  };
  hub->CheckConnection();
  EXPECT_TRUE(notices.empty()) << "online: no notice";
  network.SetReachable(false);
  Loaded();
  hub->CheckConnection();
  hub->ShowRewardedAd(RewardType::Skip);
  Frames(30);
  EXPECT_EQ(notices, (std::vector<std::string>{"NOT AVAILABLE|Try again later|Or check your connection"}));
  EXPECT_FALSE(ads->IsShowing());
  // The request replaced the pending Hint even though no video appeared.
  EXPECT_EQ(hub->currentRewardType, RewardType::Skip);
  EXPECT_TRUE(calls.empty());
}

TEST_F(RewardedAdTest, ANewerRequestDecidesTheGrantOfTheVideoOnScreen) {
  HookAll();
  Loaded();
  hub->ShowRewardedAd(RewardType::MoreSpin);
  // The refused call still changes currentRewardType from MoreSpin to CoinInShop, and the type is
  // looked up when the first video completes, so FreeCoin is the one hook called.
  hub->ShowRewardedAd(RewardType::CoinInShop);  // the network refuses a second video on screen
  ASSERT_TRUE(ads->CompletePending().Ok());
  Frames(30);
  EXPECT_EQ(calls, (Calls{"FreeCoin"}));
}

TEST_F(RewardedAdTest, VideosAreRequestedWithAdsDisabled) {
  // The switch holds back banners and interstitials; a video the player asks for must still show
  // and pay.
  PrefInfo::SetAd(false);
  HookAll();
  Loaded();
  WatchVideo(RewardType::Hint);
  EXPECT_EQ(calls, (Calls{"OnHint"}));
}

}  // namespace
}  // namespace inkleap
