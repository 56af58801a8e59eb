/*
 * Runs the title as a coroutine that draws a line once, then dims and restores the logo in an
 * endless loop. Play restarts it, and opened_ decides whether it draws first or goes straight to
 * blinking. Waits and drawing use unscaled time, so a changed time scale does not slow them.
 */
#include "menu/TitleOpenning.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

constexpr float DRAW_SECONDS = 0.7f;
constexpr float BLINK_EVERY_SECONDS = 4.0f;
constexpr float BLINK_SECONDS = 0.12f;
constexpr float BLINK_ALPHA = 0.35f;

}  // namespace

void TitleOpenning::BlinkSFX() {
  // Without a scroll view the sound still plays; with one, an offset of 317 or more mutes it.
  const RectTransform* view = scrollView.Get();
  if (view && view->GetTransform().LocalPosition().y >= OUT_OF_VIEW_Y) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::blink, BLINK_VOLUME);
}

void TitleOpenning::CutSFX() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::slice, CUT_VOLUME);
}

void TitleOpenning::Play() {
  // Opening never ends by itself, so the running one is stopped first; otherwise two loops would
  // blink the logo at once.
  StopAllRoutines();
  StartRoutine(Opening());
}

Routine TitleOpenning::Opening() {
  if (opened_) {
    while (true) {
      co_await RealSeconds(BLINK_EVERY_SECONDS);
      Blink();
      co_await RealSeconds(BLINK_SECONDS);
      Unblink();
    }
  }
  opened_ = true;
  Image* line = stroke.Get();
  if (line) line->SetFillAmount(0);
  GameObject* penObject = pen.Get();
  const Vec2 penStart = penObject ? penObject->GetTransform().LocalPosition() : Vec2{};
  const float length = line ? line->GetRectTransform().Size().x : 0.0f;
  for (float t = 0; t < DRAW_SECONDS; t += GetTime().UnscaledDeltaTime()) {
    // At t = 0.35 the share is 0.5: half the line is filled and the pen stands half its width from
    // the start.
    const float share = t / DRAW_SECONDS;
    if (line) line->SetFillAmount(share);
    if (penObject) penObject->GetTransform().SetLocalPosition(penStart + Vec2{share * length, 0});
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, so the full line is set here.
  if (line) line->SetFillAmount(1);
  if (penObject) {
    penObject->GetTransform().SetLocalPosition(penStart + Vec2{length, 0});
    penObject->SetActive(false);
  }
  CutSFX();
  while (true) {
    co_await RealSeconds(BLINK_EVERY_SECONDS);
    Blink();
    co_await RealSeconds(BLINK_SECONDS);
    Unblink();
  }
}

void TitleOpenning::Blink() {
  BlinkSFX();
  if (Text* text = logo.Get()) text->SetAlpha(BLINK_ALPHA);
}

void TitleOpenning::Unblink() {
  if (Text* text = logo.Get()) text->SetAlpha(1);
}

}  // namespace inkleap
