/*
 * Checks when interstitials, the banner and its placement may show, and which house ads they
 * carry. Requests go through the controller or the hub, and the test then plays the user by
 * completing or closing the ad on the network. The stored ad preference decides whether anything
 * shows, but a request's continuation runs either way, so the game never waits on an ad that did
 * not come.
 */
#include <gtest/gtest.h>

#include "game/services/AdsTestScene.h"
#include "progress/PrefInfo.h"
#include "services/AdsPlacement.h"
#include "services/HouseAds.h"
#include "platform/ui/UiDriver.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace inkleap {
namespace {

class InterstitialAndBannerTest : public test::AdsTest {
 protected:
  // Asks for an interstitial whose continuation counts into `done`.
  bool Ask() {
    // True means an ad was shown; the continuation comes later in both cases.
    return ctr->ShowInterstitial([this] { ++done; });
  }
  // Counts continuations, not ads, so a refused request adds one too.
  int done = 0;
};

TEST_F(InterstitialAndBannerTest, InterstitialsAreAtLeastTwentySecondsOfRunningTimeApart) {
  Loaded();
  ASSERT_TRUE(Ask()) << "the first one of a run is not held back";
  EXPECT_TRUE(ads->IsShowing());
  ASSERT_TRUE(ads->CompletePending().Ok());
  Frames(1);
  EXPECT_EQ(done, 1) << "the continuation runs when it closes";

  // The game pauses behind a panel: running time goes on.
  scene->GetTime().SetTimeScale(0.0f);
  Seconds(10);
  // An ad is loaded, so the refusal that follows can only come from the spacing.
  EXPECT_TRUE(ads->IsInterstitialReady());
  EXPECT_FALSE(Ask()) << "10 s after the last one";
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(done, 1) << "not inside the call";
  Frames(1);
  EXPECT_EQ(done, 2) << "the continuation runs on the next frame";

  // With an interval of 20 this waits 9.5 s, about 19.5 s in all; the next 0.6 s crosses the
  // limit. The refused requests do not restart the count.
  Seconds(ctr->apiInfo.timeInterstitial - 10 - 0.5);
  EXPECT_FALSE(Ask()) << "just under 20 s";
  Seconds(0.6);
  EXPECT_TRUE(Ask()) << "20 s after the last one was shown";
  ASSERT_TRUE(ads->ClosePending().Ok());
  Frames(2);
  // Four requests, four continuations: one ad completed, two requests refused, one ad closed
  // early.
  EXPECT_EQ(done, 4);
}

TEST_F(InterstitialAndBannerTest, WithAdsDisabledNoBannerNorInterstitialShows) {
  EXPECT_TRUE(ads->IsBannerShown()) << "the banner is up from the start while ads are enabled";
  PrefInfo::SetAd(false);
  Rebuild();
  EXPECT_FALSE(ads->IsBannerShown()) << "a scene started with ads disabled takes it down";
  hub->ShowBanner();
  EXPECT_FALSE(ads->IsBannerShown());
  Loaded();
  EXPECT_FALSE(Ask());
  EXPECT_FALSE(ads->IsShowing());
  Frames(1);
  EXPECT_EQ(done, 1) << "the continuation still runs";

  PrefInfo::SetAd(true);
  // Enabling ads is followed by an explicit ShowBanner; no rebuild is needed this time.
  hub->ShowBanner();
  EXPECT_TRUE(ads->IsBannerShown());
  hub->HideBanner();
  EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(InterstitialAndBannerTest, ThePlacementBesideTheBannerShowsExactlyWhileAdsAreEnabled) {
  GameObject& on = scene->CreateObject("AdsPlacement");
  AdsPlacement& placement = on.AddComponent<AdsPlacement>();
  EXPECT_TRUE(on.ActiveSelf());
  PrefInfo::SetAd(false);
  placement.Clean();
  EXPECT_FALSE(on.ActiveSelf());
  GameObject& off = scene->CreateObject("AdsPlacement 2");
  off.AddComponent<AdsPlacement>();
  EXPECT_FALSE(off.ActiveSelf()) << "checked on creation";
  PrefInfo::SetAd(true);
  // Clean works in both directions, and also on an object that it switched off itself.
  placement.Clean();
  EXPECT_TRUE(on.ActiveSelf());
}

// The headline of the house ad on screen (or of the banner), or empty.
std::string ShownHeadline(const Scene& scene, const std::string& canvas) {
  for (const UiElementInfo& e : CollectUi(scene)) {
    if (e.path.starts_with(canvas + "/") && e.path.ends_with("/Headline")) return e.text;
  }
  return {};
}

TEST_F(InterstitialAndBannerTest, HouseAdsPromoteTheGamesFeaturesInTurnNeverTheGameItself) {
  std::vector<std::string> promoted;
  for (const HouseCreative& creative : GameHouseCreatives()) promoted.push_back(creative.headline);
  std::vector<std::string> seen{ShownHeadline(*scene, "BannerAd")};
  for (int i = 0; i < 4; ++i) {
    // Each video has to load before the next request.
    Loaded();
    hub->ShowRewardedAd(RewardType::Hint);
    ASSERT_TRUE(ads->IsShowing());
    Frames(1);
    seen.push_back(ShownHeadline(*scene, "RewardedVideoAd"));
    ASSERT_TRUE(ads->ClosePending().Ok());
    Frames(1);
  }
  for (const std::string& headline : seen) {
    EXPECT_NE(std::find(promoted.begin(), promoted.end(), headline), promoted.end()) << headline;
  }
  // One banner and four videos give five headlines, so the distinct count can match only a
  // catalogue of at most five.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), promoted.size()) << "each in turn";
}

}  // namespace
}  // namespace inkleap
