#pragma once
// A decorative coin: the first body that touches it makes it pop away. It credits nothing.

#include "platform/core/Component.h"

namespace inkleap {

class Animator;
class GameObject;
struct CoinDef;

// See the top of this file.
class Coin : public Component {
 public:
  // Radius of its trigger and width of its picture, world units.
  static constexpr float TRIGGER_RADIUS = 0.25f;
  static constexpr float SIZE = 0.5f;

  // Its animator, with the trigger "Hide".
  Animator* ani = nullptr;
  bool isActivated = false;

  // Builds a coin of `def` under `parent`; the end of its "Hide" animation hides the coin.
  static Coin& Create(GameObject& parent, const CoinDef& def);

  // Plays the hide animation.
  void Hide();
  // Hides the coin's object.
  void Deactive();
  // An animation step of the template; a coin credits nothing.
  void AddCoin() {}

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace inkleap
