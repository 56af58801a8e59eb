#pragma once
// One row of the shop's lists: a pen (PenButton) or an effect (EffectButton), the same layout. A
// row not owned shows its price and a lock, its price greyed when the coins do not reach it; a
// row owned shows the in-use switch, whose knob slides over when it is switched on or off.
// Tapping a row buys it (when the coins reach its catalogue price: prices are never read back
// from a label) and puts it in use, or puts an owned one in use.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "shop/ShopKeys.h"

namespace inkleap {

class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;

class PenButton : public Component {
 public:
  // Seconds the switch's knob takes to slide.
  static constexpr float SLIDE_SECONDS = 0.1f;

  // What the row sells, and its place in the catalogue.
  ShopKind kind = ShopKind::Pen;
  int id = 0;
  Handle<Image> icon;
  // The in-use switch (shown for owned items), its two backgrounds and its knob.
  Handle<GameObject> usingImg;
  Handle<GameObject> bgUsingOn, bgUsingOff;
  Handle<RectTransform> imgButtonOn;
  // The price (its pill, its label), the lock, and the price's two backgrounds (the second when
  // it cannot be bought).
  Handle<GameObject> pricePill;
  Handle<Text> coinText;
  Handle<GameObject> locked;
  Handle<GameObject> bgBuyEnable, bgBuyDisable;
  // The switch's animator (bool "isActive": the item is in use).
  Handle<Animator> usingAnimator;
  // The knob's two places; swapped after each slide.
  Vec2 startPoint, endPoint;

  // The item is owned.
  bool IsUnlock() const;
  // The tap.
  void Click();
  // Slides the knob from startPoint to endPoint, then swaps them.
  void SwitchState();
  // Shows the owned state: the switch on (`inUse`) or off.
  void ShowOwned(bool inUse);
  // Shows the not-owned state, the price greyed when `affordable` is false.
  void ShowForSale(int price, bool affordable);

 private:
  Routine Slide();
  RoutineId slide_ = 0;
};

// Effects' rows behave as pens' rows.
class EffectButton : public PenButton {
 public:
  EffectButton() { kind = ShopKind::Effect; }
};

}  // namespace inkleap
