/*
 * Checks that ad clicks are counted per kind and that the third in a day stops further requests of
 * that kind. Clicks are reported straight to the controller, and the hub, controller and house-ad
 * network then show whether an ad still appears. Rebuilding the scene over the same store and
 * clock plays a restart, and moving the scripted clock turns the day over.
 */
#include <gtest/gtest.h>

#include "game/services/AdsTestScene.h"

namespace inkleap {
namespace {

class AdClickLimitTest : public test::AdsTest {
 protected:
  // Whether a request of `kind` reaches the network now.
  bool Requested(AdKind kind) {
    switch (kind) {
      case AdKind::Banner:
        // Hidden first, so that a banner left from an earlier request is not taken for a new one.
        ads->HideBanner();
        hub->ShowBanner();
        return ads->IsBannerShown();
      case AdKind::Interstitial: {
        const bool shown = ctr->ShowInterstitial();
        if (shown) {
          // Closes the ad and runs a frame for the answer to arrive, so that none is pending at
          // the next request.
          EXPECT_TRUE(ads->ClosePending().Ok());
          Frames(1);
        }
        return shown;
      }
      case AdKind::Video: {
        hub->ShowRewardedAd(RewardType::Hint);
        const bool shown = ads->IsShowing();
        if (shown) {
          EXPECT_TRUE(ads->ClosePending().Ok());
          Frames(1);
        }
        return shown;
      }
    }
    return false;
  }
};

TEST_F(AdClickLimitTest, ThreeClicksOfAKindStopItsRequestsUntilTheNextDay) {
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Video}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Rebuild();
    Loaded();
    for (int i = 0; i < 2; ++i) ctr->OnAdClicked(kind);
    EXPECT_TRUE(Requested(kind)) << "two clicks today";
    ctr->OnAdClicked(kind);
    EXPECT_EQ(ctr->ClickCount(kind), 3);
    Seconds(25);  // past the interstitial pacing and the reload
    EXPECT_FALSE(Requested(kind)) << "three clicks today";
    for (const AdKind other : {AdKind::Banner, AdKind::Interstitial, AdKind::Video}) {
      if (other != kind) {
        EXPECT_TRUE(ctr->MayRequest(other)) << "kinds count apart";
      }
    }

    Rebuild();
    Seconds(25);
    EXPECT_FALSE(Requested(kind)) << "a restart the same day keeps the count";

    clock.AdvanceSeconds(24 * 3600);
    Rebuild();
    Seconds(25);
    EXPECT_EQ(ctr->ClickCount(kind), 0);
    EXPECT_TRUE(Requested(kind)) << "a new day starts the counts afresh";
  }
}

TEST_F(AdClickLimitTest, TheCountsTurnOverAtMidnightWhileTheGameRuns) {
  for (int i = 0; i < 3; ++i) ctr->OnAdClicked(AdKind::Video);
  EXPECT_FALSE(ctr->MayRequest(AdKind::Video));
  // The clock starts at 23:00:00, so 3599 seconds reach 23:59:59 and one more reaches midnight.
  // Neither a rebuild nor a frame follows, so the controller must notice the new date when asked.
  clock.AdvanceSeconds(3599);
  EXPECT_FALSE(ctr->MayRequest(AdKind::Video)) << "23:59:59";
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(ctr->MayRequest(AdKind::Video)) << "00:00:00";
  EXPECT_EQ(ctr->ClickCount(AdKind::Video), 0);
}

}  // namespace
}  // namespace inkleap
