#pragma once
// A full-screen house ad on its own canvas: a dimmed backdrop that takes every touch meant for the
// game beneath, the promotion card, and the way out. A rewarded video shows a progress bar that
// turns into "Collect" at its end and a close button that leaves early; an interstitial shows a
// countdown where its close button appears. The network decides what a close means; the overlay
// only shows the progress it is given and reports the player's close.

#include <functional>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"

namespace inkleap {

class CanvasGroup;
class GameObject;
class Image;
class Scene;
class Text;

class AdOverlay : public Component {
 public:
  enum class Kind { Rewarded, Interstitial };

  // Seconds of the entrance (fade and settle), on unscaled time.
  static constexpr float ENTRANCE_SECONDS = 0.25f;

  // Builds the overlay on a new canvas ("RewardedVideoAd" or "InterstitialAd") at `sortingOrder`,
  // promoting `creative`; `onClose` runs when the player taps the close button ("CloseAd") or "Collect" ("CollectReward").
  static AdOverlay& Create(Scene& scene, Kind kind, int sortingOrder, const HouseCreative& creative,
                           std::function<void()> onClose);

  Kind GetKind() const { return kind_; }
  // Shows how far the ad has run: `secondsLeft` until it grants (rewarded) or can be closed
  // (interstitial), and the `fraction` of that wait gone by, 0..1.
  void ShowProgress(float secondsLeft, float fraction);

 protected:
  // The entrance, and the layout kept on screen whatever the window's shape.
  void Update() override;

 private:
  void Build(Kind kind, const HouseCreative& creative, std::function<void()> onClose);
  void BuildCloseButton(GameObject& root);
  void BuildRewardedFooter(GameObject& footer);
  void BuildInterstitialFooter(GameObject& footer);
  void BuildCloseCountdown(GameObject& root);

  Kind kind_ = Kind::Rewarded;
  std::function<void()> onClose_;
  float entrance_ = 0.0f;
  bool done_ = false;
  // Pieces of its own subtree, which dies with it.
  CanvasGroup* group_ = nullptr;
  GameObject* content_ = nullptr;
  GameObject* close_ = nullptr;
  GameObject* progress_ = nullptr;
  Image* progressFill_ = nullptr;
  Text* progressLabel_ = nullptr;
  GameObject* collect_ = nullptr;
  Text* note_ = nullptr;
  GameObject* countdown_ = nullptr;
  Image* countdownPie_ = nullptr;
  Text* countdownLabel_ = nullptr;
};

}  // namespace inkleap
