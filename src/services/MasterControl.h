#pragma once
// The app's advertising hub: it remembers what the pending rewarded video is for, hands the reward
// out when the video was watched to its end, runs the connection check every video button makes
// first, and opens the store page. The advertising controller (a MasterAdsController among its
// children) carries the requests to the ad network.
//
// Grants go through hooks: this library sits below the game library, so the owner of each grant
// sets its hook when it exists (and clears it when it goes):
//   onHint       the hint manager: OnHint(true), the current level's hint paid for by the video
//   onSkip       the hint manager: OnSkip(), the current level skipped
//   onFreeHint   the result panel: OnWatchAd(), one hint and its message
//   onX2Coin     the result panel: the coin flight of `coins` from (20, 70), not from the menu, not
//                quick, each icon adding one coin, then UpdateRewarded()
//   onMoreSpin   the spin wheel: OnGetMoreSpin()
//   onCoinInShop the shop: FreeCoin()
// A watched video whose hook is not set keeps its worth where the hub can reach the stock itself:
// Hint and FreeHint add one hint, Skip one skip, X2Coin its coins and CoinInShop
// SHOP_VIDEO_COINS coins (through CoinManager when there is one); MoreSpin, which has no stock,
// is lost with one log line. Star, Spin and NotUsing grant nothing.
//
// Other hooks the scene sets: onConnectionMissing (the message box shows the three texts and
// opens), onPushScore and onShowLeaderBoard (the leaderboard manager's SubmitScoreClassic and
// Init).
//
// On creation it becomes Instance; at its start it finds the advertising controller, the
// analytics manager and the ads placement among its children, links the controller back to
// itself and runs Init().

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/services/DateTime.h"
#include "services/RewardType.h"

namespace inkleap {

class AdsPlacement;
class FireBaseManager;
class MasterAdsController;
class Text;

class MasterControl : public Component {
 public:
  // The game's one hub (the first one created); null before it exists and after it is destroyed.
  inline static MasterControl* Instance = nullptr;

  // The connection notice: header, body and footer of the message box.
  static constexpr std::string_view CONNECTION_HEADER = "NOT AVAILABLE";
  static constexpr std::string_view CONNECTION_BODY = "Try again later";
  static constexpr std::string_view CONNECTION_FOOTER = "Or check your connection";
  // The stored extra coins the multiplied-coin video grants; the result panel writes it before
  // asking for the video.
  static constexpr std::string_view CURRENT_REWARD_COIN_KEY = "CurrentRewardCoin";
  // What one free-coin video in the shop is worth.
  static constexpr int SHOP_VIDEO_COINS = 100;

  // Found among its children at start.
  Handle<MasterAdsController> adsController;
  Handle<FireBaseManager> firebaseManager;
  Handle<AdsPlacement> adsPlacement;
  // What the pending rewarded video is for; NotUsing when none is pending.
  RewardType currentRewardType = RewardType::NotUsing;
  // A diagnostic label: the last reward handed out (optional).
  Handle<Text> debugText;

  // Grant hooks (see the top of this file).
  std::function<void()> onHint;
  std::function<void()> onSkip;
  std::function<void()> onFreeHint;
  std::function<void(int coins)> onX2Coin;
  std::function<void()> onMoreSpin;
  std::function<void()> onCoinInShop;
  // Shows the message box with the connection notice.
  std::function<void(std::string_view header, std::string_view body, std::string_view footer)> onConnectionMissing;
  // The leaderboard: submit the score, open the board.
  std::function<void()> onPushScore;
  std::function<void()> onShowLeaderBoard;

  // Starts the advertising controller (its adapters show the banner) and the analytics manager.
  void Init();
  // Remembers `rewardType` (replacing a pending one) and asks for a rewarded video.
  void ShowRewardedAd(RewardType rewardType);
  // The video was watched: grants by currentRewardType, then sets it to NotUsing.
  void OnRewardedAd();
  // Offline: shows the connection notice. It never stops the caller, whose video is still asked
  // for (and without a network never completes).
  void CheckConnection();
  // Shows or hides the banner through the advertising controller (shown only while ads are enabled).
  void ShowBanner();
  void HideBanner();
  // Whether the package `bundleId` is installed; the desktop has no phone apps, so false.
  bool CheckAppInstallation(std::string_view bundleId) const;
  // The device's local time.
  DateTime GetTime() const;
  // Opens the game's store page, for rating.
  void ToStore();
  // Logs "CLICK_FANPAGE"; it opens no page.
  void ToFanpage();
  // Logs "CLICK_NOTI_" + key; `value` is not used.
  void OnMessageReceived(std::string_view key, std::string_view value);
  // The leaderboard's hooks: submit the score, open the board (nothing while unset).
  void PushScore();
  void ShowLeaderBoard();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Grant(RewardType type);
  // With no hook: one more hint or skip in stock, or `coins` coins.
  void AddHints(int hints);
  void AddSkips(int skips);
  void AddCoins(int coins);
};

}  // namespace inkleap
