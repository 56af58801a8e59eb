/*
 * Passes game requests down to the first live ad adapter and takes the adapter's reports of
 * closes, rewards and clicks back up. Awake has to run before a click call, because it creates
 * clicks_, and Init before a request can find an adapter. An interstitial's continuation waits in
 * interstitialDone_ if the ad was shown, and otherwise in due_ until Update runs it.
 */
#include "services/MasterAdsController.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "progress/PrefInfo.h"
#include "services/IAdsController.h"
#include "services/MasterControl.h"
#include "services/RewardType.h"
#include "services/StorePage.h"

namespace inkleap {

void MasterAdsController::Awake() {
  if (!Instance) Instance = this;
  const ServiceRegistry& services = GetScene().Services();
  clicks_ = std::make_unique<AdClickLimits>(services.Find<PreferenceStore>(), services.Find<IClock>());
}

void MasterAdsController::OnDestroy() {
  // Compares first, so destroying a second controller leaves the registered one in place.
  if (Instance == this) Instance = nullptr;
}

void MasterAdsController::SetMasterControl(MasterControl* masterControl) { masterControl_ = masterControl; }

void MasterAdsController::Init() {
  // Starting from an empty list lets Init run again without listing an adapter twice.
  adapters_.clear();
  for (IAdsController* adapter : GetGameObject().GetComponentsInChildren<IAdsController>(true)) {
    adapters_.emplace_back(dynamic_cast<Component*>(adapter));
  }
  // Runs after the whole list is built, so an adapter that calls back from its own Init already
  // finds FirstAdapter() working.
  for (const Handle<Component>& adapter : adapters_) dynamic_cast<IAdsController*>(adapter.Get())->Init(*this);
}

IAdsController* MasterAdsController::FirstAdapter() const {
  for (const Handle<Component>& adapter : adapters_) {
    // A handle whose component is gone tests false, so requests move on to the next adapter in
    // tree order.
    if (adapter) return dynamic_cast<IAdsController*>(adapter.Get());
  }
  return nullptr;
}

IAdsController* MasterAdsController::First(std::string_view request) const {
  IAdsController* adapter = FirstAdapter();
  if (!adapter) DebugLog("MasterAdsController: no ad adapter for " + std::string(request));
  return adapter;
}

void MasterAdsController::ShowBanner() {
  if (!PrefInfo::IsUsingAd()) return;
  if (IAdsController* adapter = First("the banner")) adapter->ShowBanner();
}

void MasterAdsController::HideBanner() {
  if (IAdsController* adapter = First("the banner")) adapter->HideBanner();
}

double MasterAdsController::RunningSeconds() const { return GetTime().UnscaledTimeSinceStart(); }

bool MasterAdsController::ShowInterstitial(std::function<void()> onDone) {
  // With timeInterstitial at 30 and the last one shown at second 100, second 129 is refused and
  // second 130 allowed. The initial -1.0 passes through the first test.
  const bool paced =
      lastInterstitialSeconds_ < 0.0 || RunningSeconds() - lastInterstitialSeconds_ >= apiInfo.timeInterstitial;
  bool shown = false;
  // Tested before First(), so a refused request neither reaches the adapter nor logs a missing
  // one.
  if (PrefInfo::IsUsingAd() && paced) {
    IAdsController* adapter = First("an interstitial");
    shown = adapter && adapter->ShowInterstitial();
  }
  if (shown) {
    // Only a shown interstitial moves the mark; a failed attempt leaves the next one free to try
    // at once.
    lastInterstitialSeconds_ = RunningSeconds();
    interstitialDone_ = std::move(onDone);
  } else if (onDone) {
    // Queued instead of called here, so the caller has the return value before its continuation
    // runs.
    Later(std::move(onDone));
  }
  return shown;
}

void MasterAdsController::OnInterstitialClosed() {
  // Emptied before the call: the continuation may show another interstitial and store a new one
  // here, and a repeated close report finds nothing to run.
  std::function<void()> done = std::exchange(interstitialDone_, nullptr);
  if (done) done();
}

void MasterAdsController::ShowRewardedVideo() {
  if (IAdsController* adapter = First("a rewarded video")) adapter->ShowRewardedVideo();
}

void MasterAdsController::OnRewarded() {
  if (masterControl_) masterControl_->OnRewardedAd();
}

void MasterAdsController::OnAdClicked(AdKind kind) { clicks_->Count(kind); }

bool MasterAdsController::MayRequest(AdKind kind) { return clicks_->MayRequest(kind, apiInfo); }

int MasterAdsController::ClickCount(AdKind kind) { return clicks_->Clicks(kind); }

std::string_view MasterAdsController::RewardedPlacement() const {
  const RewardType type = masterControl_ ? masterControl_->currentRewardType : RewardType::NotUsing;
  return RewardTypeName(type).value_or("NotUsing");
}

Result<void> MasterAdsController::ToStore() { return OpenStorePage(GetScene(), GAME_APP_ID); }

void MasterAdsController::Later(std::function<void()> call) {
  // Stamped with the current frame: a call queued in frame 10 is passed over by an Update in frame
  // 10 and runs in frame 11.
  due_.push_back({GetTime().FrameCount(), std::move(call)});
}

void MasterAdsController::Update() {
  const int64_t frame = GetTime().FrameCount();
  // Due calls are moved out before any runs, because a call that queues another would grow due_
  // and invalidate the iterator.
  std::vector<Due> ready;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->frame < frame) {
      ready.push_back(std::move(*it));
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  // A continuation may ask for the next interstitial, which queues for a later frame.
  for (Due& due : ready) due.call();
}

}  // namespace inkleap
