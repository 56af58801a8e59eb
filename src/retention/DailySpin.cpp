/*
 * Runs the prize wheel from the tap to the payout. Spin draws the timings and, after a short
 * delay, StartTurning hands them to motion_; Update then advances it, turns the wheel and pointer
 * to match, and calls OnSpinSucceed once it stops. isSpinning covers the whole stretch from tap to
 * stop, including the delay in which motion_ is not yet turning. isUseAds separates a video spin
 * from the free one, so that only the free one restarts the wait.
 */
#include "retention/DailySpin.h"

#include <cmath>

#include "effects/EffectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "progress/PrefInfo.h"
#include "results/PrizeGrant.h"
#include "results/RewardEffect.h"
#include "retention/FreeSpin.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

void Play(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

}  // namespace

void DailySpin::Awake() {
  if (!Instance) Instance = this;
  canSpin = PrefInfo::GetIsLastSpin() == 1;
}

void DailySpin::OnDestroy() {
  // The game goes mid-spin: the wheel runs to its stop at once and its prize is granted.
  if (isSpinning) {
    CancelInvoke("StartTurning");
    // During the start delay isSpinning is already set but motion_ has not started, so it is
    // started here with the values drawn at the tap.
    if (!motion_.Spinning()) StartTurning();
    while (motion_.Spinning()) motion_.Advance(1.0);
    isSpinning = false;
    const int index = WheelMotion::SegmentUnderPointer(motion_.Angle(), motion_.PointerAngle(),
                                                       static_cast<int>(prizes.size()), pointerLever);
    // Granted directly, without the RewardEffect presentation that OnSpinSucceed prefers.
    if (!prizes.empty()) GrantPrize(prizes[static_cast<size_t>(index)].type, prizes[static_cast<size_t>(index)].amount);
    if (!isUseAds) FreeSpinUsed();
  }
  if (Instance == this) Instance = nullptr;
}

void DailySpin::Init() {
  canSpin = PrefInfo::GetIsLastSpin() == 1;
  if (!Instance) Instance = this;
  ShowPrizes();
  SetSpinButton(canSpin);
}

// Needs `content` and `prizes` filled in first, and stops at the shorter of the two.
void DailySpin::ShowPrizes() {
  RectTransform* slots = content.Get();
  if (!slots) return;
  const int count = static_cast<int>(slots->GetGameObject().ChildCount());
  for (int i = 0; i < count && i < static_cast<int>(prizes.size()); ++i) {
    GameObject& slot = *slots->GetGameObject().Child(static_cast<size_t>(i));
    // Slot 0 sits at -22.5, slot 1 at -67.5, and so on, matching the middles of the segments
    // painted by the layout.
    slot.GetTransform().SetLocalRotation(-22.5f - WheelMotion::SEGMENT_DEGREES * static_cast<float>(i));
    const Prize& prize = prizes[static_cast<size_t>(i)];
    // Child 0 is the amount and child 1 the icon, in the order the layout adds them.
    if (GameObject* label = slot.Child(0)) {
      if (Text* text = label->GetComponent<Text>()) text->SetText(std::to_string(prize.amount));
    }
    if (GameObject* icon = slot.Child(1)) {
      if (Image* image = icon->GetComponent<Image>()) {
        image->SetSprite(Sprite::MakeIcon(iconSprites[static_cast<size_t>(prize.type)]));
      }
    }
  }
}

void DailySpin::Active() {
  if (SoundManager::Instance) SoundManager::Instance->PauseMusic();
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
  input_.Take();
  SetSpinButton(canSpin);
}

void DailySpin::Close() {
  if (IsClosing()) return;
  Panel::Close();
  if (SoundManager::Instance) SoundManager::Instance->ContinueMusic();
}

// Changes colours only; a tap on a spent button is turned away by canSpin in Spin.
void DailySpin::SetSpinButton(bool ready) {
  if (Image* face = spinBtnImage.Get()) face->SetColor(ready ? READY_COLOR : SPENT_COLOR);
  if (Image* lip = spinBtnLip.Get()) lip->SetColor(ready ? READY_LIP : SPENT_LIP);
}

void DailySpin::Spin() {
  if (!canSpin || isSpinning) return;
  canSpin = false;
  SetSpinButton(false);
  if (Button* more = moreSpinBtn.Get()) {
    more->SetInteractable(false);
    ShowLipButtonAvailable(*more, false);
  }
  Play(SFX::spinactive, 0.5f);
  // Drawn now, at the tap, so how many frames the wait takes cannot change them.
  check2Timer = GetRandom().Range(MIN_FULL_SPEED_SECONDS, MAX_FULL_SPEED_SECONDS);
  rate = GetRandom().Range(MIN_RATE, MAX_RATE);
  // Set before the delay, so a video reward arriving in that time is held back instead of starting
  // a second spin.
  isSpinning = true;
  Invoke("StartTurning", START_DELAY_SECONDS, [this] { StartTurning(); });
}

