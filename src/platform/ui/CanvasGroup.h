#pragma once
// Settings for a whole subtree of the UI: its alpha multiplies every graphic below it (fades),
// `interactable` false makes every button and toggle below it ignore the pointer, and
// `blocksRaycasts` false lets the pointer pass through the subtree to whatever lies under it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class CanvasGroup : public Component {
 public:
  // Multiplies the alpha of every graphic below, 0..1.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // When false, the subtree's selectables do not react (they still block the pointer).
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // When false, the subtree's graphics are invisible to the pointer.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace inkleap
