#pragma once
// The desktop ad network: house ads for the game itself, drawn by the engine. A rewarded "video" is
// a full-screen overlay with a countdown on unscaled time (it runs while the time scale is 0)
// that grants only when it ran to its end; an interstitial is the same overlay whose close button
// appears after a short delay; the banner is a strip along the bottom of the screen. Each kind of
// full-screen ad "loads" for a moment after start and after each show, and only while the device
// is online, like a real network's. Interstitials fill considerately (InterstitialFill): none for a
// new player, then at most one every few minutes of play.
//
// The frame loop calls Poll() once a frame after the scene's tick: it advances the loads and the
// ad on screen by the frame's unscaled time and delivers the callbacks that are due.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Handle.h"

namespace inkleap {

// When the network has an interstitial to fill.
struct InterstitialFill {
  // Levels the player must have finished before the first one loads.
  int afterFinishedLevels = 10;
  // Seconds of play (the app running, no ad on screen) from one interstitial to the next.
  float secondsBetween = 180.0f;
};

class AdBanner;
class AdOverlay;
class INetworkStatus;
class Scene;

class HouseAdNetwork final : public IAdNetwork {
 public:
  // Seconds a rewarded video or an interstitial takes to load, after start and after each show.
  static constexpr float LOAD_SECONDS = 1.0f;
  // Seconds a rewarded video must run before it grants.
  static constexpr float REWARDED_SECONDS = 5.0f;
  // Seconds before an interstitial can be closed.
  static constexpr float INTERSTITIAL_CLOSE_SECONDS = 2.0f;
  // Canvas orders: above every canvas of the game, the full-screen ads above the banner.
  static constexpr int OVERLAY_SORTING_ORDER = 30000;
  static constexpr int BANNER_SORTING_ORDER = 29000;

  // Builds its ads in `scene`; with `network`, ads load and show only while it is reachable. Both
  // must outlive the network.
  explicit HouseAdNetwork(Scene& scene, const INetworkStatus* network = nullptr, InterstitialFill fill = {});
  // Takes its overlay and banner off the screen; callbacks not yet delivered are dropped.
  ~HouseAdNetwork() override;
  HouseAdNetwork(const HouseAdNetwork&) = delete;
  HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

  bool IsRewardedReady() const override;
  void ShowRewarded(std::string placement, RewardedCallbacks callbacks) override;
  bool IsInterstitialReady() const override;
  bool ShowInterstitial(std::string placement, std::function<void()> onClosed) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShown() const override { return bannerWanted_; }
  bool IsShowing() const override { return showing_ != Showing::None; }
  Result<void> CompletePending() override;
  Result<void> ClosePending() override;
  void SetFinishedLevels(int count) override { finishedLevels_ = count; }
  void SetHouseCreatives(std::vector<HouseCreative> creatives) override;
  // The creative the next ad shown will run.
  const HouseCreative& NextCreative() const;

  // Advances loads and the ad on screen by this frame's unscaled time (once per scene frame, however
  // often it is called) and delivers the due callbacks.
  void Poll();

  // The placement of the ad on screen; empty when none is.
  const std::string& ShownPlacement() const { return placement_; }
  // Seconds until the ad on screen grants (rewarded) or can be closed (interstitial); 0 when it
  // can, or when no ad is on screen.
  float SecondsLeft() const;

 private:
  enum class Showing { None, Rewarded, Interstitial };

  bool Online() const;
  void Advance(float seconds);
  // Takes the ad on screen away; a rewarded video grants when `granted`.
  void Finish(bool granted);
  void Later(std::function<void()> call);
  // The creative for an ad about to show; the one after it goes next.
  const HouseCreative& TakeCreative();
  void RemoveOverlay();

  Scene& scene_;
  const INetworkStatus* network_;
  int64_t lastFrame_ = 0;
  // Seconds each kind has been loading; loaded at LOAD_SECONDS.
  float rewardedLoad_ = 0.0f;
  float interstitialLoad_ = 0.0f;
  InterstitialFill fill_;
  int finishedLevels_ = 0;
  // Seconds of play since the last interstitial was shown (the first one waits for none).
  float sinceInterstitial_ = 0.0f;

  Showing showing_ = Showing::None;
  std::string placement_;
  float shownSeconds_ = 0.0f;
  RewardedCallbacks rewarded_;
  std::function<void()> interstitialClosed_;
  Handle<AdOverlay> overlay_;

  std::vector<HouseCreative> creatives_;
  size_t nextCreative_ = 0;

  bool bannerWanted_ = false;
  Handle<AdBanner> banner_;

  std::vector<std::function<void()>> due_;  // callbacks for the next Poll
};

}  // namespace inkleap
