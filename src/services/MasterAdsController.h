#pragma once
// The advertising controller: the game's side of the ad wrapper. It keeps the wrapper's rules and
// passes each request to its first ad-network adapter (an IAdsController among its children):
// - banner and interstitials only while ads are enabled (PrefInfo::IsUsingAd, read at each
//   decision); rewarded videos whatever the flag says;
// - interstitials at least APIInfo::timeInterstitial seconds of running (unscaled) time apart,
//   counted from the last one shown; the first one of a run is not held back;
// - a caller's continuation runs when a shown interstitial closes, or on the next frame when
//   none was shown;
// - ads of a kind are requested only while today's clicks on that kind are below its limit.
//
// It becomes Instance on creation; MasterControl, its parent, links itself in (SetMasterControl)
// and starts it (Init), which collects the adapters and initialises them.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Result.h"
#include "services/APIInfo.h"
#include "services/AdClickLimits.h"

namespace inkleap {

class IAdsController;
class MasterControl;

class MasterAdsController : public Component {
 public:
  // The game's one controller (the first one created); null before it exists and after it is
  // destroyed.
  inline static MasterAdsController* Instance = nullptr;

  // The wrapper's settings.
  APIInfo apiInfo;

  // Links the hub the rewards go to (null unlinks).
  void SetMasterControl(MasterControl* masterControl);
  // Collects the adapters among its children (in tree order) and initialises each with itself.
  void Init();

  // Shows the banner through the first adapter while ads are enabled.
  void ShowBanner();
  // Hides the banner through the first adapter.
  void HideBanner();
  // Shows an interstitial when ads are enabled, the pacing allows one, today's interstitial clicks
  // are below their limit and the adapter has one; returns whether it did. `onDone` runs when the
  // shown one closes, otherwise on the next frame.
  bool ShowInterstitial(std::function<void()> onDone = {});
  // Asks the first adapter for a rewarded video; a watched one reaches MasterControl::OnRewardedAd.
  void ShowRewardedVideo();
  // A video was watched to its end (from the adapter): the hub grants.
  void OnRewarded();
  // The interstitial on screen closed (from the adapter): its continuation runs.
  void OnInterstitialClosed();
  // The player clicked an ad of `kind` (from the adapter, when its network reports one).
  void OnAdClicked(AdKind kind);
  // Ads of `kind` may be requested today (the adapter asks before every request).
  bool MayRequest(AdKind kind);
  // Today's clicks on ads of `kind`.
  int ClickCount(AdKind kind);
  // The placement name of the video the hub asks for ("Hint" ...; "NotUsing" without a hub).
  std::string_view RewardedPlacement() const;
  // Opens the game's page in the app store, for rating.
  Result<void> ToStore();

  // The first adapter Init found that is still alive, or null.
  IAdsController* FirstAdapter() const;

 protected:
  void Awake() override;
  // Runs the continuations queued on an earlier frame.
  void Update() override;
  void OnDestroy() override;

 private:
  // The first adapter, or null with one log line naming the request.
  IAdsController* First(std::string_view request) const;
  // Runs `call` on the next frame.
  void Later(std::function<void()> call);
  double RunningSeconds() const;

  Handle<MasterControl> masterControl_;
  // The adapters' components (each is an IAdsController).
  std::vector<Handle<Component>> adapters_;
  std::unique_ptr<AdClickLimits> clicks_;
  // Running seconds when the last interstitial was shown; negative before the first.
  double lastInterstitialSeconds_ = -1.0;
  std::function<void()> interstitialDone_;
  struct Due {
    int64_t frame;
    std::function<void()> call;
  };
  std::vector<Due> due_;
};

}  // namespace inkleap
