/*
 * Switches a shop row between its owned and for-sale looks, passes taps to ShopManager and slides
 * the in-use knob. Between slides startPoint is where the knob rests and endPoint where it goes
 * next.
 */
#include "shop/PenButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopManager.h"

namespace inkleap {

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool PenButton::IsUnlock() const { return ShopKeys(GetScene()).IsOwned(kind, id); }

void PenButton::Click() {
  if (ShopManager* shop = ShopManager::Instance) shop->Choose(kind, id);
}

void PenButton::ShowOwned(bool inUse) {
  SetShown(locked, false);
  SetShown(usingImg, true);
  SetShown(pricePill, false);
  SetShown(bgUsingOff, !inUse);
  SetShown(bgUsingOn, inUse);
  if (Animator* animator = usingAnimator.Get()) animator->SetBool("isActive", inUse);
}

void PenButton::ShowForSale(int price, bool affordable) {
  SetShown(locked, true);
  SetShown(usingImg, false);
  SetShown(pricePill, true);
  if (Text* label = coinText.Get()) label->SetText(std::to_string(price));
  SetShown(bgBuyEnable, affordable);
  SetShown(bgBuyDisable, !affordable);
}

void PenButton::SwitchState() {
  if (slide_) {
    // A slide still running ends where it was going first.
    StopRoutine(slide_);
    slide_ = 0;
    // Settling and swapping here makes the new slide head back: cut short on the way from A to B,
    // the knob jumps to B and then slides to A.
    if (RectTransform* knob = imgButtonOn.Get()) knob->SetAnchoredPosition(endPoint);
    std::swap(startPoint, endPoint);
  }
  if (GetGameObject().ActiveInHierarchy()) {
    slide_ = StartRoutine(Slide());
  } else if (RectTransform* knob = imgButtonOn.Get()) {
    // A hidden row skips the animation but swaps the points just the same.
    knob->SetAnchoredPosition(endPoint);
    std::swap(startPoint, endPoint);
  }
}

Routine PenButton::Slide() {
  RectTransform* knob = imgButtonOn.Get();
  if (!knob) co_return;
  for (float t = 0.0f; t < SLIDE_SECONDS;) {
    knob->SetAnchoredPosition(Lerp(startPoint, endPoint, t / SLIDE_SECONDS));
    co_await NextFrame();
    // Unscaled time keeps the knob moving while game time is paused. With frames of 0.04 s it is
    // drawn at 0, 0.4 and 0.8 of the way, then placed exactly at the end.
    t += GetTime().UnscaledDeltaTime();
  }
  knob->SetAnchoredPosition(endPoint);
  std::swap(startPoint, endPoint);
  slide_ = 0;
}

}  // namespace inkleap
