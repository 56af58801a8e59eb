/*
 * Eases the look of a control: each Update derives a goal from the hierarchy check and the pressed
 * flag, which the event system sets, then moves the scale and tint towards it for others to read.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace inkleap {

bool Selectable::IsInteractableInHierarchy() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  // Starts at the control's own object; a single active group that forbids interaction is enough.
  for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
    for (const auto& component : o->Components()) {  // no allocation: this runs for every control every frame
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (group && group->IsActiveAndEnabled() && !group->Interactable()) return false;
    }
  }
  return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) { target_ = graphic; }

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* target = target_.Get()) return target;
  return GetGameObject().GetComponent<Graphic>();
}

void Selectable::Update() {
  const bool enabled = IsInteractableInHierarchy();
  const bool pressed = pressed_ && enabled;
  const Color tintGoal = !enabled ? DISABLED_TINT : pressed ? PRESSED_TINT : NORMAL_TINT;
  const float scaleGoal = pressed ? PRESSED_SCALE : 1.0f;
  const float step = GetTime().UnscaledDeltaTime() / TRANSITION_SECONDS;
  // The scale crosses its 0.05 range in the full 0.08 s, while a tint channel moves at full-range
  // speed and darkens by 0.22 in about 0.018 s.
  scale_ = MoveTowards(scale_, scaleGoal, step * (1.0f - PRESSED_SCALE));
  tint_ = {MoveTowards(tint_.r, tintGoal.r, step), MoveTowards(tint_.g, tintGoal.g, step),
           MoveTowards(tint_.b, tintGoal.b, step), MoveTowards(tint_.a, tintGoal.a, step)};
}

void Selectable::OnDisable() {
  // A control hidden while held comes back unpressed.
  pressed_ = false;
  scale_ = 1.0f;
  tint_ = interactable_ ? NORMAL_TINT : DISABLED_TINT;
}

}  // namespace inkleap
