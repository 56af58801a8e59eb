#pragma once
// The advertising service the game asks for rewarded videos, interstitials and a banner. Every
// callback arrives on the main thread from the frame loop (never inside the call that asked), so
// a caller may start the next ad from inside one. Nothing here blocks a frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// What a rewarded video reports back, in this order when it was watched: onRewarded, then onClosed.
struct RewardedCallbacks {
  // The video ran to its end: grant the reward (at most once per show).
  std::function<void()> onRewarded;
  // The video left the screen, watched or not.
  std::function<void()> onClosed;
  // The video could not be shown (none loaded, offline, another ad on screen); nothing else follows.
  std::function<void(const std::string& reason)> onFailed;
};

// A house advertisement: a feature of the app the network cross-promotes when it fills from its
// own inventory (an icon name of the app's icon library).
struct HouseCreative {
  std::string headline;
  std::string tagline;
  std::string about;
  std::string icon;
};

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // A rewarded video is loaded and the device is online (a show still fails while another ad is up).
  virtual bool IsRewardedReady() const = 0;
  // Shows a rewarded video for `placement` (what it is for, e.g. "Hint"); the outcome comes
  // through `callbacks`.
  virtual void ShowRewarded(std::string placement, RewardedCallbacks callbacks) = 0;

  // An interstitial is loaded and the device is online (a show still fails while another ad is up).
  virtual bool IsInterstitialReady() const = 0;
  // Shows an interstitial for `placement` when one is ready and no ad is on screen, and returns
  // whether it did; only then does `onClosed` run, once, when it leaves the screen.
  virtual bool ShowInterstitial(std::string placement, std::function<void()> onClosed) = 0;

  // Shows the banner strip at the bottom of the screen until HideBanner.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The banner was asked for and not hidden since.
  virtual bool IsBannerShown() const = 0;

  // A rewarded video or an interstitial is on screen.
  virtual bool IsShowing() const = 0;

  // The player's progress (levels finished in all): a network may hold interstitials back from a
  // new player, as real ones fill by audience.
  virtual void SetFinishedLevels(int count) = 0;
  // The house advertisements to run, in turn; a network without house inventory ignores them.
  virtual void SetHouseCreatives(std::vector<HouseCreative> creatives) = 0;

  // Answers the ad on screen as if watched to its end: a rewarded video grants and closes, an
  // interstitial closes. The callbacks follow from the next frame. Fails when no ad is on screen.
  virtual Result<void> CompletePending() = 0;
  // Answers the ad on screen as closed by the player: a rewarded video closes without its reward
  // (whatever its countdown shows), an interstitial closes. Fails when no ad is on screen.
  virtual Result<void> ClosePending() = 0;
};

}  // namespace inkleap
