/*
 * Checks the house-ad network's rules for loading, showing, closing and rewarding, from the
 * outside through a headless scene. A typical test steps frames until an ad is loaded, shows it,
 * answers it with a tap or through ClosePending or CompletePending, and compares the callbacks
 * heard with an expected list. Time moves only when the test steps frames, so each wait is chosen
 * to land just before or just after a limit. The order of the callbacks matters as much as their
 * number: a reward is heard before the close.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdSceneSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {
namespace {

using testing::AdLog;
using testing::AdScene;
using Heard = std::vector<std::string>;

TEST(HouseAdNetwork, AWatchedVideoGrantsOnceAfterItsCountdownThenCloses) {
  AdScene ad;
  AdLog log;
  EXPECT_FALSE(ad.ads.IsRewardedReady()) << "nothing is loaded at start";
  ad.Loaded();
  ASSERT_TRUE(ad.ads.IsRewardedReady());

  ad.ads.ShowRewarded("Hint", log.Rewarded());
  EXPECT_TRUE(ad.ads.IsShowing());
  EXPECT_EQ(ad.ads.ShownPlacement(), "Hint");
  EXPECT_FALSE(ad.ads.IsRewardedReady()) << "the video is used up";
  // Half a second is left here and the label rounds it up to 1. The next 0.6 s pass the end by 0.1
  // s, and SecondsLeft must then be exactly 0, not negative.
  ad.Seconds(HouseAdNetwork::REWARDED_SECONDS - 0.5);
  EXPECT_TRUE(ad.Shows("Reward in 1"));
  EXPECT_FALSE(ad.Tap("Collect")) << "no reward before the end";

  ad.Seconds(0.6);
  EXPECT_EQ(ad.ads.SecondsLeft(), 0.0f);
  EXPECT_TRUE(log.heard.empty()) << "running to the end is not yet taking the reward";
  ASSERT_TRUE(ad.Tap("Collect"));
  EXPECT_EQ(log.heard, (Heard{"rewarded", "closed"}));
  EXPECT_FALSE(ad.ads.IsShowing());
  // Extra frames would show a second grant from a later poll.
  ad.Frames(5);
  EXPECT_EQ(log.heard, (Heard{"rewarded", "closed"})) << "granted once";
  EXPECT_EQ(ad.scene.Find("RewardedVideoAd"), nullptr) << "the overlay is gone";

  EXPECT_FALSE(ad.ads.IsRewardedReady()) << "the next video loads first";
  ad.Loaded();
  EXPECT_TRUE(ad.ads.IsRewardedReady());
}

// The close button and ClosePending differ once the countdown is over: the button still grants the
// reward, ClosePending only closes. CompletePending grants without any watching.
TEST(HouseAdNetwork, OnlyAVideoThatRanToItsEndGrants) {
  struct Case {
    const char* name;
    double watchSeconds;
    // ASSERT_TRUE returns only from the lambda, so after a failed answer the checks in the loop
    // still run.
    std::function<void(AdScene&)> answer;
    Heard heard;
  };
  const Case cases[] = {
      {"close button early", 2, [](AdScene& a) { ASSERT_TRUE(a.Tap("CloseAd")); }, {"closed"}},
      {"close button after the end", 5.2, [](AdScene& a) { ASSERT_TRUE(a.Tap("CloseAd")); }, {"rewarded", "closed"}},
      {"ClosePending early", 2, [](AdScene& a) { ASSERT_TRUE(a.ads.ClosePending().Ok()); }, {"closed"}},
      {"ClosePending after the end", 5.2, [](AdScene& a) { ASSERT_TRUE(a.ads.ClosePending().Ok()); }, {"closed"}},
      {"CompletePending at once", 0, [](AdScene& a) { ASSERT_TRUE(a.ads.CompletePending().Ok()); },
       {"rewarded", "closed"}},
      {"scene cleared under it", 2, [](AdScene& a) { a.scene.Clear(); }, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdScene ad;
    AdLog log;
    ad.Loaded();
    ad.ads.ShowRewarded("Skip", log.Rewarded());
    ad.Seconds(c.watchSeconds);
    c.answer(ad);
    // Clearing the scene calls nothing on the network itself, so it needs a poll to report the
    // close. The frames would also reveal a callback made twice.
    ad.Frames(2);
    EXPECT_EQ(log.heard, c.heard);
    EXPECT_FALSE(ad.ads.IsShowing());
  }
}

TEST(HouseAdNetwork, TheCountdownRunsOnRealTimeWhileTheGameIsPaused) {
  AdScene ad;
  AdLog log;
  // Set before loading, so the load as well as the countdown must ignore the time scale.
  ad.scene.GetTime().SetTimeScale(0.0f);
  ad.Loaded();
  ASSERT_TRUE(ad.ads.IsRewardedReady());
  ad.ads.ShowRewarded("MoreSpin", log.Rewarded());
  // At 2.5 s the label reads 3, as part of a second counts as a whole one. Another 2.6 s make 5.1
  // s, past the end.
  ad.Seconds(2.5);
  EXPECT_TRUE(ad.Shows("Reward in 3"));
  ad.Seconds(2.6);
  ASSERT_TRUE(ad.Tap("Collect"));
  EXPECT_EQ(log.heard, (Heard{"rewarded", "closed"}));
  EXPECT_EQ(ad.scene.GetTime().TimeSinceStart(), 0.0) << "the game's own time stood still";
}

// A refusal must arrive later and not from inside ShowRewarded, so a caller never gets its
// callback before the call has returned.
TEST(HouseAdNetwork, RefusedVideosFailOnTheNextFrameAndLeaveTheScreenAlone) {
  struct Case {
    const char* name;
    std::function<void(AdScene&)> before;
    const char* reason;
  };
  // Shared by the last two cases, which capture it by reference. It outlives every AdScene, so the
  // final check also covers networks destroyed with an ad still up.
  AdLog other;
  const Case cases[] = {
      {"before the first load", [](AdScene&) {}, "failed: no video loaded yet"},
      {"offline",
       [](AdScene& a) {
         a.Loaded();
         a.network.SetReachable(false);
       },
       "failed: offline"},
      {"another video on screen",
       [&other](AdScene& a) {
         a.Loaded();
         a.ads.ShowRewarded("Hint", other.Rewarded());
       },
       "failed: another ad is on screen"},
      {"an interstitial on screen",
       [&other](AdScene& a) {
         a.Loaded();
         ASSERT_TRUE(a.ads.ShowInterstitial("Result", other.Closed()));
       },
       "failed: another ad is on screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdScene ad;
    AdLog log;
    c.before(ad);
    // True in the last two cases, where the ad already up must stay and its canvas must remain the
    // only one.
    const bool wasShowing = ad.ads.IsShowing();
    ad.ads.ShowRewarded("CoinInShop", log.Rewarded());
    EXPECT_TRUE(log.heard.empty()) << "never inside the call";
    ad.Frames(1);
    EXPECT_EQ(log.heard, Heard{c.reason});
    EXPECT_EQ(ad.ads.IsShowing(), wasShowing);
    EXPECT_EQ(ad.scene.FindComponents<Canvas>().size(), wasShowing ? 1u : 0u) << "no second overlay";
  }
  EXPECT_TRUE(other.heard.empty()) << "the ad on screen was not disturbed";
}

TEST(HouseAdNetwork, AnInterstitialCanBeClosedAfterTwoSecondsAndCallsBackOnce) {
  AdScene ad;
  AdLog log;
  EXPECT_FALSE(ad.ads.ShowInterstitial("Result", log.Closed())) << "not loaded yet";
  ad.Loaded();
  ASSERT_TRUE(ad.ads.IsInterstitialReady());
  ASSERT_TRUE(ad.ads.ShowInterstitial("Result", log.Closed()));
  // Both refused calls pass a callback too, yet the log ends with a single "closed", so a refused
  // interstitial reports only through its return value.
  EXPECT_FALSE(ad.ads.ShowInterstitial("Result", log.Closed())) << "one at a time";
  EXPECT_TRUE(ad.Shows("2"));
  // With 0.2 s left the label rounds up to 1, and the close control cannot be found at all. The
  // next 0.3 s end 0.1 s past the limit.
  ad.Seconds(HouseAdNetwork::INTERSTITIAL_CLOSE_SECONDS - 0.2);
  EXPECT_TRUE(ad.Shows("1"));
  EXPECT_FALSE(FindTapTarget(ad.scene, "CloseAd").has_value());

  ad.Seconds(0.3);
  ASSERT_TRUE(ad.Tap("CloseAd"));
  ad.Frames(3);
  EXPECT_EQ(log.heard, Heard{"closed"});
  EXPECT_FALSE(ad.ads.IsShowing());
  // Even with no required gap between ads, the next one still has to load.
  EXPECT_FALSE(ad.ads.IsInterstitialReady());
}

// Uses the default fill limits, unlike the other tests, whose AdScene sets both to zero.
TEST(HouseAdNetwork, InterstitialsWaitForAPlayersFirstLevelsThenComeMinutesOfPlayApart) {
  const InterstitialFill fill;
  AdScene ad{fill};
  ad.Loaded();
  EXPECT_FALSE(ad.ads.IsInterstitialReady()) << "a new player";
  ad.ads.SetFinishedLevels(fill.afterFinishedLevels - 1);
  ad.Loaded();
  EXPECT_FALSE(ad.ads.IsInterstitialReady());
  // Reaching the level count only lets loading begin, so a full load time must pass before an ad
  // is ready.
  ad.ads.SetFinishedLevels(fill.afterFinishedLevels);
  EXPECT_FALSE(ad.ads.IsInterstitialReady()) << "it loads from then on";
  ad.Loaded();
  // A null callback is accepted when the caller has nothing to do on close.
  ASSERT_TRUE(ad.ads.ShowInterstitial("Result", nullptr));
  ad.Seconds(HouseAdNetwork::INTERSTITIAL_CLOSE_SECONDS + 0.1);
  ASSERT_TRUE(ad.ads.ClosePending().Ok());
  // The gap is checked from the close: not ready 1 s before it is over, ready 0.1 s after.
  ad.Seconds(fill.secondsBetween - 1);
  EXPECT_FALSE(ad.ads.IsInterstitialReady());
  EXPECT_FALSE(ad.ads.ShowInterstitial("Result", nullptr));
  EXPECT_TRUE(ad.ads.IsRewardedReady()) << "videos the player asks for are not held back";
  ad.Seconds(1.1);
  EXPECT_TRUE(ad.ads.IsInterstitialReady());
}

TEST(HouseAdNetwork, TheOverlayTakesEveryTouchMeantForTheGame) {
  AdScene ad;
  AdLog log;
  Canvas& game = CreateCanvas(ad.scene, "Canvas", 100);
  GameObject& play = CreateUiObject(game.GetGameObject(), "Play");
  // The button is stretched over the canvas, so a tap that got past the overlay would be counted.
  play.GetComponent<RectTransform>()->Stretch();
  play.AddComponent<Image>();
  int clicks = 0;
  play.AddComponent<Button>().AddOnClick([&clicks] { ++clicks; });
  ad.Loaded();
  ad.ads.ShowRewarded("Hint", log.Rewarded());
  ad.Frames(1);
  // TapAt sends raw positions and does not look for a control first, so a touch goes to whatever
  // lies on top there.
  for (Vec2 at : {Vec2{20, 480}, Vec2{270, 480}, Vec2{270, 940}}) ad.TapAt(at);
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(ad.ads.ClosePending().Ok());
  // Gives the closed overlay a frame to go before the game is tapped again.
  ad.Frames(1);
  ad.TapAt({270, 480});
  EXPECT_EQ(clicks, 1) << "the game gets its touches back";
}

TEST(HouseAdNetwork, TheBannerStaysAlongTheBottomWhileAskedFor) {
  AdScene ad;
  ad.ads.ShowBanner();
  // Asking twice must not stack a second banner.
  ad.ads.ShowBanner();
  ad.Frames(1);
  ASSERT_TRUE(ad.ads.IsBannerShown());
  ASSERT_EQ(ad.scene.FindComponents<Canvas>().size(), 1u) << "one banner";
  const Vec2 screen = Canvas::REFERENCE_RESOLUTION;
  EXPECT_TRUE(IsPointerOverUi(ad.scene, {screen.x * 0.5f, screen.y - 10}));
  EXPECT_FALSE(IsPointerOverUi(ad.scene, {screen.x * 0.5f, screen.y - 100})) << "a strip, not a page";
  EXPECT_TRUE(ad.Shows("Inkleap"));

  // Clearing destroys the banner's objects but not the request for it, so the next frame builds it
  // again.
  ad.scene.Clear();
  ad.Frames(1);
  EXPECT_TRUE(IsPointerOverUi(ad.scene, {screen.x * 0.5f, screen.y - 10})) << "back after a scene reload";

  ad.ads.HideBanner();
  // Hiding works at once for touches; the canvas is checked one frame later.
  EXPECT_FALSE(ad.ads.IsBannerShown());
  EXPECT_FALSE(IsPointerOverUi(ad.scene, {screen.x * 0.5f, screen.y - 10}));
  ad.Frames(1);
  EXPECT_TRUE(ad.scene.FindComponents<Canvas>(true).empty());
}

TEST(HouseAdNetwork, AnsweringWithNothingOnScreenIsAnError) {
  AdScene ad;
  AdLog log;
  ad.Loaded();
  ad.ads.ShowRewarded("Hint", log.Rewarded());
  ASSERT_TRUE(ad.ads.CompletePending().Ok());
  // Both calls run, in this order, before the loop body starts. Neither failed answer may add to
  // the log, which keeps the one pair from the first CompletePending.
  for (const Result<void>& answer : {ad.ads.CompletePending(), ad.ads.ClosePending()}) {
    ASSERT_FALSE(answer.Ok());
    EXPECT_EQ(answer.ErrorMessage(), "no rewarded video or interstitial is on screen");
  }
  ad.Frames(1);
  EXPECT_EQ(log.heard, (Heard{"rewarded", "closed"}));
}

}  // namespace
}  // namespace inkleap