void DailySpin::StartTurning() {
  const RectTransform* wheel = wheelTransform.Get();
  // Starts from where the wheel now stands, so it does not jump.
  motion_.Start(wheel ? wheel->GetTransform().LocalRotation() : 0.0f, check2Timer, rate);
  // Floor keeps blocks even across zero: 100 degrees is block 2, and -10 is block -1 rather than
  // 0.
  lastBlock = static_cast<int>(std::floor(motion_.Angle() / WheelMotion::SEGMENT_DEGREES));
  Play(SFX::spinmusic, 0.8f);
}

void DailySpin::ShowWheel() {
  if (RectTransform* wheel = wheelTransform.Get()) {
    // Normalised for display only; the tick and the prize read motion_'s own angle.
    wheel->GetTransform().SetLocalRotation(WheelMotion::Normalised(motion_.Angle()));
  }
  if (RectTransform* pointer = handle.Get()) pointer->GetTransform().SetLocalRotation(motion_.PointerAngle());
}

void DailySpin::Update() {
  // Comes before the early return so the input hold is kept up while the wheel rests too.
  input_.Keep();
  if (!isSpinning || !motion_.Spinning()) return;
  motion_.Advance(GetTime().UnscaledDeltaTime());
  ShowWheel();
  const int block = static_cast<int>(std::floor(motion_.Angle() / WheelMotion::SEGMENT_DEGREES));
  // Ticks at most once a frame, even if several segments went by.
  if (block != lastBlock) {
    Play(SFX::spin, 0.1f);
    lastBlock = block;
  }
  if (!motion_.Spinning()) {
    // Cleared before OnSpinSucceed, which may start an owed video spin; with the flag still set,
    // that spin would only be put off again.
    isSpinning = false;
    OnSpinSucceed();
  }
}

void DailySpin::OnSpinSucceed() {
  const int index = WheelMotion::SegmentUnderPointer(motion_.Angle(), motion_.PointerAngle(),
                                                     static_cast<int>(prizes.size()), pointerLever);
  lastPrize_ = index;
  Play(SFX::spinwin, 0.7f);
  if (EffectManager::Instance) EffectManager::Instance->FireWork();
  if (!prizes.empty()) {
    const Prize& prize = prizes[static_cast<size_t>(index)];
    if (RewardEffect* reward = RewardEffect::Instance) {
      reward->SetUp(prize.amount, prize.type, reward->PointOf(wheelTransform.Get()));
    } else {
      GrantPrize(prize.type, prize.amount);
    }
  }
  if (isUseAds) {
    isUseAds = false;
    // A free spin that was waiting is still there.
    canSpin = PrefInfo::GetIsLastSpin() == 1;
    SetSpinButton(canSpin);
  } else {
    FreeSpinUsed();
  }
  if (Button* more = moreSpinBtn.Get()) {
    more->SetInteractable(true);
    ShowLipButtonAvailable(*more, true);
  }
  // Must stay last: the new spin sets isUseAds and disables the more-spin button, which the steps
  // above would undo.
  if (videoSpinOwed_) {
    videoSpinOwed_ = false;
    OnGetMoreSpin();
  }
}

void DailySpin::FreeSpinUsed() { NotifyFreeSpinUsed(*this); }

void DailySpin::GetMoreSpin() {
  if (isSpinning) return;
  if (MasterControl* hub = MasterControl::Instance) {
    hub->CheckConnection();
    hub->ShowRewardedAd(RewardType::MoreSpin);
  }
}

void DailySpin::OnGetMoreSpin() {
  if (isSpinning) {
    videoSpinOwed_ = true;
    return;
  }
  isUseAds = true;
  // Lets Spin past its guard even when no free spin is waiting; OnSpinSucceed later restores
  // canSpin from the saved flag.
  canSpin = true;
  Spin();
}

void DailySpin::ResetSpin() {
  canSpin = true;
  // Mid-spin the button stays grey, as a tap would be ignored anyway.
  if (!isSpinning) SetSpinButton(true);
}

void DailySpin::Deactive() {
  Panel::Deactive();
  // Pairs with the Take in Active.
  input_.Give();
}

void DailySpin::OnBack() {
  if (IsClosing()) return;
  Panel::OnBack();
  if (SoundManager::Instance) SoundManager::Instance->ContinueMusic();
}

}  // namespace inkleap
