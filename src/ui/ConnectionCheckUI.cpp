#include "ui/ConnectionCheckUI.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

// "Please wait" opens and closes each turn, so it shows for two steps in a row.
constexpr std::array<const char*, 7> CYCLE = {"Please wait",   "Please wait.", "Please wait..", "Please wait...",
                                              "Please wait..", "Please wait.", "Please wait"};

}  // namespace

void ConnectionCheckUI::Active() {
  GetGameObject().SetActive(true);
  // One cycle at a time, even when shown again while already shown.
  if (animation_) StopRoutine(animation_);
  animation_ = StartRoutine(Animate());
}

Routine ConnectionCheckUI::Animate() {
  isAnimating = true;
  while (GetGameObject().ActiveInHierarchy() && isAnimating) {
    for (const char* step : CYCLE) {
      if (Text* t = text.Get()) t->SetText(step);
      co_await Seconds(STEP_SECONDS);
    }
  }
  isAnimating = false;
  animation_ = 0;
}

void ConnectionCheckUI::Deactive() {
  isAnimating = false;
  animation_ = 0;
  GetGameObject().SetActive(false);
}

void ConnectionCheckUI::Close() {
  if (IsActive()) Back();
}

void ConnectionCheckUI::Back() {
  Animator* animator = GetGameObject().GetComponent<Animator>();
  if (!animator) {
    Deactive();
    return;
  }
  if (!closeStepAdded_) {
    closeStepAdded_ = true;
    animator->OnClipEnd(CLOSE_TRIGGER, [this] { Deactive(); });
  }
  animator->SetTrigger(CLOSE_TRIGGER);
}

void ConnectionCheckUI::OnBack() { Back(); }

bool ConnectionCheckUI::IsActive() const { return GetGameObject().ActiveSelf(); }

}  // namespace inkleap
