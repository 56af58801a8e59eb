#pragma once
// Base of the UI's pointer-driven controls (Button, Toggle): the interactable switch and the
// pressed feedback — while the pointer holds it the control shrinks to 95 % about its centre and
// its target graphic darkens; a disabled control's target graphic is greyed and half transparent.
// The feedback eases on unscaled time, so it works while the game is paused.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class Graphic;

class Selectable : public Component {
 public:
  // Scale of a pressed control.
  static constexpr float PRESSED_SCALE = 0.95f;
  // Colour multipliers of the target graphic in each state.
  static constexpr Color NORMAL_TINT{1, 1, 1, 1};
  static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1};
  static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};
  // Seconds the feedback takes to reach a new state.
  static constexpr float TRANSITION_SECONDS = 0.08f;

  // The control's own switch.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Running, switched on, and no CanvasGroup above forbids interaction.
  bool IsInteractableInHierarchy() const;
  // The graphic that shows the state (default: the first graphic on the control's object).
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The pointer went down on the control and is over it now.
  bool IsPressed() const { return pressed_; }
  // The feedback now: the scale about the centre and the target graphic's tint.
  float VisualScale() const { return scale_; }
  Color CurrentTint() const { return tint_; }

 protected:
  void Update() override;
  void OnDisable() override;
  // A tap finished on the control (down and up over it) while it is interactable.
  virtual void OnTap() = 0;

 private:
  friend class UiEventSystem;
  void SetPressed(bool pressed) { pressed_ = pressed; }

  Handle<Graphic> target_;
  bool interactable_ = true;
  bool pressed_ = false;
  float scale_ = 1.0f;
  Color tint_ = NORMAL_TINT;
};

}  // namespace inkleap
