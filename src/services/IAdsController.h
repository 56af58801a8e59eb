#pragma once
// An ad-network adapter, as the advertising controller drives it. The controller keeps the rules
// (ads enabled, pacing, daily limits, continuations); an adapter only talks to its network.

namespace inkleap {

class MasterAdsController;

class IAdsController {
 public:
  virtual ~IAdsController() = default;

  // Joins `ctr`, the controller that drives it, and shows the banner while ads are enabled.
  virtual void Init(MasterAdsController& ctr) = 0;
  // Loads a banner ahead of showing it.
  virtual void LoadBanner() = 0;
  // Shows the banner; false (and nothing shown) while ads are disabled.
  virtual bool ShowBanner() = 0;
  // Takes the banner down.
  virtual void HideBanner() = 0;
  // Loads an interstitial ahead of showing it.
  virtual void LoadInterstitial() = 0;
  // Shows an interstitial when one is ready and returns whether it did; a shown one tells the
  // controller when it closes.
  virtual bool ShowInterstitial() = 0;
  // Subscribes to the network's interstitial events.
  virtual void LoadInterstitialEvents() = 0;
  // The network has an interstitial available.
  virtual bool IsInterstitialReady() const = 0;
  // Loads a rewarded video ahead of showing it.
  virtual void LoadRewardedVideo() = 0;
  // Shows a rewarded video; when it was watched to its end, OnRewarded follows.
  virtual void ShowRewardedVideo() = 0;
  // The video was watched: passes the reward on to the controller.
  virtual void OnRewarded() = 0;
  // The adapter to try after this one.
  virtual void SetNext(IAdsController& ctr) = 0;
};

}  // namespace inkleap
