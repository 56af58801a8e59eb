/*
 * Turns first wins into a stored count, and a full count into a present. The stored value rules:
 * the box reads it again when enabled and after each change, so a win counts even while no box
 * exists. Refresh chooses between the ready and idle states; Open acts only in the ready one,
 * resets the count and rolls the prize.
 */
#include "retention/GiftBox.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "results/PrizeGrant.h"
#include "retention/PresentBox.h"

namespace inkleap {

namespace {

// Amounts of a hint or skip present (2 once in 13), and of a coin present.
constexpr std::array<int, 13> ITEM_AMOUNTS = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
constexpr std::array<int, 4> COIN_AMOUNTS = {2, 5, 10, 15};

}  // namespace

void GiftBox::Awake() {
  if (!Instance) Instance = this;
}

void GiftBox::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GiftBox::OnEnable() { Refresh(); }

void GiftBox::LevelWonFirstTime() {
  if (!PrefInfo::IsBound()) return;
  // Lifts a negative count to 0 before adding and caps the sum: -3 becomes 1 and 5 stays 5, so
  // wins past a full box are not carried over.
  PrefInfo::SetGiftProgress(std::min(GIFT_LEVELS, std::max(0, PrefInfo::GetGiftProgress()) + 1));
  if (Instance) Instance->Refresh();
}

void GiftBox::Refresh() {
  const int progress = std::clamp(PrefInfo::GetGiftProgress(), 0, GIFT_LEVELS);
  if (Image* bar = progressBarImage.Get()) bar->SetFillAmount(static_cast<float>(progress) / GIFT_LEVELS);
  if (progress >= GIFT_LEVELS) {
    Ready();
    return;
  }
  Idle();
  // With 4 wins stored the bar stands at 0.8 and 1 is left, which takes the singular caption.
  const int left = GIFT_LEVELS - progress;
  if (Text* caption = text.Get()) {
    caption->SetText(std::to_string(left) + (left == 1 ? " more level to a gift" : " more levels to a gift"));
  }
}

void GiftBox::Ready() {
  isReady = true;
  if (Animator* animator = effectAni.Get()) animator->SetTrigger("Ready");
  if (Text* caption = text.Get()) caption->SetText(std::string(READY_TEXT));
}

void GiftBox::Idle() {
  isReady = false;
  if (Animator* animator = effectAni.Get()) animator->SetTrigger("Idle");
}

void GiftBox::Open() {
  if (!isReady) return;
  isReady = false;
  PrefInfo::SetGiftProgress(0);
  Random& random = GetRandom();
  // The upper bound is exclusive, as the array lookups below rely on, so the kind is 0, 1 or 2 and
  // never the wheel spin at 3.
  const auto kind = static_cast<PrizeType>(random.Range(0, 3));
  const int amount = kind == PrizeType::Coin
                         ? COIN_AMOUNTS[static_cast<size_t>(random.Range(0, static_cast<int>(COIN_AMOUNTS.size())))]
                         : ITEM_AMOUNTS[static_cast<size_t>(random.Range(0, static_cast<int>(ITEM_AMOUNTS.size())))];
  // The overlay grants the prize during SetUp, so granting directly is kept for when there is
  // none; doing both would pay twice.
  if (PresentBox::Instance) {
    PresentBox::Instance->SetUp(amount, kind, false);
  } else {
    GrantPrize(kind, amount);
  }
  Refresh();
}

}  // namespace inkleap
