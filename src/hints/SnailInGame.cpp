#include "hints/SnailInGame.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUI.h"
#include "play/GameUIKit.h"

namespace inkleap {

namespace {

constexpr Vec2 SNAIL_SIZE{58, 58};
// How far the snail crawls each way from the middle, reference units.
constexpr float CRAWL_REACH = 30.0f;
constexpr float NUDGE_SECONDS = 0.45f;
constexpr float NUDGE_UNITS = 8.0f;

// The animator of a button, made when it has none, with the "Highlighted" nudge.
Animator* Nudgeable(GameObject* button) {
  if (!button) return nullptr;
  Animator* animator = button->GetComponent<Animator>();
  if (!animator) animator = &button->AddComponent<Animator>();
  animator->AddTrigger(SnailInGame::HIGHLIGHT_TRIGGER, TweenClip::Shake(NUDGE_SECONDS, NUDGE_UNITS));
  return animator;
}

}  // namespace

void SnailInGame::ShakeHint() {
  if (Animator* a = hintBtn.Get()) a->SetTrigger(HIGHLIGHT_TRIGGER);
}

void SnailInGame::ShakeSkip() {
  if (Animator* a = skipBtn.Get()) a->SetTrigger(HIGHLIGHT_TRIGGER);
}

void SnailInGame::Deactive() { GetGameObject().SetActive(false); }

SnailInGame* CreateSnailInGame(GameUI& hud) {
  GameObject* bottom = hud.bottomPanel.Get();
  if (!bottom) return nullptr;
  GameObject& snail = AddRect(*bottom, "SnailInGame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6}, SNAIL_SIZE);
  GameObject& body = AddFill(snail, "Body");
  AddIcon(body, "snail", Color::White());
  SnailInGame& component = snail.AddComponent<SnailInGame>();
  component.hintBtn = Nudgeable(bottom->Find("ShowHintPanel"));
  component.skipBtn = Nudgeable(bottom->Find("ShowSkipPanel"));

  // The crawl: toward the hint button, back, toward the skip button, back; each turn nudges.
  Animator& animator = snail.AddComponent<Animator>();
  const Handle<SnailInGame> self(&component);
  const Handle<GameObject> shell(&body);
  TweenClip crawl = TweenClip::Custom(SnailInGame::CRAWL_SECONDS, [self, shell, fired = 0](float t) mutable {
    if (t < 0.05f) fired = 0;
    const float x = -CRAWL_REACH * std::sin(t * 2.0f * 3.14159265f);
    if (GameObject* s = shell.Get()) {
      s->GetTransform().SetLocalPosition({x, 0});
      // It faces where it crawls.
      s->GetTransform().SetLocalScale({std::cos(t * 2.0f * 3.14159265f) >= 0.0f ? -1.0f : 1.0f, 1.0f});
    }
    if (!self) return;
    if (fired == 0 && t >= SnailInGame::HINT_AT) {
      fired = 1;
      self->ShakeHint();
    } else if (fired == 1 && t >= SnailInGame::SKIP_AT) {
      fired = 2;
      self->ShakeSkip();
    }
  });
  crawl.loop = true;
  animator.SetEntryClip(crawl);
  return &component;
}

}  // namespace inkleap
