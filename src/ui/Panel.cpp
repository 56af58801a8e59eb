/*
 * Runs the opening and closing of pop-ups, for classes derived from Panel and, through the static
 * PlayClose, for other components. Back sets closing_ and fires the clip, whose end runs Deactive;
 * in between, Close and OnBack ignore further presses. Show clears the flag, so a reopened panel
 * answers again.
 */
#include "ui/Panel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TweenClip.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

void Play(SFX name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, 1);
}

}  // namespace

void Panel::Active() {
  Play(SFX::popUpOpen);
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
}

void Panel::Show() {
  closing_ = false;
  GetGameObject().SetActive(true);
}

void Panel::Close() {
  if (closing_) return;
  Play(SFX::clickSFX);
  Back();
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void Panel::OnBack() {
  if (!closing_) Back();
}

void Panel::Deactive() {
  closing_ = false;
  if (BackButton::Instance) BackButton::Instance->Done();
  GetGameObject().SetActive(false);
}

void Panel::Back() {
  closing_ = true;
  Play(SFX::popUpClose);
  PlayClose(GetGameObject(), closeStepAdded_, [this] { Deactive(); });
}

void Panel::PlayClose(GameObject& panelObject, bool& stepAdded, const std::function<void()>& hide) {
  Animator* animator = panelObject.GetComponent<Animator>();
  if (!animator) {
    hide();
    return;
  }
  if (!stepAdded) {
    stepAdded = true;
    // Added once per panel, since a second step would run `hide` twice at the next close. Later
    // calls keep the first `hide`.
    animator->OnClipEnd(CLOSE_TRIGGER, hide);
  }
  animator->SetTrigger(CLOSE_TRIGGER);
}

void RaiseOverOpenPanels(GameObject& panelObject) {
  for (GameObject* node = &panelObject; GameObject* parent = node->Parent(); node = parent) {
    size_t top = node->SiblingIndex();
    // `top` ends at the last matching sibling: from index 1, with listeners shown at 2 and 4, the
    // node moves to 4 and a sibling at 5 stays above it.
    for (size_t i = top + 1; i < parent->ChildCount(); ++i) {
      const GameObject* sibling = parent->Child(i);
      if (sibling->ActiveInHierarchy() && sibling->GetComponentInChildren<IOnBack>()) top = i;
    }
    if (top != node->SiblingIndex()) node->SetSiblingIndex(top);
  }
}

bool Panel::IsActive() const { return GetGameObject().ActiveSelf(); }

Animator& Panel::AddPopUpAnimator(GameObject& panelObject) {
  auto& animator = panelObject.AddComponent<Animator>();
  animator.SetEntryClip(TweenClip::PopIn());
  animator.AddTrigger(CLOSE_TRIGGER, TweenClip::Close());
  return animator;
}

}  // namespace inkleap
