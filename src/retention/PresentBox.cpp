/*
 * Presents a prize that is already the player's. SetUp moves the overlay to the right canvas,
 * activates it and calls PresentBox2::Set, which grants the prize before any tap, so closing early
 * loses nothing. A tap runs Unwrap: shake, reveal, a pause, then the overlay's Close. The back key
 * skips the shake and goes straight to the reveal and the closing.
 */
#include "retention/PresentBox.h"

#include <cmath>

#include "effects/EffectManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "results/PrizeGrant.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"

namespace inkleap {

void PresentBox::Awake() {
  if (!Instance) Instance = this;
}

void PresentBox::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PresentBox::Init() {
  if (!Instance) Instance = this;
  // Finds the present by position: child 0 is the backdrop, child 1 the stage, and the stage's
  // first child the present. Reordering the children breaks this lookup.
  if (GameObject* stage = GetGameObject().Child(1)) {
    if (GameObject* present = stage->Child(0)) presentBox = present->GetComponent<PresentBox2>();
  }
}

void PresentBox::SetUp(int amount, PrizeType type, bool isFromMenu) {
  if (!presentBox) Init();
  GameObject* canvas = (isFromMenu ? canvasMenuTransform : canvasGameTransform).Get();
  GameObject& self = GetGameObject();
  // When the chosen canvas is null the overlay stays under its current parent.
  if (canvas && self.Parent() != canvas) self.SetParent(canvas, false);
  // Over everything else on that canvas.
  if (GameObject* parent = self.Parent()) self.SetSiblingIndex(parent->ChildCount() - 1);
  Active();
  if (PresentBox2* present = presentBox.Get()) present->Set(amount, type);
}

void PresentBox::Close() {
  // The back key may have started the closing before Unwrap gets here, so a second request is
  // dropped.
  if (IsClosing()) return;
  Back();
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void PresentBox::OnBack() {
  if (IsClosing()) return;
  PresentBox2* present = presentBox.Get();
  // During the shake opened is already true, so the back key then closes without revealing the
  // prize.
  if (present && !present->opened) present->ShowReward();
  Back();
}

void PresentBox2::Set(int amount, PrizeType type) {
  opened = false;
  if (Text* label = rewardText.Get()) label->SetText(std::to_string(amount));
  if (Image* icon = rewardIconImage.Get()) {
    // The type is used as an index into four icon names, so it must lie between 0 and 3.
    icon->SetSprite(Sprite::MakeIcon(rewardIconSprites[static_cast<size_t>(type)]));
    icon->SetColor(PrizeIconTint(type));
  }
  GrantPrize(type, amount);
  Active();
}

// The same present is reused, so this undoes the turn and growth left by the last shake and hides
// the last prize.
void PresentBox2::Active() {
  GetGameObject().SetActive(true);
  if (GameObject* box = wrapped.Get()) {
    box->SetActive(true);
    box->GetTransform().SetLocalScale({1, 1});
    box->GetTransform().SetLocalRotation(0);
  }
  if (GameObject* shown = prize.Get()) shown->SetActive(false);
}

void PresentBox2::Deactive() { GetGameObject().SetActive(false); }

void PresentBox2::OpenPresent() {
  if (opened) return;
  // Set before the routine starts, so a second tap cannot start another one.
  opened = true;
  StartRoutine(Unwrap());
}

Routine PresentBox2::Unwrap() {
  GameObject* box = wrapped.Get();
  // Counts unscaled time, so the shake does not depend on the game's time scale.
  for (float t = 0; t < SHAKE_SECONDS && box; t += GetTime().UnscaledDeltaTime()) {
    const float share = t / SHAKE_SECONDS;
    // Three full swings that die away as share nears 1. At share 0.25 the sine is -1, so the
    // rotation is -12 x 0.75 = -9 and the scale about 1.02.
    box->GetTransform().SetLocalRotation(12.0f * std::sin(share * 6.0f * 3.14159265f) * (1.0f - share));
    const float grow = 1.0f + 0.35f * share * share;
    box->GetTransform().SetLocalScale({grow, grow});
    co_await NextFrame();
  }
  ShowReward();
  co_await RealSeconds(SHOW_SECONDS);
  DoneUnboxing();
}

void PresentBox2::ShowReward() {
  // The back key comes here without OpenPresent, so the flag is set here as well.
  opened = true;
  if (GameObject* box = wrapped.Get()) box->SetActive(false);
  if (GameObject* shown = prize.Get()) shown->SetActive(true);
  if (EffectManager::Instance) EffectManager::Instance->FireWork();
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::unboxPresent, 0.5f);
}

void PresentBox2::DoneUnboxing() {
  if (PresentBox* overlay = presentBox.Get()) overlay->Close();
}

}  // namespace inkleap
