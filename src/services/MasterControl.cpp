/*
 * Acts as the hub between gameplay, advertising and analytics. Start finds the child services,
 * links itself to the advertising controller and then initialises them. A rewarded video is a
 * round trip: ShowRewardedAd records what was promised, the controller plays the video, and
 * OnRewardedAd grants that reward once. Grants go to a hook when one is set, and otherwise to the
 * coin manager or straight to the stored progress. Most other operations simply forward and do
 * nothing when their target is absent.
 */
#include "services/MasterControl.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/InstalledApps.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "platform/services/NetworkStatus.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "services/AdsPlacement.h"
#include "services/AnalyticsSend_internal.h"
#include "services/FireBaseManager.h"
#include "services/MasterAdsController.h"
#include "shop/CoinManager.h"

namespace inkleap {

namespace {

constexpr std::string_view ANALYTICS_FAILURE_LINE = "MasterControl: event dropped";

// Runs `hook` when it is set; otherwise `fallback`.
void HookOr(const std::function<void()>& hook, const std::function<void()>& fallback) {
  // Only one of the two runs, so a hook that is set takes over the whole grant and must credit the
  // reward itself.
  if (hook) {
    hook();
  } else {
    fallback();
  }
}

}  // namespace

void MasterControl::Awake() {
  if (!Instance) Instance = this;
}

void MasterControl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MasterControl::Start() {
  const GameObject& self = GetGameObject();
  adsController = self.GetComponentInChildren<MasterAdsController>(true);
  firebaseManager = self.GetComponentInChildren<FireBaseManager>(true);
  // A placement assigned before Start is kept; the search only fills an empty one.
  if (!adsPlacement) adsPlacement = self.GetComponentInChildren<AdsPlacement>(true);
  // The link comes before Init, so the controller already knows its hub when the adapters start.
  if (adsController) adsController->SetMasterControl(this);
  Init();
}

void MasterControl::Init() {
  if (adsController) {
    adsController->Init();
  } else {
    DebugLog("MasterControl: no advertising controller among its children");
  }
  if (firebaseManager) firebaseManager->Init();
}

void MasterControl::ShowRewardedAd(RewardType rewardType) {
  // Recorded before the request, because the finished video reports no type of its own. A new
  // request replaces a type still waiting.
  currentRewardType = rewardType;
  if (adsController) {
    adsController->ShowRewardedVideo();
  } else {
    DebugLog("MasterControl: no advertising controller for a rewarded video");
  }
}

void MasterControl::OnRewardedAd() {
  // Reset before granting: a grant may itself ask for the next video.
  const RewardType type = std::exchange(currentRewardType, RewardType::NotUsing);
  // If a video is reported twice, the second report finds NotUsing and grants nothing.
  Grant(type);
  if (debugText && type != RewardType::NotUsing) {
    debugText->SetText("Reward: " + std::string(RewardTypeName(type).value_or("?")));
  }
}

void MasterControl::Grant(RewardType type) {
  switch (type) {
    case RewardType::Hint: HookOr(onHint, [this] { AddHints(1); }); return;
    case RewardType::Skip: HookOr(onSkip, [this] { AddSkips(1); }); return;
    case RewardType::FreeHint: HookOr(onFreeHint, [this] { AddHints(1); }); return;
    case RewardType::X2Coin: {
      const PreferenceStore* store = GetScene().Services().Find<PreferenceStore>();
      // The amount is read at grant time from the preference store. With 40 stored, the hook or
      // AddCoins receives 40; with no store or no entry it is 0.
      const int coins = store ? store->GetInt(CURRENT_REWARD_COIN_KEY, 0) : 0;
      if (onX2Coin) {
        onX2Coin(coins);
      } else {
        AddCoins(coins);
      }
      return;
    }
    case RewardType::MoreSpin:
      HookOr(onMoreSpin, [] { DebugLog("MasterControl: no spin wheel to take the extra spin"); });
      return;
    case RewardType::CoinInShop: HookOr(onCoinInShop, [this] { AddCoins(SHOP_VIDEO_COINS); }); return;
    // These types carry no grant here, which also makes NotUsing the harmless resting value
    // between videos.
    case RewardType::Star:
    case RewardType::NotUsing:
    case RewardType::Spin: return;
  }
}

void MasterControl::AddHints(int hints) {
  if (CoinManager::Instance) {
    // The two branches take different numbers: the manager gets the hints to add, the store gets
    // the new total. With 3 hints stored and 1 granted, the call is SetHint(1) or SetTotalHint(4).
    CoinManager::Instance->SetHint(hints);
  } else {
    PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + hints);
  }
}

void MasterControl::AddSkips(int skips) { PrefInfo::SetTotalSkip(PrefInfo::GetTotalSkip() + skips); }

void MasterControl::AddCoins(int coins) {
  if (CoinManager::Instance) {
    // As with hints, the manager receives the added amount and PrefInfo the resulting total.
    CoinManager::Instance->SetCoin(coins);
  } else {
    PrefInfo::SetCoin(PrefInfo::GetCoin() + coins);
  }
}

void MasterControl::CheckConnection() {
  const INetworkStatus* network = GetScene().Services().Find<INetworkStatus>();
  // Without a network status service the connection counts as present, so no message appears.
  if (!network || network->IsReachable()) return;
  if (onConnectionMissing) {
    onConnectionMissing(CONNECTION_HEADER, CONNECTION_BODY, CONNECTION_FOOTER);
  } else {
    DebugLog("MasterControl: offline, and no message box to say so");
  }
}

void MasterControl::ShowBanner() {
  if (adsController) adsController->ShowBanner();
}

void MasterControl::HideBanner() {
  if (adsController) adsController->HideBanner();
}

bool MasterControl::CheckAppInstallation(std::string_view bundleId) const {
  const IInstalledApps* apps = GetScene().Services().Find<IInstalledApps>();
  return apps && apps->CanLaunch(bundleId);
}

DateTime MasterControl::GetTime() const {
  const IClock* clock = GetScene().Services().Find<IClock>();
  // A clock is a precondition, as there is no fallback time to return.
  assert(clock && "the app provides a clock before the scene runs");
  return clock->LocalNow();
}

void MasterControl::ToStore() {
  if (adsController) (void)adsController->ToStore();
}

void MasterControl::ToFanpage() { FireBaseManager::LogToFanpage(); }

void MasterControl::OnMessageReceived(std::string_view key, std::string_view /*value*/) {
  // Only the key goes into the event name: a key of "daily" forms "CLICK_NOTI_daily".
  SendFormedEvent(
      &GetScene(), [key] { return std::optional<std::string>("CLICK_NOTI_" + std::string(key)); },
      ANALYTICS_FAILURE_LINE);
}

void MasterControl::PushScore() {
  if (onPushScore) onPushScore();
}

void MasterControl::ShowLeaderBoard() {
  if (onShowLeaderBoard) onShowLeaderBoard();
}

}  // namespace inkleap
