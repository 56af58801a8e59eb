/*
 * Stands between the advertising controller and the scene's ad network. Init must run first,
 * because it stores the controller that MayRequest consults; until then requests for ads are
 * turned down. Show calls pass the game's own checks before they reach the network, and closed
 * interstitials and watched videos travel back to the controller through callbacks. Alongside
 * this, Update keeps the network informed of the player's progress.
 */
#include "services/IronSourceAdManager.h"

#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progress/PrefInfo.h"
#include "services/HouseAds.h"

namespace inkleap {

namespace {

constexpr const char* INTERSTITIAL_PLACEMENT = "Interstitial";

}  // namespace

IAdNetwork* IronSourceAdManager::Network(std::string_view request) const {
  IAdNetwork* network = GetScene().Services().Find<IAdNetwork>();
  if (!network) DebugLog("IronSourceAdManager: no ad network for " + std::string(request));
  return network;
}

bool IronSourceAdManager::MayRequest(AdKind kind) const {
  return masterAdsController && masterAdsController->MayRequest(kind);
}

void IronSourceAdManager::Init(MasterAdsController& ctr) {
  masterAdsController = &ctr;
  if (IAdNetwork* network = GetScene().Services().Find<IAdNetwork>()) {
    network->SetHouseCreatives(GameHouseCreatives());
    ReportProgress();
  }
  if (PrefInfo::IsUsingAd()) {
    ShowBanner();
  } else if (IAdNetwork* network = Network("the banner")) {
    // Goes to the network directly, because this class's HideBanner returns early while ads are
    // disabled and would leave a banner up.
    network->HideBanner();
  }
}

bool IronSourceAdManager::ShowBanner() {
  if (!PrefInfo::IsUsingAd()) return false;
  if (!MayRequest(AdKind::Banner)) return false;
  IAdNetwork* network = Network("the banner");
  if (!network) return false;
  network->ShowBanner();
  return true;
}

void IronSourceAdManager::HideBanner() {
  if (!PrefInfo::IsUsingAd()) return;
  if (IAdNetwork* network = Network("the banner")) network->HideBanner();
}

void IronSourceAdManager::Update() {
  sinceReport_ += GetTime().UnscaledDeltaTime();
  // The counter starts at the full interval, so the first Update already reports; later reports
  // follow at least 2 unscaled seconds apart.
  if (sinceReport_ < PROGRESS_REPORT_SECONDS) return;
  sinceReport_ = 0.0f;
  ReportProgress();
}

void IronSourceAdManager::ReportProgress() const {
  IAdNetwork* network = GetScene().Services().Find<IAdNetwork>();
  if (!network || !PrefInfo::IsBound()) return;
  int finished = 0;
  for (int mode = 0; mode < Catalogue::TOTAL_MODE; ++mode) finished += PrefInfo::GetTotalUnlockedLevel(static_cast<GameMode>(mode));
  network->SetFinishedLevels(finished);
}

bool IronSourceAdManager::IsInterstitialReady() const {
  // Reports first, so that the network judges readiness by current progress, not by a count up to
  // 2 seconds old.
  ReportProgress();
  const IAdNetwork* network = GetScene().Services().Find<IAdNetwork>();
  return network && network->IsInterstitialReady() && MayRequest(AdKind::Interstitial);
}

bool IronSourceAdManager::ShowInterstitial() {
  if (!IsInterstitialReady()) return false;
  Handle<MasterAdsController> ctr = masterAdsController;
  // Network cannot return null here, since IsInterstitialReady has just found the service.
  return Network("an interstitial")->ShowInterstitial(INTERSTITIAL_PLACEMENT, [ctr] {
    if (ctr) ctr->OnInterstitialClosed();
  });
}

void IronSourceAdManager::ShowRewardedVideo() {
  // MayRequest is also false without a controller, so masterAdsController is set when the
  // placement name is read below.
  if (!MayRequest(AdKind::Video)) {
    DebugLog("IronSourceAdManager: today's video clicks reached their limit; no video requested");
    return;
  }
  IAdNetwork* network = Network("a rewarded video");
  if (!network) return;
  Handle<IronSourceAdManager> self = this;
  RewardedCallbacks callbacks;
  callbacks.onRewarded = [self] {
    if (self) self->OnRewarded();
  };
  network->ShowRewarded(std::string(masterAdsController->RewardedPlacement()), std::move(callbacks));
}

void IronSourceAdManager::OnRewarded() {
  if (masterAdsController) masterAdsController->OnRewarded();
}

}  // namespace inkleap
