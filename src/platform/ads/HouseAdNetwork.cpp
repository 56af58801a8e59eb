/*
 * Runs one full-screen ad at a time plus an optional banner as a small state machine.
 * ShowRewarded() and ShowInterstitial() set showing_ and build an overlay, Poll() moves its time
 * forward through Advance(), and Finish() ends it, whether a tap, CompletePending(),
 * ClosePending() or a vanished overlay asked for that. Callbacks are not run on the spot: Later()
 * queues them in due_ and Poll() delivers them, so without regular Poll() calls nothing loads,
 * progresses or reports back.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <algorithm>

#include "platform/ads/AdBanner.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/NetworkStatus.h"

namespace inkleap {

namespace {

// Takes a canvas off the screen now (no more taps) and frees it at the end of the frame.
void TakeDown(Component* view) {
  // Null is normal here: no ad was built, or the handle's view is already gone with its scene.
  if (!view) return;
  GameObject& root = view->GetGameObject();
  root.SetActive(false);
  root.GetScene().Destroy(root);
}

// What runs while the app has given no creatives of its own.
const HouseCreative PLAIN_CREATIVE{"Inkleap", "Draw, drop, win",
                                   "One line is all it takes: draw it, drop it, and let physics win the level.",
                                   "ink_drop"};

}  // namespace

// Restarts the rotation, and ends the life of the references NextCreative() gave out into the old
// list.
void HouseAdNetwork::SetHouseCreatives(std::vector<HouseCreative> creatives) {
  creatives_ = std::move(creatives);
  nextCreative_ = 0;
}

const HouseCreative& HouseAdNetwork::NextCreative() const {
  return creatives_.empty() ? PLAIN_CREATIVE : creatives_[nextCreative_ % creatives_.size()];
}

// Picks the creative before moving the index on: with three creatives and nextCreative_ at 2, it
// returns the third and wraps to 0.
const HouseCreative& HouseAdNetwork::TakeCreative() {
  const HouseCreative& creative = NextCreative();
  if (!creatives_.empty()) nextCreative_ = (nextCreative_ + 1) % creatives_.size();
  return creative;
}

// lastFrame_ starts at the current frame, so a Poll() within that frame adds no time.
// sinceInterstitial_ starts at the full gap, so the first interstitial waits only for its load and
// the finished levels.
HouseAdNetwork::HouseAdNetwork(Scene& scene, const INetworkStatus* network, InterstitialFill fill)
    : scene_(scene),
      network_(network),
      lastFrame_(scene.GetTime().FrameCount()),
      fill_(fill),
      sinceInterstitial_(fill.secondsBetween) {}

HouseAdNetwork::~HouseAdNetwork() {
  TakeDown(overlay_.Get());
  TakeDown(banner_.Get());
}

bool HouseAdNetwork::Online() const { return !network_ || network_->IsReachable(); }

// Can be true while an interstitial is up, which is why ShowRewarded() tests IsShowing()
// separately.
bool HouseAdNetwork::IsRewardedReady() const {
  return showing_ != Showing::Rewarded && rewardedLoad_ >= LOAD_SECONDS && Online();
}

bool HouseAdNetwork::IsInterstitialReady() const {
  return showing_ != Showing::Interstitial && interstitialLoad_ >= LOAD_SECONDS && Online() &&
         sinceInterstitial_ >= fill_.secondsBetween;
}

// A refusal also arrives through Poll(), not inside this call, and runs only onFailed; onRewarded
// and onClosed are then dropped.
void HouseAdNetwork::ShowRewarded(std::string placement, RewardedCallbacks callbacks) {
  const char* refusal = nullptr;
  if (IsShowing()) refusal = "another ad is on screen";
  else if (!Online()) refusal = "offline";
  else if (!IsRewardedReady()) refusal = "no video loaded yet";
  if (refusal) {
    DebugLog("ads: rewarded video for \"" + placement + "\" not shown: " + refusal);
    Later([onFailed = std::move(callbacks.onFailed), reason = std::string(refusal)] {
      if (onFailed) onFailed(reason);
    });
    return;
  }
  showing_ = Showing::Rewarded;
  placement_ = std::move(placement);
  shownSeconds_ = 0.0f;
  rewardedLoad_ = 0.0f;
  rewarded_ = std::move(callbacks);
  // The handler reads shownSeconds_ at the moment of the tap: closing at 3 of the 5 seconds gives
  // no reward, while at 5 it grants.
  AdOverlay& overlay = AdOverlay::Create(scene_, AdOverlay::Kind::Rewarded, OVERLAY_SORTING_ORDER, TakeCreative(),
                                         [this] { Finish(shownSeconds_ >= REWARDED_SECONDS); });
  overlay.ShowProgress(REWARDED_SECONDS, 0.0f);
  overlay_ = &overlay;
}

// On false nothing has changed and onClosed will not run, so the caller must carry on by itself.
bool HouseAdNetwork::ShowInterstitial(std::string placement, std::function<void()> onClosed) {
  if (IsShowing() || !IsInterstitialReady()) return false;
  showing_ = Showing::Interstitial;
  placement_ = std::move(placement);
  shownSeconds_ = 0.0f;
  interstitialLoad_ = 0.0f;
  // Advance() adds nothing to this while a full-screen ad is up, so the gap in effect runs from
  // the close, and a rewarded video stretches it by its own length.
  sinceInterstitial_ = 0.0f;
  interstitialClosed_ = std::move(onClosed);
  DebugLog("ads: interstitial shown for \"" + placement_ + "\"");
  AdOverlay& overlay =
      AdOverlay::Create(scene_, AdOverlay::Kind::Interstitial, OVERLAY_SORTING_ORDER, TakeCreative(),
                        [this] { Finish(false); });
  overlay.ShowProgress(INTERSTITIAL_CLOSE_SECONDS, 0.0f);
  overlay_ = &overlay;
  return true;
}

// Calling it again while the banner exists uses up no creative.
void HouseAdNetwork::ShowBanner() {
  bannerWanted_ = true;
  if (!banner_) banner_ = &AdBanner::Create(scene_, BANNER_SORTING_ORDER, TakeCreative());
}

void HouseAdNetwork::HideBanner() {
  // Must be cleared, or the next Advance() would build the banner again.
  bannerWanted_ = false;
  TakeDown(banner_.Get());
  banner_.Reset();
}

Result<void> HouseAdNetwork::CompletePending() {
  if (!IsShowing()) return Error{"no rewarded video or interstitial is on screen"};
  // Grants a rewarded video however little of it has run; for an interstitial the flag has no
  // effect.
  Finish(showing_ == Showing::Rewarded);
  return {};
}

Result<void> HouseAdNetwork::ClosePending() {
  if (!IsShowing()) return Error{"no rewarded video or interstitial is on screen"};
  Finish(false);
  return {};
}

float HouseAdNetwork::SecondsLeft() const {
  switch (showing_) {
    case Showing::Rewarded: return std::max(0.0f, REWARDED_SECONDS - shownSeconds_);
    case Showing::Interstitial: return std::max(0.0f, INTERSTITIAL_CLOSE_SECONDS - shownSeconds_);
    case Showing::None: break;
  }
  return 0.0f;
}

void HouseAdNetwork::Poll() {
  const Time& time = scene_.GetTime();
  // A second call in the same frame adds no time but still delivers what is due.
  if (time.FrameCount() != lastFrame_) {
    lastFrame_ = time.FrameCount();
    Advance(time.UnscaledDeltaTime());
  }
  // Taken out first: a callback may ask for the next ad, whose own callbacks wait for the next Poll.
  std::vector<std::function<void()>> due = std::move(due_);
  due_.clear();
  for (const std::function<void()>& call : due) call();
}

// Going offline halts loading but keeps what has loaded, so an ad that was ready is ready again
// once the network returns.
void HouseAdNetwork::Advance(float seconds) {
  if (Online()) {
    if (showing_ != Showing::Rewarded) rewardedLoad_ = std::min(LOAD_SECONDS, rewardedLoad_ + seconds);
    // A new player is offered no interstitial: none loads before their first levels are done.
    if (showing_ != Showing::Interstitial && finishedLevels_ >= fill_.afterFinishedLevels) {
      interstitialLoad_ = std::min(LOAD_SECONDS, interstitialLoad_ + seconds);
    }
  }
  // Capped at the gap itself, so the >= test in IsInterstitialReady() holds from then on.
  if (!IsShowing()) sinceInterstitial_ = std::min(fill_.secondsBetween, sinceInterstitial_ + seconds);
  if (bannerWanted_ && !banner_) {
    banner_ = &AdBanner::Create(scene_, BANNER_SORTING_ORDER, TakeCreative());  // after a scene reload
  }
  if (!IsShowing()) return;
  AdOverlay* overlay = overlay_.Get();
  if (!overlay) {
    DebugLog("ads: the ad on screen was removed with its scene; closed without a reward");
    // Runs before Poll() collects due_, so the close is reported within the same Poll().
    Finish(false);
    return;
  }
  const float wait = showing_ == Showing::Rewarded ? REWARDED_SECONDS : INTERSTITIAL_CLOSE_SECONDS;
  // The cap lands exactly on the wait, which the grant test relies on. At 3 of 5 seconds the
  // overlay gets 2 seconds left and a fraction of 0.6; at the end, 0 and 1.
  shownSeconds_ = std::min(wait, shownSeconds_ + seconds);
  overlay->ShowProgress(SecondsLeft(), shownSeconds_ / wait);
}

// The callbacks are moved into the queued call, so they survive the reset below and the next ad
// can store its own. By the time they run showing_ is None, so they may ask for another ad.
// onRewarded comes before onClosed.
void HouseAdNetwork::Finish(bool granted) {
  if (showing_ == Showing::Rewarded) {
    RewardedCallbacks callbacks = std::move(rewarded_);
    rewarded_ = {};
    Later([granted, callbacks = std::move(callbacks)] {
      if (granted && callbacks.onRewarded) callbacks.onRewarded();
      if (callbacks.onClosed) callbacks.onClosed();
    });
  } else if (showing_ == Showing::Interstitial) {
    std::function<void()> onClosed = std::move(interstitialClosed_);
    interstitialClosed_ = nullptr;
    Later([onClosed = std::move(onClosed)] {
      if (onClosed) onClosed();
    });
  }
  showing_ = Showing::None;
  placement_.clear();
  shownSeconds_ = 0.0f;
  // This may be running inside the overlay's own close handler, which works because TakeDown()
  // leaves the freeing to the end of the frame.
  RemoveOverlay();
}

void HouseAdNetwork::Later(std::function<void()> call) { due_.push_back(std::move(call)); }

void HouseAdNetwork::RemoveOverlay() {
  TakeDown(overlay_.Get());
  overlay_.Reset();
}

}  // namespace inkleap
