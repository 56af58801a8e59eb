#pragma once
// The game's ad-network adapter: it puts the advertising controller's requests to the scene's ad
// network (IAdNetwork) and reports back what the network answers. A request of a kind whose
// clicks today reached their limit is not made. The network loads its ads itself, so the Load
// operations have nothing to do; the adapter gives it the game's house creatives and, now and
// then, the player's progress, by which it fills interstitials.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "services/IAdsController.h"
#include "services/MasterAdsController.h"

namespace inkleap {

class IAdNetwork;

class IronSourceAdManager : public Component, public IAdsController {
 public:
  // The controller that created it (set by Init).
  Handle<MasterAdsController> masterAdsController;

  // Keeps `ctr`; shows the banner while ads are enabled and takes it down while they are not
  // (a reloaded scene with ads turned off shows none).
  void Init(MasterAdsController& ctr) override;
  // The network loads its own ads: nothing to do.
  void LoadBanner() override {}
  // False and nothing shown while ads are disabled; otherwise asks the network for the banner.
  bool ShowBanner() override;
  // Asks the network to hide the banner while ads are enabled.
  void HideBanner() override;
  // Nothing to do (see LoadBanner).
  void LoadInterstitial() override {}
  // Shows one only when IsInterstitialReady(); the close is reported to the controller.
  bool ShowInterstitial() override;
  // Nothing to do: the close arrives with each show.
  void LoadInterstitialEvents() override {}
  // The network has an interstitial and today's interstitial clicks are below their limit.
  bool IsInterstitialReady() const override;
  // Nothing to do (see LoadBanner).
  void LoadRewardedVideo() override {}
  // Asks the network for a rewarded video named after the hub's reward; a watched one calls
  // OnRewarded, a closed or failed one nothing.
  void ShowRewardedVideo() override;
  // Passes a watched video on to the controller.
  void OnRewarded() override;
  // One network only: nothing follows it.
  void SetNext(IAdsController&) override {}

  // Seconds between two reports of the player's progress to the network.
  static constexpr float PROGRESS_REPORT_SECONDS = 2.0f;

 protected:
  // Tells the network the player's finished levels now and then, as a real SDK's audience data.
  void Update() override;

 private:
  void ReportProgress() const;
  // The scene's ad network, or null (one log line naming `request`).
  IAdNetwork* Network(std::string_view request) const;
  bool MayRequest(AdKind kind) const;
  float sinceReport_ = PROGRESS_REPORT_SECONDS;
};

}  // namespace inkleap
